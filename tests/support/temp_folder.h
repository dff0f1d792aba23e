// A fresh folder for one test, removed with all it holds at the end.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test_support {

class TempFolder {
public:
    // Named after the running test, the `label`, the process and a number
    // of its own, so that no two folders of tests run one after another or
    // side by side are ever the same.
    explicit TempFolder(std::string_view label = {});
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes `bytes` to the file `name` inside the folder, making the folders
    // on its way; gives its path.
    std::filesystem::path write(const std::string& name, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

}  // namespace test_support
