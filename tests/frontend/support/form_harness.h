// The front end's form, built in this process exactly as start-up builds it,
// on an X display of its own, from pictures of known sizes drawn at test time.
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

class FormHarness {
public:
    // Starts Tk and writes every picture except those in `left_out`. Records
    // each wm, image, canvas, button, entry, place and bind command (and the
    // canvas's own) in the Tcl list ::created, and defines the four button
    // handlers as procs that append their names to ::pressed.
    explicit FormHarness(const std::string& name, const std::set<std::string>& left_out = {});

    // Titles and builds the window as start-up does; throws what start-up would.
    void build_window();
    // Runs a Tcl script of the test; throws tcl::Error when it fails.
    std::string eval(const std::string& script);
    // Processes pending events until none is left.
    void update() { eval("update"); }

    const std::string& display() const { return display_.name(); }
    tcl::Interp interp() { return interp_; }
    FrontendState state;

private:
    PrivateDisplay display_;
    TempFolder folder_;
    tcl::OwnedInterp interp_;
};
