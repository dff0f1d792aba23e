// What start_batch_file needs to run a batch file for real while it lives:
// nothing on Windows; on Linux an X display of the test's own, a terminal
// emulator, and wine's cmd in a wine prefix of the test's own (made on
// wine's first start, 10 to 20 seconds).
#pragma once

#include <filesystem>
#include <memory>

class BatchEnvironment {
public:
    // Whatever it needs to keep goes below `scratch`.
    explicit BatchEnvironment(const std::filesystem::path& scratch);
    ~BatchEnvironment();
    BatchEnvironment(const BatchEnvironment&) = delete;
    BatchEnvironment& operator=(const BatchEnvironment&) = delete;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
