// The real form with its real handlers, on an X display of its own, with
// the standard dialogs replaceable by scripted ones.
#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

#include "form_harness.h"
#include "handlers.h"
#include "temp_folder.h"

class LiveForm : public testing::Test {
protected:
    FormHarness form;
    FrontendState& state = form.state;
    tcl::Interp interp = form.interp();
    test_support::TempFolder work{"work"};
    const std::filesystem::path& folder = work.path();

    void SetUp() override
    {
        // The harness stands in recording procs for the handlers; these are
        // the real ones.
        register_handlers(interp, state);
        form.build_window();
        form.update();
    }

    // Each call of a standard dialog is recorded in ::dialogs as the list of
    // its words, and answered with the next of ::answers; a message box also
    // records in ::file_seen whether ::watched_file existed when it came up.
    void script_dialogs(std::initializer_list<tcl::Obj> answers)
    {
        interp.set_global("dialogs", tcl::Obj::list({}));
        interp.set_global("file_seen", tcl::Obj::list({}));
        interp.set_global("watched_file", "");
        interp.set_global("answers", tcl::Obj::list(answers));
        form.eval(R"tcl(
            proc next_answer {} {
                if {![llength $::answers]} { error "a dialog came that was not expected" }
                set ::answers [lassign $::answers answer]
                return $answer
            }
            proc tk_getOpenFile args {
                lappend ::dialogs [linsert $args 0 tk_getOpenFile]
                next_answer
            }
            proc tk_chooseDirectory args {
                lappend ::dialogs [linsert $args 0 tk_chooseDirectory]
                next_answer
            }
            proc tk_messageBox args {
                lappend ::dialogs [linsert $args 0 tk_messageBox]
                lappend ::file_seen [file exists $::watched_file]
                next_answer
            }
        )tcl");
    }
    std::string dialogs() { return form.eval("set ::dialogs"); }

    void fill(Field which, const std::string& text) const
    {
        interp.eval({state.entry[which], "delete", 0, "end"});
        interp.eval({state.entry[which], "insert", 0, text});
    }
    std::string field(Field which) const { return interp.eval({state.entry[which], "get"}).str(); }
    // A press of a button as Tk runs it; a failing handler throws tcl::Error.
    void press(std::size_t button) const { interp.eval({state.button[button], "invoke"}); }
};

// The canonical text of a Tcl list, for comparing recorded dialog calls.
inline std::string tcl_list(std::initializer_list<tcl::Obj> words)
{
    return tcl::Obj::list(words).str();
}
