#include "start_tag_tokenizer.h"

#include <utility>

#include "ascii.h"
#include "markup_declarations.h"
#include "raw_text.h"
#include "tag_reader.h"

namespace html {
namespace {

// Input newlines are normalized before anything is tokenized: CR LF and a
// lone CR each become one LF, in place (the text only shrinks).
void normalize_newlines(std::string& text)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool pair = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        text[kept++] = text[i] == '\r' ? '\n' : text[i];
        if (pair)
            ++i;
    }
    text.resize(kept);
}

}  // namespace

StartTagTokenizer::StartTagTokenizer(std::string_view document, AttributeSelection keep)
    : StartTagTokenizer(std::string(document), std::move(keep)) {}

StartTagTokenizer::StartTagTokenizer(std::string&& document, AttributeSelection keep)
    : text_(std::move(document)), keep_(std::move(keep))
{
    normalize_newlines(text_);
}

std::optional<StartTag> StartTagTokenizer::next()
{
    // Character references in text cannot hide a "<", so text is read past
    // without decoding it.
    while ((pos_ = text_.find('<', pos_)) != std::string::npos) {
        const char after = pos_ + 1 < text_.size() ? text_[pos_ + 1] : '\0';
        if (is_ascii_alpha(after)) {
            if (auto tag = read_start_tag())
                return tag;
        } else if (after == '!') {
            pos_ = end_of_markup_declaration(text_, pos_);
        } else if (after == '/') {
            skip_end_tag();
        } else if (after == '?') {
            pos_ = end_of_bogus_comment(text_, pos_ + 1);
        } else {
            ++pos_;  // a "<" that starts no markup is text
        }
    }
    pos_ = text_.size();
    return std::nullopt;
}

std::optional<StartTag> StartTagTokenizer::read_start_tag()
{
    TagReader reader(text_, pos_ + 1, keep_);
    auto tag = reader.read();
    pos_ = reader.end();
    if (tag) {
        // A self-closing "/" does not stop e.g. <script/> from starting a script.
        pos_ = end_of_content(text_, pos_, content_kind_after(tag->name), tag->name);
    }
    return tag;
}

// End tags are read like start tags, attributes included, and then dropped.
void StartTagTokenizer::skip_end_tag()
{
    static const AttributeSelection nothing = AttributeSelection::none();
    const std::size_t name_start = pos_ + 2;
    if (name_start >= text_.size()) {
        pos_ = text_.size();  // "</" at the end is text
    } else if (is_ascii_alpha(text_[name_start])) {
        TagReader reader(text_, name_start, nothing);
        reader.read();
        pos_ = reader.end();
    } else if (text_[name_start] == '>') {
        pos_ = name_start + 1;  // "</>" is nothing at all
    } else {
        pos_ = end_of_bogus_comment(text_, name_start);
    }
}

}  // namespace html
