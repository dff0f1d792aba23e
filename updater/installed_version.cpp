/*
 * Opens version.txt in the working directory and reads all of it. The bytes are decoded from the
 * ANSI code page, then line ends become LF as a text-mode read would make them.
 */
#include "installed_version.h"

#include <stdexcept>

namespace updater {
namespace {

constexpr const char* file_name = "version.txt";

// Text mode: CR LF and a lone CR each become one LF, in place.
void translate_line_feeds(std::string& text)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // kept never passes i, so writing in place never overwrites an unread byte: "a\r\nb\rc"
        // becomes "a\nb\nc".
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

}  // namespace

platform::File open_version_file()
{
    return platform::File::open_for_reading(file_name);
}

std::string read_installed_version(platform::File& file)
{
    const std::string bytes = file.read_all();
    // Only a decoding failure is caught and given the file's name; read_all runs outside the try.
    try {
        std::string text = platform::decode_ansi(bytes);
        translate_line_feeds(text);
        return text;
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(std::string("cannot read ") + file_name + ": " + failure.what());
    }
}

}  // namespace updater
