/*
 * Names each test's folder after the running test, an optional label, the process id and a
 * per-process count, under the system's temporary directory. The constructor empties and recreates
 * the folder, the destructor removes it, and write adds files inside it.
 */
#include "temp_folder.h"

#include <gtest/gtest.h>

#include "files.h"

#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

namespace test_support {
namespace {

std::string running_test_name()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test, such as in suite set-up, there is no test info.
    if (info == nullptr)
        return "suite";
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // A '/' in a parameterised name would make nested folders, so "P/S.T/0" becomes "P_S.T_0".
    for (char& c : name) {
        if (c == '/')
            c = '_';
    }
    return name;
}

std::filesystem::path fresh_path(std::string_view label)
{
    static int folders_made = 0;
    std::string name = "tovrin-" + running_test_name();
    if (!label.empty())
        name += "-" + std::string(label);
    // For example "tovrin-S.T-data-4321-2" for the second folder made by process 4321.
    name += "-" + std::to_string(getpid()) + "-" + std::to_string(++folders_made);
    return std::filesystem::temp_directory_path() / name;
}

}  // namespace

TempFolder::TempFolder(std::string_view label) : path_(fresh_path(label))
{
    // Clears anything left under the same name before the folder is made afresh.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // The error_code overload reports failures instead of throwing them out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::write(const std::string& name, std::string_view bytes) const
{
    const std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    write_file(file, bytes);
    return file;
}

}  // namespace test_support
