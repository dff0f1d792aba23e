/*
 * Turns backslash separators into the forward slashes Linux expects, changing nothing else.
 */
#include "linux/helpers/native_path.h"

#include <algorithm>

namespace platform {

std::string native_path(std::string_view path)
{
    std::string native(path);
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

}  // namespace platform
