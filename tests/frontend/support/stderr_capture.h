// Sends this process's standard error to a file for as long as it lives.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <unistd.h>

class StderrCapture {
public:
    // saved_ duplicates the original standard error so the destructor can put it back.
    explicit StderrCapture(std::filesystem::path file) : file_(std::move(file)), saved_(::dup(2))
    {
        // Flushing first sends text that stdio has already buffered to the old destination rather
        // than into the file.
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
    std::string text() const
    {
        // Flushing makes anything stdio still holds reach the file before it is read whole.
        std::fflush(stderr);
        std::ifstream in(file_);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    std::filesystem::path file_;
    int saved_;
};
