#include "message_boxes.h"

#include <stdexcept>

#include "platform.h"
#include "tcl_interp.h"
#include "toolkit.h"
#include "utf8_path.h"

namespace updater {
namespace {

// A Tk root window of its own, withdrawn from the start; the window and the
// interpreter go together.
class HiddenRoot {
public:
    HiddenRoot()
    {
        // Tk names the application, and the root window's class, after it.
        interp_.set_global("argv0", "TovrinUpdatingSystem");
        tcl::start_tcl(interp_);
        // Tk is loaded here, when a box is needed, rather than at start:
        // a check that shows nothing then never loads Tk and the X libraries.
        tcl::load_tk(interp_);
        interp_.eval({"wm", "withdraw", "."});
    }
    ~HiddenRoot() { Tcl_Eval(interp_.raw(), "catch {destroy .}"); }
    HiddenRoot(const HiddenRoot&) = delete;
    HiddenRoot& operator=(const HiddenRoot&) = delete;

    tcl::Interp interp() const { return interp_; }

private:
    tcl::OwnedInterp interp_;
};

std::string show_message_box(std::string_view icon, std::string_view type, std::string_view title,
                             std::string_view message)
{
    try {
        HiddenRoot root;
        return root.interp()
            .eval({"tk_messageBox", "-icon", icon, "-type", type, "-title", title, "-message", message})
            .str();
    } catch (const tcl::Error& failure) {
        throw std::runtime_error(std::string("the message box cannot be shown: ") + failure.what());
    }
}

}  // namespace

void set_up_toolkit()
{
    tcl::find_executable(utf8_path(platform::program_folder() / "TovrinUpdatingSystem").c_str());
}

std::string question_message(std::string_view version)
{
    return "Good news, a newer version of tovrin was found! (" + std::string(version) +
           "). Do you want to update?";
}

std::string error_message(std::string_view description)
{
    return "Something went wrong while checking the updates. \n Details: " + std::string(description);
}

bool ask_update_question(std::string_view version)
{
    return show_message_box("question", "yesno", "Update found", question_message(version)) == "yes";
}

void show_error_box(std::string_view description)
{
    show_message_box("error", "ok", "Error", error_message(description));
}

}  // namespace updater
