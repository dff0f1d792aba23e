// Programs on a PATH of the test's own: the real xterm under the names the
// test gives it, and wine, real or a stand-in that records where and what it
// was asked to run (its working directory, then one argument a line, then the
// terminal's window id) and waits until the test releases it.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "environment_variable.h"
#include "eventually.h"

namespace stand_in {

namespace fs = std::filesystem;

class Programs {
public:
    // PATH holds only `folder`/bin while this object lives.
    explicit Programs(fs::path folder) : folder_(std::move(folder)), bin_(folder_ / "bin")
    {
        fs::create_directories(bin_);
        path_.set(bin_.string());
    }
    ~Programs()
    {
        std::ofstream(folder_ / "release");
        if (fs::exists(wine_record()))
            test_support::appears(folder_ / "finished");
    }
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;

    void real_xterm_as(const std::string& name) { fs::create_symlink("/usr/bin/xterm", bin_ / name); }
    void real_wine() { fs::create_symlink("/usr/bin/wine", bin_ / "wine"); }

    void recording_wine()
    {
        const std::string record = wine_record().string();
        script("wine", "printf '%s\\n' \"$(pwd)\" \"$@\" \"WINDOWID=$WINDOWID\" > '" + record + ".part'\n"
                       "mv '" + record + ".part' '" + record + "'\n"
                       "i=0; while [ ! -e '" + (folder_ / "release").string() +
                       "' ] && [ $i -lt 600 ]; do sleep 0.1; i=$((i+1)); done\n"
                       "touch '" + (folder_ / "finished").string() + "'\n");
    }

    void recording_terminal(const std::string& name)
    {
        script(name, "touch '" + started_marker(name).string() + "'\n");
    }

    fs::path wine_record() const { return folder_ / "wine-arguments"; }
    fs::path started_marker(const std::string& terminal) const { return folder_ / (terminal + "-was-started"); }
    bool wine_has_finished() const { return fs::exists(folder_ / "finished"); }
    // Lets the stand-in wine end and waits until it has.
    bool release_wine() const
    {
        std::ofstream(folder_ / "release");
        return test_support::appears(folder_ / "finished");
    }
    void clear_bin() const
    {
        fs::remove_all(bin_);
        fs::create_directories(bin_);
    }

private:
    void script(const std::string& name, const std::string& body) const
    {
        std::ofstream(bin_ / name) << "#!/bin/sh\nPATH=/usr/bin:/bin\n" << body;
        fs::permissions(bin_ / name, fs::perms::owner_all);
    }

    fs::path folder_;
    fs::path bin_;
    test_support::EnvironmentVariable path_{"PATH"};
};

}  // namespace stand_in
