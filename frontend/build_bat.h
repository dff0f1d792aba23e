// The build batch file Build.bat: its text, composed from the form, and the
// writing of it into the output folder.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The form values the batch text is made of, as read by the build action
// (tkinter_use already lower-cased, output with "\" separators).
struct BatchValues {
    std::string name;
    std::string version;
    std::string author;
    std::string tkinter_use;
    std::string pyfile;
    std::string icofile;
    std::string output;
};

// Asks whether the built program is to run without its console window;
// true for Yes.
using TerminalQuestion = std::function<bool()>;

// The text of Build.bat, lines joined with "\n". `python_file_name` is the
// stem of the last picked Python file, unset when none was picked. The
// terminal question is asked only when tkinter_use is "y".
std::string compose_build_bat(const BatchValues& values,
                              const std::optional<std::string>& python_file_name,
                              const TerminalQuestion& ask_terminal_question);

// Creates or truncates `output` + "/Build.bat" and writes `code` into it with
// CR LF line ends in the ANSI code page. A character the code page cannot
// hold fails the write before any byte is written, leaving the file empty.
// The file is closed on every path; failures are thrown on unchanged.
void write_build_bat(std::string_view output, std::string_view code);
