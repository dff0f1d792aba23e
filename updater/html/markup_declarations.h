// Markup that the HTML tokenizer reads past without producing a tag:
// comments, doctypes and bogus comments.
#pragma once

#include <cstddef>
#include <string_view>

namespace html {

// `text[less_than]` starts "<!": a comment, a doctype, or else a bogus
// comment (CDATA sections included, as outside foreign content). Returns the
// position just after it.
std::size_t end_of_markup_declaration(std::string_view text, std::size_t less_than);

// A bogus comment ("<?x>", "</ x>") whose content starts at `start`: it ends
// with the first ">". Returns the position just after it.
std::size_t end_of_bogus_comment(std::string_view text, std::size_t start);

}  // namespace html
