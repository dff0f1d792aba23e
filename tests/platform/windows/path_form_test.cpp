// The ordinary form of the verbatim paths that the system gives for a file.
#include <gtest/gtest.h>
#include <string>

#include "windows/helpers/path_form.h"
#include "windows/helpers/wide_text.h"
#include "windows/helpers/windows_api.h"

namespace {

// A drive path of exactly `length` characters, ending in a file name.
std::wstring drive_path_of_length(std::size_t length)
{
    std::wstring path = L"C:\\";
    path += std::wstring(length - path.size() - 4, L'a');
    return path + L".exe";
}

TEST(OrdinaryPath, DropsTheVerbatimPrefixWhereTheOrdinaryFormNamesTheSameFile)
{
    struct Case {
        std::wstring verbatim;
        std::wstring ordinary;
    };
    const std::wstring just_fits = drive_path_of_length(MAX_PATH - 1);
    const std::wstring too_long = drive_path_of_length(MAX_PATH);
    const Case cases[] = {
        {L"\\\\?\\C:\\Program Files\\Tovrin\\Tovrin.exe", L"C:\\Program Files\\Tovrin\\Tovrin.exe"},
        {L"\\\\?\\z:\\a.b\\c d\\Tovrin.exe", L"z:\\a.b\\c d\\Tovrin.exe"},
        {L"\\\\?\\C:\\\u4E2D \U0001F600\\Tovrin.exe", L"C:\\\u4E2D \U0001F600\\Tovrin.exe"},
        {L"\\\\?\\UNC\\server\\share\\Tovrin\\Tovrin.exe", L"\\\\server\\share\\Tovrin\\Tovrin.exe"},
        // Under MAX_PATH the ordinary form works everywhere; from there on
        // only where long paths are enabled.
        {L"\\\\?\\" + just_fits, just_fits},
        {L"\\\\?\\" + too_long, L"\\\\?\\" + too_long},
        {L"\\\\?\\UNC\\server\\share\\" + std::wstring(MAX_PATH, L'a'),
         L"\\\\?\\UNC\\server\\share\\" + std::wstring(MAX_PATH, L'a')},
        // The ordinary form would lose a trailing dot or blank.
        {L"\\\\?\\C:\\folder.\\Tovrin.exe", L"\\\\?\\C:\\folder.\\Tovrin.exe"},
        {L"\\\\?\\C:\\folder \\Tovrin.exe", L"\\\\?\\C:\\folder \\Tovrin.exe"},
        {L"\\\\?\\UNC\\server\\share\\Tovrin.", L"\\\\?\\UNC\\server\\share\\Tovrin."},
        // No ordinary form, or already ordinary.
        {L"\\\\?\\Volume{0c1e2f3a-0000-0000-0000-100000000000}\\Tovrin.exe",
         L"\\\\?\\Volume{0c1e2f3a-0000-0000-0000-100000000000}\\Tovrin.exe"},
        {L"\\\\?\\C:", L"\\\\?\\C:"},
        {L"C:\\Tovrin\\Tovrin.exe", L"C:\\Tovrin\\Tovrin.exe"},
        {L"\\\\server\\share\\Tovrin.exe", L"\\\\server\\share\\Tovrin.exe"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::ordinary_path(c.verbatim), c.ordinary) << platform::to_utf8(c.verbatim);
}

}  // namespace
