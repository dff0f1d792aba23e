#include "this_system.h"

#include <optional>

#include "environment_variable.h"

namespace this_system {

std::string program_file(const std::string& name)
{
    return name;
}

const bool ships_script_library = false;

std::vector<CodePage> code_pages_in_reach()
{
    const std::string cafe = "Caf\xC3\xA9 \xE4\xB8\xAD 100% \"x\"";
    return {
        {"C.UTF-8", "UTF-8", {{"", ""}, {cafe, cafe}}, {},
         // Cut short at the end; a byte that never starts a character.
         {{"\xC3", ""}, {"1.2\xFF", ""}}},
        {"C", "ANSI_X3.4-1968", {{"plain text\n", "plain text\n"}},
         {{"Caf\xC3\xA9 \xE2\x82\xAC", "'\xC3\xA9' (U+00E9)"},
          {"x \xE2\x82\xAC", "'\xE2\x82\xAC' (U+20AC)"},
          {"ok \xF0\x9F\x98\x80", "'\xF0\x9F\x98\x80' (U+1F600)"}},
         {{"\xE9", ""}}},
    };
}

namespace {

// LC_ALL, put back as the test found it when the test leaves the code page.
std::optional<test_support::EnvironmentVariable> lc_all;

}  // namespace

// The locale's character set is taken from the environment at each
// conversion.
void enter_code_page(const CodePage& page)
{
    if (!lc_all)
        lc_all.emplace("LC_ALL");
    lc_all->set(page.locale);
}

void leave_code_page()
{
    lc_all.reset();
}

}  // namespace this_system
