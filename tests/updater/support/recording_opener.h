// A stand-in for xdg-open, put first on PATH, that records the arguments
// it is started with; it stands where the desktop's browser opener would.
#pragma once

#include <filesystem>
#include <string>

#include "https_test_server.h"

namespace test_support {

class RecordingOpener {
public:
    // Lives in `folder`/bin; waits `delay` (sleep's syntax) before recording.
    explicit RecordingOpener(const TempFolder& folder, const std::string& delay = "0");
    // The folder to put first on PATH.
    std::filesystem::path bin() const { return bin_; }
    // "<count>|<first>|<second>|...", waiting up to ten seconds for the
    // opener to record; empty when it never did.
    std::string arguments_received() const;
    bool was_started() const;

private:
    std::filesystem::path bin_;
};

}  // namespace test_support
