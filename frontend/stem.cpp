/*
 * Computes a path's stem: strips a drive or network share prefix, takes the last component that is
 * neither empty nor ".", and drops its final extension. Both "/" and "\" count as separators.
 */
#include "stem.h"

namespace {

bool is_separator(char c) { return c == '/' || c == '\\'; }

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Skips the separators from `from` on, then the component that follows.
std::size_t end_of_next_component(std::string_view path, std::size_t from)
{
    while (from < path.size() && is_separator(path[from]))
        ++from;
    while (from < path.size() && !is_separator(path[from]))
        ++from;
    return from;
}

// The length of a leading drive ("C:") or network share ("\\server\share").
std::size_t prefix_length(std::string_view path)
{
    // Any letter followed by a colon counts, so "C:foo" also gives 2.
    if (path.size() >= 2 && is_ascii_letter(path[0]) && path[1] == ':')
        return 2;
    const bool share = path.size() >= 3 && is_separator(path[0]) && is_separator(path[1]) &&
                       !is_separator(path[2]);
    if (!share)
        return 0;
    // For \\server\share\dir, the server part ends at 8 and the share at 14, so both are dropped
    // along with the leading separators.
    const std::size_t server_end = end_of_next_component(path, 2);
    return end_of_next_component(path, server_end);
}

// The last component that is neither empty nor ".".
std::string_view name_of(std::string_view path)
{
    path.remove_prefix(prefix_length(path));
    std::string_view name;
    std::size_t start = 0;
    // Using <= lets a trailing empty component be visited; "a/b/" ends with an empty one, which
    // leaves the name as "b".
    while (start <= path.size()) {
        std::size_t end = start;
        while (end < path.size() && !is_separator(path[end]))
            ++end;
        const std::string_view component = path.substr(start, end - start);
        if (!component.empty() && component != ".")
            name = component;
        start = end + 1;
    }
    return name;
}

}  // namespace

std::string stem(std::string_view path)
{
    const std::string_view name = name_of(path);
    const std::size_t dot = name.rfind('.');
    // dot > 0 keeps ".bashrc" whole, and dot + 1 < size keeps "a." whole; "a.tar.gz" gives
    // "a.tar".
    if (dot != std::string_view::npos && dot > 0 && dot + 1 < name.size())
        return std::string(name.substr(0, dot));
    return std::string(name);
}
