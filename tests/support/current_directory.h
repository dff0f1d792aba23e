// The working directory of this process, changed for as long as the object
// lives and then put back.
#pragma once

#include <filesystem>

namespace test_support {

class CurrentDirectory {
public:
    explicit CurrentDirectory(const std::filesystem::path& folder) : saved_(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~CurrentDirectory()
    {
        std::error_code ignored;  // no better place to report it
        std::filesystem::current_path(saved_, ignored);
    }
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    std::filesystem::path saved_;
};

}  // namespace test_support
