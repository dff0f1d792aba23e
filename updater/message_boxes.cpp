#include "message_boxes.h"

#include <memory>
#include <stdexcept>
#include <tcl.h>
#include <vector>

#include "platform.h"
#include "utf8_path.h"

#ifdef TOVRIN_STATIC_TK
#include <tk.h>
#endif

namespace updater {
namespace {

struct InterpreterDeleter {
    void operator()(Tcl_Interp* interp) const { Tcl_DeleteInterp(interp); }
};

// A reference to a Tcl object, released when it goes.
struct ObjectReleaser {
    void operator()(Tcl_Obj* object) const { Tcl_DecrRefCount(object); }
};
using Object = std::unique_ptr<Tcl_Obj, ObjectReleaser>;

Object make_object(std::string_view text)
{
    Tcl_Obj* object = Tcl_NewStringObj(text.data(), static_cast<int>(text.size()));
    Tcl_IncrRefCount(object);
    return Object(object);
}

// A Tk root window of its own, withdrawn from the start; the window and the
// interpreter go together.
class HiddenRoot {
public:
    HiddenRoot() : interp_(Tcl_CreateInterp())
    {
        if (const auto library = platform::bundled_script_library()) {
            set_variable("tcl_library", utf8_path(*library / "tcl8.6"));
            set_variable("tk_library", utf8_path(*library / "tk8.6"));
        }
        set_variable("argv0", "TovrinUpdatingSystem");
        check(Tcl_Init(interp_.get()));
        use_system_encoding();
        // Tk is loaded here, when a box is needed, rather than at start:
        // a check that shows nothing then never loads Tk and the X libraries.
        load_tk();
        run({"wm", "withdraw", "."});
    }
    ~HiddenRoot() { Tcl_Eval(interp_.get(), "catch {destroy .}"); }
    HiddenRoot(const HiddenRoot&) = delete;
    HiddenRoot& operator=(const HiddenRoot&) = delete;

    // Runs one command given as its words; returns its result.
    std::string run(const std::vector<std::string_view>& words)
    {
        std::vector<Object> objects;
        std::vector<Tcl_Obj*> arguments;
        for (const auto word : words) {
            objects.push_back(make_object(word));
            arguments.push_back(objects.back().get());
        }
        check(Tcl_EvalObjv(interp_.get(), static_cast<int>(arguments.size()), arguments.data(),
                           TCL_EVAL_GLOBAL));
        return Tcl_GetStringResult(interp_.get());
    }

private:
    void load_tk()
    {
#ifdef TOVRIN_STATIC_TK
        // Linked in, Tk is loaded as the static package it is: the package
        // index beside the script library names a Tk library file.
        Tcl_StaticPackage(nullptr, "Tk", Tk_Init, Tk_SafeInit);
        run({"load", "", "Tk"});
#else
        run({"package", "require", "Tk"});
#endif
    }
    // Where the script library is found only once Tcl is up, Tcl could not
    // load the system's encoding at start; it can now.
    void use_system_encoding()
    {
        Tcl_DString name;
        check(Tcl_SetSystemEncoding(interp_.get(), Tcl_GetEncodingNameFromEnvironment(&name)));
        Tcl_DStringFree(&name);
    }
    void set_variable(const char* name, const std::string& value)
    {
        if (!Tcl_SetVar(interp_.get(), name, value.c_str(), TCL_GLOBAL_ONLY))
            check(TCL_ERROR);
    }
    void check(int code)
    {
        if (code != TCL_OK)
            throw std::runtime_error(std::string("the message box cannot be shown: ") +
                                     Tcl_GetStringResult(interp_.get()));
    }

    std::unique_ptr<Tcl_Interp, InterpreterDeleter> interp_;
};

std::string show_message_box(std::string_view icon, std::string_view type, std::string_view title,
                             std::string_view message)
{
    HiddenRoot root;
    return root.run({"tk_messageBox", "-icon", icon, "-type", type, "-title", title, "-message", message});
}

}  // namespace

void set_up_toolkit()
{
    Tcl_FindExecutable(utf8_path(platform::program_folder() / "TovrinUpdatingSystem").c_str());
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
