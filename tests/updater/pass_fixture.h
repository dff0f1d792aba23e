// What the pass tests share: a test folder as working directory, a real
// HTTPS server with a test CA, and scripted answers to the boxes that record
// what the user would have seen.
#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "current_directory.h"
#include "environment_variable.h"
#include "https_test_server.h"
#include "updater/update_check.h"

namespace test_support {

inline const std::string download_base = "https://downloads.test/tovrin/releases/download/";

// What the user saw and what the browser was asked to open.
struct Seen {
    std::vector<std::string> questions;
    std::vector<std::string> errors;
    std::vector<std::string> opened;
};

class PassTest : public ::testing::Test {
protected:
    // Boxes answered by script: the question gets `answer`.
    updater::Facilities scripted(bool answer)
    {
        return updater::Facilities{
            .ask_update_question =
                [this, answer](const std::string& version) {
                    seen.questions.push_back(version);
                    return answer;
                },
            .show_error_box = [this](const std::string& description) { seen.errors.push_back(description); },
            .open_in_browser = [this](const std::string& address) { seen.opened.push_back(address); },
        };
    }

    int run_pass(const std::string& page_path, const updater::Facilities& facilities)
    {
        updater::HttpsClient client(certificates.ca());
        return updater::check_for_update(
            client, {.version_page = server.address(page_path), .download_base = download_base}, facilities);
    }

    void write_version_file(std::string_view bytes) { folder.write("version.txt", bytes); }

    TempFolder folder;
    CurrentDirectory in_folder{folder.path()};
    // version.txt is read in the locale's character set; pin it.
    EnvironmentVariable locale{"LC_ALL", "C.UTF-8"};
    TestCertificates certificates{folder.path() / "pki"};
    HttpsTestServer server{certificates, folder.path() / "routes"};
    Seen seen;
};

// Whether this process holds `path` open right now.
inline bool holds_open(const std::filesystem::path& path)
{
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (std::filesystem::read_symlink(entry.path(), error) == path)
            return true;
    }
    return false;
}

}  // namespace test_support
