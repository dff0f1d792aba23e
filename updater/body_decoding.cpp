/*
 * Turns a response body into UTF-8 text by splitting the Content-Type value into a lower-cased
 * media type and a charset parameter, then choosing the charset that the platform decoder gets. A
 * named charset wins. Without one, "text/" types fall back to ISO-8859-1 and everything else falls
 * back to UTF-8.
 */
#include "body_decoding.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform.h"

namespace updater {
namespace {

std::string lower_case(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Strips only spaces and tabs. An empty or all-blank view returns empty, so the length sum below
// runs only when a non-blank character exists.
std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The media type and the charset parameter of a Content-Type value such as
// `text/html; charset="utf-8"`.
struct MediaType {
    std::string type;
    std::string charset;
};

MediaType parse_content_type(std::string_view value)
{
    MediaType media;
    std::size_t end = value.find(';');
    media.type = lower_case(trimmed(value.substr(0, end)));
    // Each pass drops the text up to and including the last ";" and looks at the next parameter.
    // Parameters without "=" or with another name are skipped, and a later charset replaces an
    // earlier one. Example: `text/html; charset='latin1'` gives type "text/html" and charset
    // "latin1", whose case is kept.
    while (end != std::string_view::npos) {
        value.remove_prefix(end + 1);
        end = value.find(';');
        const std::string_view parameter = trimmed(value.substr(0, end));
        const auto equals = parameter.find('=');
        if (equals == std::string_view::npos || lower_case(trimmed(parameter.substr(0, equals))) != "charset")
            continue;
        std::string_view charset = trimmed(parameter.substr(equals + 1));
        if (charset.size() >= 2 && charset.front() == '"' && charset.back() == '"')
            charset = charset.substr(1, charset.size() - 2);
        else if (charset.size() >= 2 && charset.front() == '\'' && charset.back() == '\'')
            charset = charset.substr(1, charset.size() - 2);
        media.charset = std::string(charset);
    }
    return media;
}

}  // namespace

std::string decode_body(std::string_view body, const std::optional<std::string>& content_type)
{
    // A missing header parses as an empty type and an empty charset, so it ends at the UTF-8
    // default.
    const MediaType media = parse_content_type(content_type.value_or(""));
    if (!media.charset.empty()) {
        try {
            // When the decoder throws invalid_argument for the named charset, the text-type
            // fallback is skipped and UTF-8 is used.
            return platform::decode_charset_lenient(body, media.charset);
        } catch (const std::invalid_argument&) {
            // An unknown charset: fall through to the default.
        }
    } else if (media.type.starts_with("text/")) {
        return platform::decode_charset_lenient(body, "ISO-8859-1");
    }
    return platform::decode_charset_lenient(body, "UTF-8");
}

}  // namespace updater
