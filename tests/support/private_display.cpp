#include "private_display.h"

#include <stdexcept>

namespace test_support {
namespace {

// Xvfb picks a free display number and writes it to its standard output
// once it accepts clients; its complaints about numbers taken are no news.
ChildOptions xvfb_streams()
{
    return {.output = Stream::read_by_test(), .error = Stream::in_file("/dev/null")};
}

}  // namespace

PrivateDisplay::PrivateDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"},
              xvfb_streams())
{
    const std::string number = server_.read_line();
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    name_ = ":" + number;
}

const PrivateDisplay& display_of_this_process()
{
    static const PrivateDisplay display;
    return display;
}

}  // namespace test_support
