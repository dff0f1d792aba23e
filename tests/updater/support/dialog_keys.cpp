#include "dialog_keys.h"

namespace test_support {

std::unique_ptr<ChildProcess> press_keys_in_dialog(const std::string& title, const std::vector<std::string>& keys,
                                                   const std::string& screenshot_file)
{
    // One shell line so that the screenshot is taken between finding the
    // window and pressing the keys; the values go in as positional
    // parameters, never into the script text. The keys go in once the
    // dialog has the keyboard, as a window manager would give it.
    const std::string script =
        "set -e; root_seen=0; "
        "window=$(timeout 60 xdotool search --sync --onlyvisible --name \"$1\" | head -n 1); "
        "xdotool windowfocus --sync \"$window\"; "
        // The box's own root window must never be seen.
        "if xdotool search --onlyvisible --class '^TovrinUpdatingSystem$' > /dev/null; then root_seen=3; fi; "
        "if [ -n \"$2\" ]; then import -window root \"$2\"; fi; "
        "shift 2; xdotool key \"$@\"; exit $root_seen";
    std::vector<std::string> argv = {"sh", "-c", script, "press-keys", "^" + title + "$", screenshot_file};
    argv.insert(argv.end(), keys.begin(), keys.end());
    return std::make_unique<ChildProcess>(argv);
}

std::string describe_message_box(const std::string& app)
{
    ChildProcess probe({TOVRIN_TEST_WISH, TOVRIN_TEST_SUPPORT_DIR "/describe_message_box.tcl", app},
                       {.output = Stream::read_by_test()});
    std::string description = probe.read_to_end();
    return probe.wait() == 0 ? description : std::string();
}

}  // namespace test_support
