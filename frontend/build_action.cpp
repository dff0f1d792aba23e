/*
 * Reads all eight entries, stops with an error box unless every required field holds something,
 * composes the batch text, writes Build.bat into the output folder and offers to start it. The
 * terminal question is asked from inside compose_build_bat. Errors thrown while writing the file
 * are not caught here.
 */
#include "build_action.h"

#include <algorithm>

#include "build_bat.h"
#include "handler_arguments.h"
#include "platform.h"

namespace {

struct FormValues {
    BatchValues batch;
    std::string description;  // must be filled in, but goes nowhere
};

std::string field_text(tcl::Interp interp, const FrontendState& state, Field field)
{
    return interp.eval({state.entry[field], "get"}).str();
}

// Uses Tcl's string tolower, so "Y" becomes "y" and matches the exact test in compose_build_bat.
std::string lower_case(tcl::Interp interp, const std::string& text)
{
    return interp.eval({"string", "tolower", text}).str();
}

// Dialogs can give forward slashes; C:/out/app becomes C:\out\app, matching the "\" that the batch
// lines put between the folder and file names.
std::string with_backslashes(std::string path)
{
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

FormValues read_form(tcl::Interp interp, const FrontendState& state)
{
    FormValues form;
    form.batch.name = field_text(interp, state, Field::product_name);
    form.batch.version = field_text(interp, state, Field::file_version);
    form.description = field_text(interp, state, Field::file_description);
    form.batch.author = field_text(interp, state, Field::author);
    form.batch.tkinter_use = lower_case(interp, field_text(interp, state, Field::uses_tkinter));
    form.batch.pyfile = field_text(interp, state, Field::python_file);
    form.batch.icofile = field_text(interp, state, Field::icon_path);
    form.batch.output = with_backslashes(field_text(interp, state, Field::output_folder));
    return form;
}

// Every field but the icon must hold something; blanks count.
bool is_complete(const FormValues& form)
{
    const BatchValues& v = form.batch;
    return !(v.name.empty() || v.version.empty() || form.description.empty() || v.author.empty() ||
             v.tkinter_use.empty() || v.pyfile.empty() || v.output.empty());
}

void show_error(tcl::Interp interp, const std::string& message)
{
    interp.eval({"tk_messageBox", "-icon", "error", "-type", "ok", "-title", "Error", "-message", message});
}

bool ask_yes_no(tcl::Interp interp, const std::string& title, const std::string& message)
{
    const tcl::Obj answer =
        interp.eval({"tk_messageBox", "-icon", "question", "-type", "yesno", "-title", title, "-message", message});
    return answer.str() == "yes";
}

}  // namespace

void build(FrontendState& state, tcl::Interp interp, tcl::Args args)
{
    require_no_arguments(args);
    const FormValues form = read_form(interp, state);
    if (!is_complete(form)) {
        show_error(interp, "Missing informations");
        return;
    }
    // output already uses backslashes, so output + "\Build.bat" names the same file that
    // write_build_bat created through "/Build.bat".
    const std::string& output = form.batch.output;
    // compose_build_bat calls this lambda only when tkinter_use is "y", so the dialog appears only
    // then.
    const std::string code = compose_build_bat(form.batch, state.python_file_name, [&] {
        return ask_yes_no(interp, "Terminal usage", "Do you wish to disable the terminal while running your app?");
    });
    write_build_bat(output, code);
    const bool success = ask_yes_no(interp, "Success!",
                                    "The file 'Build.bat' was built successfully at " + output +
                                        ", do you wish to run it?");
    // The file is started only on Yes; it stays in the output folder either way until its own last
    // line deletes it.
    if (success)
        platform::start_batch_file(output + "\\Build.bat");
}
