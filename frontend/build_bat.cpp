/*
 * Builds the batch text as one nuitka command line, with optional flags appended as pieces,
 * followed by cleanup lines. Every user value goes through batch_literal. The result is then
 * written with CR LF line ends.
 */
#include "build_bat.h"

#include <vector>

#include "platform.h"

namespace {

// The command interpreter expands "%" in a batch file even inside quotes;
// "%%" stands for one literal "%".
std::string batch_literal(std::string_view value)
{
    std::string literal;
    for (const char c : value) {
        literal += c;
        if (c == '%')
            literal += '%';
    }
    return literal;
}

// The separator goes only between pieces: {"a","b","c"} joined with "\n" gives "a\nb\nc", and an
// empty vector gives an empty string.
std::string joined(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            text += separator;
        text += pieces[i];
    }
    return text;
}

std::string command_head(const BatchValues& v)
{
    const std::string name = batch_literal(v.name);
    return "echo off && cls\n"
           "cd /d \"" + batch_literal(v.output) + "\"\n"
           "python -m nuitka --product-name=\"" + name + "\" --output-filename=\"" + name +
           "\" --file-version=" + batch_literal(v.version) +
           " --company-name=\"" + batch_literal(v.author) +
           "\" --standalone \"" + batch_literal(v.pyfile) + "\"";
}

// Inserts a CR before each LF, so "a\nb" becomes "a\r\nb".
std::string with_crlf(std::string_view text)
{
    std::string converted;
    for (const char c : text) {
        if (c == '\n')
            converted += '\r';
        converted += c;
    }
    return converted;
}

}  // namespace

std::string compose_build_bat(const BatchValues& values,
                              const std::optional<std::string>& python_file_name,
                              const TerminalQuestion& ask_terminal_question)
{
    std::vector<std::string> main{command_head(values)};
    // The match is exact: "yes" neither enables the tk-inter plugin nor asks the terminal
    // question.
    if (values.tkinter_use == "y") {
        main.push_back(" --enable-plugin=tk-inter");
        if (ask_terminal_question())
            main.push_back(" --windows-console-mode=disable");
    }
    if (!values.icofile.empty())
        main.push_back(" --windows-icon-from-ico=\"" + batch_literal(values.icofile) + "\"");

    const std::string output = batch_literal(values.output);
    // With no Python file picked, the folder removed is None.build; after a cancelled pick, the
    // empty stem gives .build.
    const std::string stem_text = batch_literal(python_file_name.value_or("None"));
    // After the build, the batch removes nuitka's build folder, waits for a key and then deletes
    // itself.
    const std::vector<std::string> code_parts{
        joined(main, " "),
        "rmdir /s /q \"" + output + "\\" + stem_text + ".build\"",
        "pause",
        "del \"" + output + "\\Build.bat\"",
    };
    return joined(code_parts, "\n");
}

void write_build_bat(std::string_view output, std::string_view code)
{
    // The name uses "/" although output holds "\"; Windows accepts both separators.
    platform::File my_bat = platform::File::create_or_truncate(std::string(output) + "/Build.bat");
    my_bat.write_all(platform::encode_ansi(with_crlf(code)));
    my_bat.close();
}
