// Answers dialogs the way a person would, on an X display of the test's own
// (so that parallel tests cannot catch each other's dialogs): xdotool waits
// for the window with the given title, focuses it and presses keys.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "child_process.h"

namespace test_support {

// Starts at once and works in the background; the result's wait() tells
// whether the keys were pressed (0), or 3 when a root window of the checker
// (class TovrinUpdatingSystem) was visible beside the dialog. With
// `screenshot_file`, the screen is saved there just before the keys are
// pressed.
std::unique_ptr<ChildProcess> press_keys_in_dialog(const std::string& title, const std::vector<std::string>& keys,
                                                   const std::string& screenshot_file = {});

// What the Tk message box that the application `app` shows looks like,
// asked of that application through Tk's send once the box is on screen:
// "title: ...", "icon: ...", "buttons: ...", "root: <state of its root
// window>" and "message: ...", one a line. Empty when no box appears.
std::string describe_message_box(const std::string& app);

}  // namespace test_support
