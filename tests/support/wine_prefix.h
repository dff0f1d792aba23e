// A wine prefix of the test's own, for the real wine that the test's
// programs start: made on wine's first start in it (10 to 20 seconds), and
// its wine server and every program in it ended with the test, so that none
// outlives the test's X display.
#pragma once

#include <filesystem>
#include <string>

#include "child_process.h"
#include "environment_variable.h"
#include "eventually.h"

class WinePrefix {
public:
    explicit WinePrefix(std::filesystem::path folder) : folder_(std::move(folder)) {}
    WinePrefix(const WinePrefix&) = delete;
    WinePrefix& operator=(const WinePrefix&) = delete;
    ~WinePrefix()
    {
        wineserver("-k");
        wineserver("-w");
    }

    // Windows programs started in the prefix also look for programs in this
    // Linux folder.
    void add_to_path(const std::filesystem::path& folder)
    {
        std::string windows = "Z:" + folder.string();
        for (char& c : windows) {
            if (c == '/')
                c = '\\';
        }
        wine_path_.set(windows);
    }

private:
    static void wineserver(const char* option)
    {
        test_support::ChildProcess({"/usr/bin/wineserver", option}).wait_for(test_support::patience);
    }

    std::filesystem::path folder_;
    test_support::EnvironmentVariable prefix_{"WINEPREFIX", folder_.string()};
    test_support::EnvironmentVariable debug_{"WINEDEBUG", "-all"};
    // Without the Mono and Gecko installers, and without the debugger (a
    // crash ends the program instead of waiting in it).
    test_support::EnvironmentVariable overrides_{"WINEDLLOVERRIDES", "mscoree,mshtml=;winedbg.exe=d"};
    test_support::EnvironmentVariable wine_path_{"WINEPATH"};
};
