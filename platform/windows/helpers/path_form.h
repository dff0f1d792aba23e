// The system names a file's final path in its verbatim form (\\?\X:\... or
// \\?\UNC\server\share\...); programs and people expect the ordinary one.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The ordinary form of a verbatim path where that names the same file:
// \\?\X:\a becomes X:\a and \\?\UNC\server\share\a becomes \\server\share\a.
// Kept verbatim: a path of MAX_PATH characters or more, one with a component
// that ends in a dot or a blank (the ordinary form would drop them), and any
// other verbatim form (a volume GUID, say). A path not in verbatim form is
// returned as it is.
std::wstring ordinary_path(std::wstring_view path);

}  // namespace platform
