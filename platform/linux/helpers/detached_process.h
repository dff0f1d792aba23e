// Starting other programs as processes of their own, on Linux.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The full path of an executable file found on PATH, or nothing.
std::optional<std::string> find_on_path(std::string_view program);

// Starts arguments[0] (a path) with the given arguments, in `working_folder`
// when one is given, as a process that nobody waits for: an intermediate
// child starts it and exits at once, so it is adopted by init and leaves no
// zombie behind. Whether it could be started is not reported.
void start_detached(const std::vector<std::string>& arguments, const char* working_folder = nullptr);

}  // namespace platform
