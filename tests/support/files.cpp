/*
 * Reads and writes whole files as bytes, throwing when that fails. It converts between paths and
 * UTF-8 text by copying the char8_t units of u8string byte for byte.
 */
#include "files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace test_support {

std::string read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened throws, rather than reading as empty.
    if (!in)
        throw std::runtime_error("cannot read " + utf8(path));
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string utf8(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    // u8string holds char8_t; the bytes are copied unchanged into a plain string.
    return std::string(text.begin(), text.end());
}

std::filesystem::path path_from_utf8(const std::string& text)
{
    // The reverse of utf8: each byte becomes a char8_t, so the text must be UTF-8.
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

void write_file(const std::filesystem::path& path, std::string_view bytes)
{
    // trunc replaces what was there.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream's state carries failures from opening and from writing, so one check covers both.
    if (!out.flush())
        throw std::runtime_error("cannot write " + utf8(path));
}

}  // namespace test_support
