#include "dialog_keys.h"

#include <cstdlib>
#include <stdexcept>

namespace test_support {

PrivateDisplay::PrivateDisplay()
{
    // Xvfb picks a free display number and writes it to standard output.
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
        ProcessOptions{.capture_output = true});
    const std::string number = server_->read_line();
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    name_ = ":" + number;
    setenv("DISPLAY", name_.c_str(), 1);
    unsetenv("XAUTHORITY");
}

PrivateDisplay::~PrivateDisplay() = default;

std::unique_ptr<ChildProcess> press_keys_in_dialog(const std::string& title, const std::vector<std::string>& keys,
                                                   const std::string& screenshot_file)
{
    // One shell line so that the screenshot is taken between finding the
    // window and pressing the keys; the values go in as positional
    // parameters, never into the script text.
    const std::string script =
        "set -e; root_seen=0; window=$(xdotool search --sync --onlyvisible --name \"$1\" | head -n 1); "
        "sleep 0.3; "
        // The box's own root window must never be seen.
        "if xdotool search --onlyvisible --class '^TovrinUpdatingSystem$' > /dev/null; then root_seen=3; fi; "
        "if [ -n \"$2\" ]; then import -window root \"$2\"; fi; "
        "xdotool windowfocus --sync \"$window\"; shift 2; xdotool key --delay 100 \"$@\"; exit $root_seen";
    std::vector<std::string> argv = {"sh", "-c", script, "press-keys", "^" + title + "$", screenshot_file};
    argv.insert(argv.end(), keys.begin(), keys.end());
    return std::make_unique<ChildProcess>(argv);
}

std::string describe_message_box(const std::string& app)
{
    ChildProcess probe({TOVRIN_TEST_WISH, TOVRIN_TEST_SUPPORT_DIR "/describe_message_box.tcl", app},
                       ProcessOptions{.capture_output = true});
    std::string description = probe.read_to_end();
    return probe.wait() == 0 ? description : std::string();
}

}  // namespace test_support
