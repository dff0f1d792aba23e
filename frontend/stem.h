// The stem of a file's name: its last path component without the last suffix.
#pragma once

#include <string>
#include <string_view>

// Paths are read the Windows way whatever the system: "/" and "\" both
// separate components, and a leading drive ("C:") or network share
// ("\\server\share") is not a component. Empty and "." components are
// skipped. The suffix is the part from the last dot of the name on, unless
// that dot is the name's first or last character.
std::string stem(std::string_view path);
