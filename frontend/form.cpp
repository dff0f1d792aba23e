/*
 * Builds the whole form by calling each creator once. Later canvas items cover earlier ones, so
 * the backgrounds come first and the corner picture last.
 */
#include "form.h"

#include "form_buttons.h"
#include "form_canvas.h"
#include "form_entries.h"

void build_form(tcl::Interp interp, FrontendState& state)
{
    create_canvas(interp, state);
    create_background_images(interp, state);
    create_headings(interp, state);
    create_build_button(interp, state);
    create_labels(interp, state);
    create_entries(interp, state);
    create_browse_buttons(interp, state);
    create_corner_image(interp, state);
}
