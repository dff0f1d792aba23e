// A wine prefix of the test's own, for the real wine that the test's
// programs start: made on wine's first start in it (10 to 20 seconds), and
// its wine server and every program in it ended with the test, so that none
// outlives the test's X display.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

class WinePrefix {
public:
    explicit WinePrefix(std::filesystem::path folder) : folder_(std::move(folder))
    {
        set("WINEPREFIX", folder_.string());
        set("WINEDEBUG", "-all");
        // Without the Mono and Gecko installers, and without the debugger (a
        // crash ends the program instead of waiting in it).
        set("WINEDLLOVERRIDES", "mscoree,mshtml=;winedbg.exe=d");
    }
    WinePrefix(const WinePrefix&) = delete;
    WinePrefix& operator=(const WinePrefix&) = delete;
    ~WinePrefix()
    {
        wineserver("-k");
        wineserver("-w");
        for (const auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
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
        set("WINEPATH", windows);
    }

private:
    void set(const std::string& name, const std::string& value)
    {
        if (!saved_.count(name)) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        ::setenv(name.c_str(), value.c_str(), 1);
    }

    static void wineserver(const char* option)
    {
        char program[] = "/usr/bin/wineserver";
        char* argv[] = {program, const_cast<char*>(option), nullptr};
        pid_t server = 0;
        if (::posix_spawn(&server, program, nullptr, nullptr, argv, environ) == 0)
            ::waitpid(server, nullptr, 0);
    }

    std::filesystem::path folder_;
    std::map<std::string, std::optional<std::string>> saved_;
};
