// What both systems' halves of the child process share.
#include "child_process.h"

#include <stdexcept>

#include "eventually.h"

namespace test_support {

int ChildProcess::wait()
{
    // wait_for gives nothing while the child still runs after patience (60 s).
    if (const auto status = wait_for(patience))
        return *status;
    throw std::runtime_error(program_ + " did not end");
}

std::string ChildProcess::read_line()
{
    std::string line;
    char c = 0;
    // One byte at a time, so nothing past the newline is taken from the pipe and later reads still
    // get it; the end of the output also ends the line.
    while (read_some(&c, 1) == 1 && c != '\n')
        line += c;
    // A "\r\n" line end gives the same text as "\n".
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

std::string ChildProcess::read_to_end()
{
    std::string text;
    char buffer[4096];
    // read_some returns 0 only at the end of the output.
    while (const std::size_t got = read_some(buffer, sizeof buffer))
        text.append(buffer, got);
    return text;
}

int run_to_end(const std::vector<std::string>& argv, const ChildOptions& options)
{
    return ChildProcess(argv, options).wait();
}

}  // namespace test_support
