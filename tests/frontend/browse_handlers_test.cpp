/*
 * Tests the browse buttons on a live form. The answers given to script_dialogs stand in for what
 * the dialogs return. dialogs() is compared with a Tcl list of the expected dialog commands, so
 * each press must open exactly one dialog. Each test then checks that only the button's own field
 * changed, and that python_file_name changes only through a pick.
 */
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "live_form.h"

namespace {

// Built on use: Tcl values need Tcl set up first.
std::string python_dialog()
{
    // -filetypes takes a list of {label pattern} pairs, the Python filter first and the catch-all
    // last.
    return tcl_list({"tk_getOpenFile", "-filetypes",
              tcl::Obj::list({tcl::Obj::list({"Python files", "*.py"}), tcl::Obj::list({"All files", "*.*"})})});
}
std::string icon_dialog()
{
    return tcl_list({"tk_getOpenFile", "-filetypes",
              tcl::Obj::list({tcl::Obj::list({"Windows icon", "*.ico"}), tcl::Obj::list({"All files", "*.*"})})});
}
std::string folder_dialog()
{
    return tcl_list({"tk_chooseDirectory"});
}

using BrowseHandlers = LiveForm;

TEST_F(BrowseHandlers, PythonFileFillsItsFieldAndKeepsTheStem)
{
    EXPECT_EQ(state.python_file_name, std::nullopt);
    fill(Field::python_file, "typed by hand.py");
    script_dialogs({"C:/Users/me/my.tool.main.py"});
    press(2);
    EXPECT_EQ(dialogs(), tcl::Obj::list({python_dialog()}).str());
    EXPECT_EQ(field(Field::python_file), "C:/Users/me/my.tool.main.py");
    // Only the last extension is dropped: "my.tool.main.py" keeps the stem "my.tool.main", and the
    // typed text before the pick does not matter.
    EXPECT_EQ(state.python_file_name, "my.tool.main");
}

TEST_F(BrowseHandlers, EachPickReplacesTheLastAndCancelEmpties)
{
    struct Pick {
        const char* answer;
        const char* stem;
    };
    // Each pick must parse whatever it is: quotes and braces in a folder, no extension ("run"), a
    // leading dot (".setup" from ".setup.py"), and "pyw". A cancel empties the field and sets the
    // stem to "", not to nullopt.
    const Pick picks[] = {
        {"C:/src/app.py", "app"},
        {"/home/me/My \"odd\" {dir}/run", "run"},
        {"C:/x/.setup.py", ".setup"},
        {"", ""},  // cancelled
        {"D:/y/app.pyw", "app"},
    };
    for (const Pick& pick : picks) {
        script_dialogs({pick.answer});
        press(2);
        EXPECT_EQ(dialogs(), tcl::Obj::list({python_dialog()}).str());
        EXPECT_EQ(field(Field::python_file), pick.answer);
        EXPECT_EQ(state.python_file_name, pick.stem) << pick.answer;
    }
}

TEST_F(BrowseHandlers, TypingIntoThePythonFieldLeavesTheStem)
{
    // Real keystrokes, with "period" typing the dot, reach the focused entry only after update
    // processes the generated events.
    interp.eval({"focus", "-force", state.entry[Field::python_file]});
    for (const char* key : {"a", "period", "p", "y"})
        interp.eval({"event", "generate", state.entry[Field::python_file], "<KeyPress>", "-keysym", key});
    interp.eval({"update"});
    EXPECT_EQ(field(Field::python_file), "a.py");
    EXPECT_EQ(state.python_file_name, std::nullopt);

    script_dialogs({"C:/src/app.py"});
    press(2);
    // Overwriting the field after a pick leaves the stem from that pick, "app".
    fill(Field::python_file, "C:/src/other.py");
    EXPECT_EQ(state.python_file_name, "app");
}

TEST_F(BrowseHandlers, FolderAndIconFillOnlyTheirOwnField)
{
    struct Browse {
        std::size_t button;
        Field field;
        std::string (*dialog)();
    };
    // Every field is labelled with its own number, so a change to the wrong field shows as a
    // mismatch.
    const auto before = [](Field which) { return "field " + std::to_string(number_of(which)); };
    for (const Browse browse :
         {Browse{3, Field::output_folder, folder_dialog}, Browse{4, Field::icon_path, icon_dialog}}) {
        for (Field each : all_fields)
            fill(each, before(each));
        // A cancelled folder or icon dialog still replaces its field, with empty text; no answer
        // touches the Python stem.
        for (const char* answer : {"C:/Builds/my app", ""}) {
            script_dialogs({answer});
            press(browse.button);
            EXPECT_EQ(dialogs(), tcl::Obj::list({browse.dialog()}).str());
            for (Field each : all_fields)
                EXPECT_EQ(field(each), each == browse.field ? answer : before(each));
        }
        EXPECT_EQ(state.python_file_name, std::nullopt);
    }
}

TEST_F(BrowseHandlers, FailingDialogLeavesFieldAndStem)
{
    script_dialogs({"C:/src/app.py"});
    press(2);
    // Redefining tk_getOpenFile as a failing proc makes the second press reach the dialog's error,
    // which must come out of press as tcl::Error.
    interp.eval({"proc", "tk_getOpenFile", "args", "error {no display for the dialog}"});
    try {
        press(2);
        FAIL() << "the failure of the dialog was swallowed";
    } catch (const tcl::Error& e) {
        EXPECT_STREQ(e.what(), "no display for the dialog");
    }
    // The failed press leaves both the field and the stem from the earlier pick.
    EXPECT_EQ(field(Field::python_file), "C:/src/app.py");
    EXPECT_EQ(state.python_file_name, "app");
}

}  // namespace
