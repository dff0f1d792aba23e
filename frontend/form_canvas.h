// The canvas that fills the window and the static pictures and texts drawn
// on it. Start-up calls these at their places in the form's creation order.
#pragma once

#include "frontend_state.h"
#include "tcl_interp.h"

void create_canvas(tcl::Interp interp, FrontendState& state);
void create_background_images(tcl::Interp interp, FrontendState& state);
void create_headings(tcl::Interp interp, const FrontendState& state);
void create_labels(tcl::Interp interp, const FrontendState& state);
void create_corner_image(tcl::Interp interp, FrontendState& state);
