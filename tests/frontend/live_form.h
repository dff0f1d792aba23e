// The real form in a real Tk window on an X server of its own, built the way
// start-up builds it, with the standard dialogs replaceable by scripted ones.
#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <unistd.h>

#include "assets.h"
#include "background_errors.h"
#include "frontend_state.h"
#include "handlers.h"
#include "private_display.h"
#include "tcl_interp.h"
#include "window.h"

// The display comes first and goes last: Tk must not lose its server.
class LiveForm : private PrivateDisplay, public testing::Test {
protected:
    // The state outlives the interpreter, whose commands point into it.
    FrontendState state;
    tcl::OwnedInterp interp = make_interp();
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("tovrin-form-" + std::to_string(::getpid()) + "-" +
                                    testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        report_background_errors_on_stderr(interp);
        register_handlers(interp, state);
        fix_folders(state, TOVRIN_APP_DIR);
        start_tk(interp);
        build_window(interp, state);
        interp.eval({"update"});
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Each call of a standard dialog is recorded in ::dialogs as the list of
    // its words, and answered with the next of ::answers; a message box also
    // records in ::file_seen whether ::watched_file existed when it came up.
    void script_dialogs(std::initializer_list<tcl::Obj> answers)
    {
        interp.set_global("dialogs", tcl::Obj::list({}));
        interp.set_global("file_seen", tcl::Obj::list({}));
        interp.set_global("watched_file", "");
        interp.set_global("answers", tcl::Obj::list(answers));
        interp.eval({"eval", R"tcl(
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
        )tcl"});
    }
    std::string dialogs() const { return interp.eval({"set", "::dialogs"}).str(); }
    std::string unused_answers() const { return interp.eval({"set", "::answers"}).str(); }

    void fill(std::size_t field, const std::string& text) const
    {
        interp.eval({state.entry[field], "delete", 0, "end"});
        interp.eval({state.entry[field], "insert", 0, text});
    }
    std::string field(std::size_t n) const { return interp.eval({state.entry[n], "get"}).str(); }
    // A press of a button as Tk runs it; a failing handler throws tcl::Error.
    void press(std::size_t button) const { interp.eval({state.button[button], "invoke"}); }

private:
    static tcl::OwnedInterp make_interp()
    {
        tcl::find_executable("/proc/self/exe");
        return {};
    }
};

// The canonical text of a Tcl list, for comparing recorded dialog calls.
inline std::string tcl_list(std::initializer_list<tcl::Obj> words)
{
    return tcl::Obj::list(words).str();
}
