// This process's standard error sent to a file for as long as the object
// lives, then put back.
#pragma once

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "files.h"

namespace test_support {

class StderrCapture {
public:
    explicit StderrCapture(std::filesystem::path file) : file_(std::move(file)), saved_(::dup(2))
    {
        std::fflush(stderr);
        const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, 2);
        ::close(fd);
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;
    ~StderrCapture()
    {
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
    }
    // What was written so far.
    std::string text() const
    {
        std::fflush(stderr);
        return read_file(file_);
    }

private:
    std::filesystem::path file_;
    int saved_;
};

}  // namespace test_support
