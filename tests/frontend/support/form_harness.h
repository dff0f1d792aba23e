// The front end's form, built in this process exactly as start-up builds it,
// from pictures of known sizes drawn at test time, on the X display of this
// process (see private_display.h).
#pragma once

#include "frontend_state.h"
#include "private_display.h"
#include "tcl_interp.h"
#include "temp_folder.h"

#include <map>
#include <set>
#include <string>
#include <utility>

struct PictureSize {
    int width;
    int height;
};

// The 23 picture files of the form and the sizes the harness draws them in.
const std::map<std::string, PictureSize>& placeholder_pictures();

// What the four buttons call: the front end's own handlers, or procs that
// only append their name to the Tcl list ::pressed.
enum class ButtonHandlers { recorded, real };

class FormHarness {
public:
    // Starts Tk and writes every picture except those in `left_out` into a
    // folder of the test's own. Records each wm, image, canvas, button,
    // entry, place and bind command (and the canvas's own) in the Tcl list
    // ::created.
    explicit FormHarness(const std::set<std::string>& left_out = {},
                         ButtonHandlers handlers = ButtonHandlers::recorded);

    // Titles and builds the window as start-up does; throws what start-up would.
    void build_window();
    // Runs a Tcl script of the test; throws tcl::Error when it fails.
    std::string eval(const std::string& script);
    // Processes pending events until none is left.
    void update() { eval("update"); }

    tcl::Interp interp() { return interp_; }
    FrontendState state;

private:
    test_support::DisplayInUse display_{test_support::display_of_this_process()};  // for Tk and the tests' xdotool
    test_support::TempFolder folder_;
    tcl::OwnedInterp interp_;
};
