#include "markup_declarations.h"

namespace html {
namespace {

std::size_t just_after(std::string_view text, std::size_t found, std::size_t length)
{
    return found == std::string_view::npos ? text.size() : found + length;
}

// `start` is just after "<!--". "<!-->" and "<!--->" are whole (empty)
// comments; any other comment ends with the first "-->" or "--!>".
std::size_t end_of_comment(std::string_view text, std::size_t start)
{
    const auto rest = text.substr(start);
    if (rest.starts_with(">"))
        return start + 1;
    if (rest.starts_with("->"))
        return start + 2;
    for (std::size_t dashes = text.find("--", start); dashes != std::string_view::npos;
         dashes = text.find("--", dashes + 1)) {
        const auto after = text.substr(dashes + 2);
        if (after.starts_with(">"))
            return dashes + 3;
        if (after.starts_with("!>"))
            return dashes + 4;
    }
    return text.size();
}

}  // namespace

std::size_t end_of_markup_declaration(std::string_view text, std::size_t less_than)
{
    const std::size_t start = less_than + 2;
    if (text.substr(start).starts_with("--"))
        return end_of_comment(text, start + 2);
    // A doctype, like a bogus comment, ends with the first ">", even one inside
    // a quoted identifier.
    return end_of_bogus_comment(text, start);
}

std::size_t end_of_bogus_comment(std::string_view text, std::size_t start)
{
    return just_after(text, text.find('>', start), 1);
}

}  // namespace html
