// Paths handed to the platform layer may use "\" between components, as on
// Windows; Linux takes "/".
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The path with every "\" turned into "/".
std::string native_path(std::string_view path);

}  // namespace platform
