/*
 * Adds a Tcl command that prints a background error's message and its -errorinfo trace to standard
 * error, then installs it as the interpreter's background error handler.
 */
#include "background_errors.h"

#include <cstdio>

namespace {

// Carries nothing; create_command needs client data of some type.
struct NoData {
};
NoData no_data;

// An options value that is not a dictionary, or one without the key, gives an empty string, so
// only the message line is printed.
std::string error_info(tcl::Interp interp, Tcl_Obj* options)
{
    Tcl_Obj* info = nullptr;
    const tcl::Obj key("-errorinfo");
    if (Tcl_DictObjGet(interp.raw(), options, key.get(), &info) != TCL_OK || info == nullptr)
        return {};
    return tcl::Obj::share(info).str();
}

// Called by the event loop as: report_background_error message options
void report_background_error(NoData&, tcl::Interp interp, tcl::Args args)
{
    // Missing arguments fall back instead of throwing, so even an odd call still prints a line.
    const std::string message = args.size() > 1 ? tcl::Obj::share(args[1]).str() : "unknown error";
    const std::string details = args.size() > 2 ? error_info(interp, args[2]) : std::string();
    std::fprintf(stderr, "Tovrin: error in an event handler: %s\n", message.c_str());
    if (!details.empty())
        std::fprintf(stderr, "%s\n", details.c_str());
    std::fflush(stderr);
}

}  // namespace

void report_background_errors_on_stderr(tcl::Interp interp)
{
    interp.create_command<NoData, report_background_error>("report_background_error", no_data);
    // The empty path names this interpreter; Tcl then calls report_background_error with the
    // message and options appended.
    interp.eval({"interp", "bgerror", "", "report_background_error"});
}
