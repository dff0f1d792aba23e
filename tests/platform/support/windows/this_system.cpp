#include "this_system.h"

#include <cstdlib>

#include "windows/helpers/windows_api.h"

namespace this_system {

std::string program_file(const std::string& name)
{
    return name + ".exe";
}

const bool ships_script_library = true;

namespace {

const std::vector<CodePage>& code_pages()
{
    static const std::vector<CodePage> pages = {
        {"C.UTF-8", "cp1252",
         {{"", ""},
          {"Caf\xC3\xA9 100% \"x\"\r\n", "Caf\xE9 100% \"x\"\r\n"},
          {"\xE2\x82\xAC 5", "\x80 5"},
          {"\xC5\xB8\xC3\xBF", "\x9F\xFF"}},
         {{"ab\xE4\xB8\xAD" "cd", "'\xE4\xB8\xAD' (U+4E2D)"},
          {"\xC3\xA9 \xF0\x9F\x98\x80 \xE4\xB8\xAD", "'\xF0\x9F\x98\x80' (U+1F600)"},
          // Windows would write "a" for it: a best fit is no fit.
          {"\xC4\x81", "'\xC4\x81' (U+0101)"}},
         // The bytes that 1252 leaves undefined, which Windows would turn
         // into C1 controls.
         {{"ok\x81", "0x81 at offset 2"},
          {"\xE9\x8D", "0x8D at offset 1"},
          {"\xE9\x8F", "0x8F at offset 1"},
          {"\xE9\x90", "0x90 at offset 1"},
          {"\xE9\x9D", "0x9D at offset 1"}}},
        {"zh_CN.UTF-8", "cp936",
         {{"\xE4\xB8\xAD", "\xD6\xD0"},
          {"C:\\\xE4\xB8\xAD\xE6\x96\x87\\Build.bat", "C:\\\xD6\xD0\xCE\xC4\\Build.bat"}},
         {{"\xE4\xB8\xAD \xF0\x9F\x98\x80", "'\xF0\x9F\x98\x80' (U+1F600)"}},
         {{"x\xD6\x20", "0xD6 at offset 1"},  // a lead byte without its trail
          {"\xD6\xD0\xD6", "0xD6 at offset 2"}}},  // cut short
    };
    return pages;
}

}  // namespace

std::vector<CodePage> code_pages_in_reach()
{
    // wine takes the ANSI code page from the locale it starts under, which
    // the test run chooses, naming the code page it means to get: under any
    // other the run would not test what it was meant to.
    const char* meant = std::getenv("TOVRIN_TEST_CODE_PAGE");
    const std::string current = "cp" + std::to_string(::GetACP());
    if (meant == nullptr || current != "cp" + std::string(meant))
        return {};
    for (const CodePage& page : code_pages())
        if (page.name == current)
            return {page};
    return {};
}

// wine fixed the code page when it started.
void enter_code_page(const CodePage&) {}
void leave_code_page() {}

}  // namespace this_system
