// Line ends as the checker reads text: version.txt in text mode, and the
// version page before it is tokenized.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace updater {

// CR LF and a lone CR each become one LF, in place: the text only shrinks.
inline void translate_line_feeds(std::string& text)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            text[kept++] = text[i];
            continue;
        }
        text[kept++] = '\n';
        if (i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    text.resize(kept);
}

inline std::string with_line_feeds(std::string_view text)
{
    std::string translated(text);
    translate_line_feeds(translated);
    return translated;
}

}  // namespace updater
