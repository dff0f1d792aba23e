// Programs on a PATH of the test's own: the real xterm under the names the
// test gives it, and wine, real or a stand-in that records where and what it
// was asked to run (its working directory, then one argument a line, then the
// terminal's window id) and waits until the test releases it.
#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace stand_in {

namespace fs = std::filesystem;

inline std::string slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline bool appears_within(const fs::path& p, std::chrono::seconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!fs::exists(p)) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

class Programs {
public:
    // PATH holds only `folder`/bin while this object lives.
    explicit Programs(fs::path folder) : folder_(std::move(folder)), bin_(folder_ / "bin")
    {
        fs::create_directories(bin_);
        if (const char* path = std::getenv("PATH"))
            saved_path_ = path;
        setenv("PATH", bin_.c_str(), 1);
    }
    ~Programs()
    {
        std::ofstream(folder_ / "release");
        if (fs::exists(wine_record()))
            appears_within(folder_ / "finished", std::chrono::seconds(10));
        setenv("PATH", saved_path_.c_str(), 1);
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
                       "' ] && [ $i -lt 200 ]; do sleep 0.1; i=$((i+1)); done\n"
                       "touch '" + (folder_ / "finished").string() + "'\n");
    }

    void recording_terminal(const std::string& name)
    {
        script(name, "touch '" + started_marker(name).string() + "'\n");
    }

    fs::path wine_record() const { return folder_ / "wine-arguments"; }
    fs::path started_marker(const std::string& terminal) const { return folder_ / (terminal + "-was-started"); }
    // Lets the stand-in wine end and waits until it has.
    bool release_wine() const
    {
        std::ofstream(folder_ / "release");
        return appears_within(folder_ / "finished", std::chrono::seconds(20));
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
    std::string saved_path_;
};

}  // namespace stand_in
