#include "updater/installed_version.h"

#include <stdexcept>

#include "updater/line_feeds.h"

namespace updater {
namespace {
constexpr const char* file_name = "version.txt";
}

platform::File open_version_file()
{
    return platform::File::open_for_reading(file_name);
}

std::string read_installed_version(platform::File& file)
{
    const std::string bytes = file.read_all();
    try {
        return with_line_feeds(platform::decode_ansi(bytes));
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(std::string("cannot read ") + file_name + ": " + failure.what());
    }
}

}  // namespace updater
