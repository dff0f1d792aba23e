// A stand-in for xdg-open, put first on PATH, that records the arguments
// it is started with; it stands where the desktop's browser opener would.
#pragma once

#include <filesystem>
#include <string>

#include "temp_folder.h"

namespace test_support {

class RecordingOpener {
public:
    // Lives in `folder`/bin.
    explicit RecordingOpener(const TempFolder& folder);
    // The folder to put first on PATH.
    std::filesystem::path bin() const { return bin_; }
    // From now on the opener, once started, waits (at most a minute) until
    // release() before it records and ends.
    void hold() const;
    void release() const;
    // "<count>|<first>|<second>|...", waiting for the opener to record;
    // empty when it never did.
    std::string arguments_received() const;
    bool has_recorded() const;

private:
    std::filesystem::path bin_;
};

}  // namespace test_support
