// Paths handed to the platform layer may use "\" between components, as on
// Windows; Linux takes "/".
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace platform {

inline std::string native_path(std::string_view path)
{
    std::string native(path);
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

}  // namespace platform
