#include "windows/helpers/path_form.h"

#include "windows/helpers/windows_api.h"

namespace platform {
namespace {

constexpr std::wstring_view verbatim_prefix = L"\\\\?\\";
constexpr std::wstring_view verbatim_unc_prefix = L"\\\\?\\UNC\\";

bool is_drive_letter(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

// X:\ and what follows.
bool is_drive_path(std::wstring_view path)
{
    return path.size() >= 3 && is_drive_letter(path[0]) && path[1] == L':' && path[2] == L'\\';
}

// Ordinary paths are normalised by the system: a trailing dot or blank of a
// component is dropped, so such a name is reachable only verbatim.
bool has_component_the_system_would_trim(std::wstring_view path)
{
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t stop = path.find(L'\\', start);
        if (stop == std::wstring_view::npos)
            stop = path.size();
        if (stop > start && (path[stop - 1] == L'.' || path[stop - 1] == L' '))
            return true;
        start = stop + 1;
    }
    return false;
}

// Beyond MAX_PATH an ordinary path works only where the system has long
// paths enabled; the verbatim form works everywhere, so it is kept.
bool fits_ordinary_form(std::wstring_view path)
{
    return path.size() < MAX_PATH && !has_component_the_system_would_trim(path);
}

}  // namespace

std::wstring ordinary_path(std::wstring_view path)
{
    std::wstring ordinary;
    if (path.starts_with(verbatim_unc_prefix))
        ordinary = L"\\\\" + std::wstring(path.substr(verbatim_unc_prefix.size()));
    else if (path.starts_with(verbatim_prefix) && is_drive_path(path.substr(verbatim_prefix.size())))
        ordinary = path.substr(verbatim_prefix.size());
    else
        return std::wstring(path);
    return fits_ordinary_form(ordinary) ? ordinary : std::wstring(path);
}

}  // namespace platform
