// Line ends as the checker reads text: version.txt in text mode, and the
// version page before it is tokenized.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace updater {

// CR LF and a lone CR each become one LF.
inline std::string with_line_feeds(std::string_view text)
{
    std::string translated;
    translated.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            translated += text[i];
            continue;
        }
        translated += '\n';
        if (i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    return translated;
}

}  // namespace updater
