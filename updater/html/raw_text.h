// The text content of elements whose content is not markup: script, style,
// textarea, title and the like. A "<meta>" in there is text, not a tag.
#pragma once

#include <cstddef>
#include <string_view>

namespace html {

enum class ContentKind {
    markup,       // ordinary content: tags are tags
    rcdata,       // textarea, title: text with character references, no tags
    rawtext,      // style, xmp, iframe, noembed, noframes
    script_data,  // script, with its "<!--" escapes
    plaintext,    // plaintext: everything to the end of the document
};

// What follows the start tag `element` (a lower-case tag name). Parsing is
// without scripting, so noscript holds ordinary content.
ContentKind content_kind_after(std::string_view element);

// The position of the "<" of the end tag that closes the content of
// `element` begun at `pos`, or the end of `text` when nothing closes it.
std::size_t end_of_content(std::string_view text, std::size_t pos, ContentKind kind,
                           std::string_view element);

}  // namespace html
