#pragma once

#include <string>

namespace platform {

// The system's description of an error code (GetLastError), as one line.
std::string system_message(unsigned long error);

}  // namespace platform
