/*
 * Prepares the test form's world: a Tcl interpreter with Tk, the real handlers registered, and a
 * folder of solid-colour PNGs drawn at the sizes listed in placeholder_pictures(). Command tracing
 * is installed only after the pictures are drawn, so ::created holds only commands run later by
 * build_window and the tests. With recorded handlers, the four button procs are redefined
 * afterwards to append to ::pressed.
 */
#include "form_harness.h"

#include "assets.h"
#include "background_errors.h"
#include "handlers.h"
#include "toolkit.h"
#include "window.h"

#include <filesystem>

namespace {

// The enter trace logs each call's full command text. The leave trace on canvas adds the same
// enter trace to the widget command whose name canvas returns, so later calls on that canvas are
// logged too.
const char* const recording_script = R"tcl(
set ::created {}
set ::pressed {}
proc ::record_creation {command operation} { lappend ::created $command }
foreach command {wm image canvas button entry place bind .} {
    trace add execution $command enter ::record_creation
}
trace add execution canvas leave {apply {{command code result operation} {
    trace add execution $result enter ::record_creation
}}}
)tcl";

const char* const recorded_handlers_script = R"tcl(
proc build {} { lappend ::pressed build }
proc select_py_file {} { lappend ::pressed select_py_file }
proc select_folder {} { lappend ::pressed select_folder }
proc select_ico_file {} { lappend ::pressed select_ico_file }
)tcl";

void write_picture(tcl::Interp interp, const std::filesystem::path& file, PictureSize size, int shade)
{
    // Shade 3 gives "#338040": the digit is doubled to make the red byte, so colours repeat every
    // 16 pictures.
    const std::string colour = "#" + std::string(2, "0123456789ABCDEF"[shade % 16]) + "8040";
    interp.eval({"image", "create", "photo", "placeholder", "-width", size.width, "-height", size.height});
    interp.eval({"placeholder", "put", colour, "-to", 0, 0, size.width, size.height});
    interp.eval({"placeholder", "write", tcl::path(file), "-format", "png"});
    interp.eval({"image", "delete", "placeholder"});
}

}  // namespace

const std::map<std::string, PictureSize>& placeholder_pictures()
{
    static const std::map<std::string, PictureSize> pictures{
        {"icon.png", {64, 64}},
        {"image_1.png", {200, 100}}, {"image_2.png", {470, 80}}, {"image_3.png", {470, 81}},
        {"image_4.png", {470, 80}}, {"image_5.png", {440, 80}}, {"image_6.png", {440, 81}},
        {"image_7.png", {440, 80}}, {"image_8.png", {470, 80}}, {"image_9.png", {60, 60}},
        {"entry_1.png", {420, 57}}, {"entry_2.png", {420, 56}}, {"entry_3.png", {420, 56}},
        {"entry_4.png", {420, 58}}, {"entry_5.png", {390, 57}}, {"entry_6.png", {420, 58}},
        {"entry_7.png", {390, 57}}, {"entry_8.png", {390, 56}},
        {"button_1.png", {300, 60}}, {"button_hover_1.png", {300, 60}},
        {"button_2.png", {20, 20}}, {"button_3.png", {48, 38}}, {"button_4.png", {48, 39}},
    };
    return pictures;
}

FormHarness::FormHarness(const std::set<std::string>& left_out, ButtonHandlers handlers)
    : folder_("form")
{
    tcl::find_executable(nullptr);
    report_background_errors_on_stderr(interp_);
    register_handlers(interp_, state);
    fix_folders(state, folder_.path());
    tcl::start_tcl(interp_);
    tcl::load_tk(interp_);

    std::filesystem::create_directories(state.ASSETS_PATH);
    // Shade advances even for left-out files, and the map iterates in name order, so each file
    // keeps its colour whichever files are left out.
    int shade = 0;
    for (const auto& [file, size] : placeholder_pictures()) {
        if (!left_out.contains(file))
            write_picture(interp_, state.ASSETS_PATH / file, size, shade);
        ++shade;
    }
    eval(recording_script);
    if (handlers == ButtonHandlers::recorded)
        eval(recorded_handlers_script);
}

void FormHarness::build_window()
{
    ::build_window(interp_, state);
}

std::string FormHarness::eval(const std::string& script)
{
    // TCL_EVAL_GLOBAL runs the script at global level, so its variables are globals; check()
    // raises a failure before the result is read.
    interp_.check(Tcl_EvalEx(interp_.raw(), script.c_str(), -1, TCL_EVAL_GLOBAL));
    return Tcl_GetStringResult(interp_.raw());
}
