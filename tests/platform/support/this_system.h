// What the portable platform tests expect differently on each system
// (linux/this_system.cpp, windows/this_system.cpp).
#pragma once

#include <string>
#include <vector>

namespace this_system {

// The file name of a program called `name`: "name.exe" on Windows.
std::string program_file(const std::string& name);

// Whether the programs ship Tcl's and Tk's script libraries beside them
// (Windows) or the system provides them (Linux).
extern const bool ships_script_library;

struct Conversion {
    std::string utf8;
    std::string ansi;
};

struct Refusal {
    std::string text;   // handed to encode_ansi (UTF-8) or decode_ansi (bytes)
    std::string named;  // how the refusal names the first character or byte at fault; "" where it names none
};

// An ANSI code page (Linux: the locale's character set) with what it holds
// and what it refuses.
struct CodePage {
    std::string locale;  // under which it is the ANSI code page
    std::string name;    // as ansi_charset_name() gives it
    std::vector<Conversion> round_trips;
    std::vector<Refusal> unrepresentable;
    std::vector<Refusal> undefined;
};

// The code pages that the tests can use in this process: on Linux every one
// the tests know, chosen through the environment; on Windows the one wine
// started in, as the test run's locale makes it.
std::vector<CodePage> code_pages_in_reach();

// Makes `page` the code page that encode_ansi and decode_ansi use, until
// leave_code_page().
void enter_code_page(const CodePage& page);
void leave_code_page();

}  // namespace this_system
