/*
 * Loads button_N.png for each button, creates the borderless button with its Tcl command, and
 * places it from its layout row. Enter and Leave bindings swap the build button's image between
 * button_image_1 and button_image_hover_1. Every command named here is one that register_handlers
 * creates.
 */
#include "form_buttons.h"

#include "assets.h"
#include "tk_form_commands.h"

#include <array>

namespace {

struct ButtonLayout {
    const char* command;  // Tcl command run on a press, looked up by name then
    double x, y, width, height;
};

// button_1 .. button_4.
constexpr std::array<ButtonLayout, 4> layouts{{
    {"build", 307.61871337890625, 736.4310302734375, 392.3907470703125, 99.5689697265625},
    {"select_py_file", 927.0, 381.0, 48.0, 38.0},
    {"select_folder", 927.0, 516.0, 48.0, 38.0},
    {"select_ico_file", 927.0, 645.0, 48.0, 39.0},
}};

void create_button(tcl::Interp interp, FrontendState& state, std::size_t n)
{
    // n counts from 1 like the widget names, so the table is indexed at n - 1; for example, n = 3
    // takes the select_folder row and button_3.png.
    const ButtonLayout& at = layouts[n - 1];
    create_photo(interp, state.button_image[n], relative_to_assets(state, "button_" + std::to_string(n) + ".png"));
    interp.eval({"button", state.button[n],
                 "-image", state.button_image[n],
                 "-borderwidth", 0,
                 "-highlightthickness", 0,
                 "-command", at.command,
                 "-cursor", "hand2",
                 "-relief", "flat"});
    place_widget(interp, state.button[n], at.x, at.y, at.width, at.height);
}

void require_event_argument(tcl::Args args)
{
    // Bindings pass %W as the one argument, so the count, including the command name, must be 2.
    if (args.size() != 2)
        throw tcl::Error("wrong # args: should be \"" + tcl::Obj::share(args[0]).str() + " e\"");
}

}  // namespace

void create_build_button(tcl::Interp interp, FrontendState& state)
{
    // Created before the labels and entries, unlike the browse buttons, so it comes earlier in the
    // focus order.
    create_button(interp, state, 1);
    create_photo(interp, state.button_image_hover_1, relative_to_assets(state, "button_hover_1.png"));
    // Bound on the widget itself; the handlers return normally, so the
    // Button class bindings still run after them.
    interp.eval({"bind", state.button[1], "<Enter>", tcl::Obj::list({"button_1_hover", "%W"})});
    interp.eval({"bind", state.button[1], "<Leave>", tcl::Obj::list({"button_1_leave", "%W"})});
}

void create_browse_buttons(tcl::Interp interp, FrontendState& state)
{
    // Starts at 2 because button 1 is the build button, and ends at 4, which is layouts.size().
    for (std::size_t n = 2; n <= layouts.size(); ++n)
        create_button(interp, state, n);
}

void button_1_hover(FrontendState& state, tcl::Interp interp, tcl::Args args)
{
    require_event_argument(args);
    interp.eval({state.button[1], "configure", "-image", state.button_image_hover_1});
}

void button_1_leave(FrontendState& state, tcl::Interp interp, tcl::Args args)
{
    require_event_argument(args);
    interp.eval({state.button[1], "configure", "-image", state.button_image[1]});
}
