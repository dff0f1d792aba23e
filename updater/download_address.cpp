/*
 * Builds an installer address by joining the base with a fixed tag prefix, the version and a fixed
 * setup file name. It also percent-encodes an address byte by byte before it goes to a browser
 * opener.
 */
#include "download_address.h"

namespace updater {
namespace {

bool must_be_encoded(unsigned char byte)
{
    if (byte <= 0x20 || byte >= 0x7F)
        return true;
    constexpr std::string_view unsafe = "\"<>\\^`{|}";
    return unsafe.find(static_cast<char>(byte)) != std::string_view::npos;
}

}  // namespace

std::string download_address(std::string_view base, std::string_view version)
{
    const std::string tag = "Tovrin" + std::string(version);
    const std::string setup(version);
    return std::string(base) + tag + "/TovrinSetup" + setup + ".exe";
}

std::string address_for_opener(std::string_view address)
{
    constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        if (must_be_encoded(byte)) {
            encoded += '%';
            // Upper nibble first, then lower, so a space (0x20) becomes "%20" and the byte 0xC3
            // becomes "%C3".
            encoded += hex[byte >> 4];
            encoded += hex[byte & 0xF];
        } else {
            encoded += c;
        }
    }
    return encoded;
}

}  // namespace updater
