// The real checker program, built with a loopback version page, run from a
// folder laid out like an installation, answered by key presses on Xvfb.
#include <cstdlib>
#include <gtest/gtest.h>

#include "support/dialog_keys.h"
#include "support/https_test_server.h"
#include "support/recording_opener.h"

namespace {

using test_support::ChildProcess;
using test_support::ProcessOptions;

class Program : public ::testing::Test {
protected:
    Program()
    {
        const auto installed = folder.path() / "TovrinUpdatingSystem";
        std::filesystem::create_directories(installed);
        std::filesystem::copy_file(TOVRIN_TEST_PROGRAM, installed / "TovrinUpdatingSystem");
        std::filesystem::copy_file(certificates.ca(), installed / "cacert.pem");
        folder.write("TovrinUpdatingSystem/version.txt", "1.1");
    }

    std::unique_ptr<ChildProcess> start(ProcessOptions options = {})
    {
        if (!options.working_directory)
            options.working_directory = folder.path() / "TovrinUpdatingSystem";
        options.environment.emplace("PATH", opener.bin().string() + ":/usr/bin:/bin");
        return std::make_unique<ChildProcess>(
            std::vector<std::string>{(folder.path() / "TovrinUpdatingSystem/TovrinUpdatingSystem").string()}, options);
    }

    test_support::PrivateDisplay display;
    test_support::TempFolder folder;
    test_support::TestCertificates certificates{folder.path() / "pki"};
    test_support::HttpsTestServer server{certificates, folder.path() / "routes",
                                         test_support::ServerCertificate::localhost, TOVRIN_TEST_PORT};
    test_support::RecordingOpener opener{folder};
};

const std::string announcing_2_0 = "<html><head><meta name=\"current-version\" content=\"2.0\"></head></html>";

// An announced version, and its form in the download address.
struct Announced {
    std::string name;
    std::string version;
    std::string in_address;
};

void PrintTo(const Announced& a, std::ostream* out) { *out << a.name; }

class YesToTheQuestion : public Program, public ::testing::WithParamInterface<Announced> {};

TEST_P(YesToTheQuestion, OpensTheDownloadInTheBrowser)
{
    const Announced& announced = GetParam();
    server.page("/tovrin/", "text/html; charset=utf-8",
                "<html><head><meta name=\"current-version\" content=\"" + announced.version + "\"></head></html>");
    auto checker = start();
    EXPECT_EQ(test_support::describe_message_box("TovrinUpdatingSystem"),
              "title: Update found\n"
              "icon: ::tk::icons::question\n"
              "buttons: yes no\n"
              "root: withdrawn\n"
              "message: Good news, a newer version of tovrin was found! (" + announced.version +
              "). Do you want to update?\n");
    const std::string screenshot = TOVRIN_TEST_OUTPUT_DIR "/update_found_" + announced.name + ".png";
    auto person = test_support::press_keys_in_dialog("Update found", {"Return"}, screenshot);

    EXPECT_EQ(person->wait_for(30), std::optional<int>(0));
    EXPECT_EQ(checker->wait_for(30), std::optional<int>(0));
    const std::string tag = "Tovrin" + announced.in_address;
    EXPECT_EQ(opener.arguments_received(),
              "1|" + server.address("/releases/download/" + tag + "/TovrinSetup" + announced.in_address + ".exe") + "|");
    EXPECT_GT(std::filesystem::file_size(screenshot), 0u);
}

// The browser gets the address percent-encoded from its UTF-8 bytes.
INSTANTIATE_TEST_SUITE_P(Program, YesToTheQuestion,
                         ::testing::Values(Announced{"plain", "2.0", "2.0"},
                                           Announced{"beyond_the_basic_plane", "2.0 \xF0\x9F\x98\x80",
                                                     "2.0%20%F0%9F%98%80"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Program, ErrorBoxIsClosedByItsKeyAndTheRunEndsNormally)
{
    server.route("/tovrin/", "503 Service Unavailable", "", "");
    auto checker = start();
    EXPECT_EQ(test_support::describe_message_box("TovrinUpdatingSystem"),
              "title: Error\n"
              "icon: ::tk::icons::error\n"
              "buttons: ok\n"
              "root: withdrawn\n"
              "message: Something went wrong while checking the updates. \n"
              " Details: 503 Server Error: Service Unavailable for url: " + server.address("/tovrin/") + "\n");
    auto person = test_support::press_keys_in_dialog("Error", {"Return"},
                                                     TOVRIN_TEST_OUTPUT_DIR "/error.png");

    EXPECT_EQ(person->wait_for(30), std::optional<int>(0));
    EXPECT_EQ(checker->wait_for(30), std::optional<int>(0));
}

TEST_F(Program, EndsWithoutWindow)
{
    server.page("/tovrin/", "text/html; charset=utf-8", announcing_2_0);
    std::filesystem::create_directory(folder.path() / "elsewhere");
    folder.write("elsewhere/version.txt", "2.0");
    const struct {
        const char* name;
        ProcessOptions options;
        int status;
    } cases[] = {
        // The question fails to show and so does the error box.
        {"no display", {.environment = {{"DISPLAY", std::nullopt}}}, 1},
        // version.txt is taken from the working directory, where it is equal.
        {"equal in working directory", {.working_directory = folder.path() / "elsewhere"}, 0},
        {"no standard streams",
         {.working_directory = folder.path() / "elsewhere", .without_standard_streams = true}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(start(c.options)->wait_for(30), std::optional<int>(c.status)) << c.name;
    EXPECT_FALSE(opener.was_started());
}

}  // namespace
