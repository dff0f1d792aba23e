// The checker's two message boxes, each on a fresh, withdrawn Tk root window.
#pragma once

#include <string>
#include <string_view>

namespace updater {

// Tells Tcl where the program is; done once, before any box.
void set_up_toolkit();

// "Good news, a newer version of tovrin was found! (<version>). Do you want to update?"
std::string question_message(std::string_view version);

// The error box's text for a failure's one-line description.
std::string error_message(std::string_view description);

// Asks "Update found"; true when the user answers Yes. Throws Failure when
// the toolkit cannot show the box.
bool ask_update_question(std::string_view version);

// Shows the error box and waits until it is closed. Throws Failure when the
// toolkit cannot show the box.
void show_error_box(std::string_view description);

}  // namespace updater
