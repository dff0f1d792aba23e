// The real checker program, built with a loopback version page, run from a
// folder laid out like an installation, answered by key presses on Xvfb.
#include <arpa/inet.h>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "dialog_keys.h"
#include "eventually.h"
#include "https_test_server.h"
#include "private_display.h"
#include "recording_opener.h"

namespace {

using test_support::ChildOptions;
using test_support::ChildProcess;
using test_support::Stream;

// The checker installed in a folder of the test's own and started from there.
class InstalledChecker : public ::testing::Test {
protected:
    InstalledChecker()
    {
        const auto installed = folder.path() / "TovrinUpdatingSystem";
        std::filesystem::create_directories(installed);
        std::filesystem::copy_file(TOVRIN_TEST_PROGRAM, installed / "TovrinUpdatingSystem");
        std::filesystem::copy_file(certificates.ca(), installed / "cacert.pem");
        folder.write("TovrinUpdatingSystem/version.txt", "1.1");
    }

    // `launcher`: words that run the program, given as the last one.
    std::unique_ptr<ChildProcess> start(ChildOptions options = {}, std::vector<std::string> launcher = {})
    {
        if (options.working_directory.empty())
            options.working_directory = folder.path() / "TovrinUpdatingSystem";
        options.environment.emplace("PATH", opener.bin().string() + ":/usr/bin:/bin");
        launcher.push_back((folder.path() / "TovrinUpdatingSystem/TovrinUpdatingSystem").string());
        return std::make_unique<ChildProcess>(launcher, options);
    }

    test_support::PrivateDisplay display;
    test_support::DisplayInUse display_in_use{display};  // by the checker, xdotool and the describing wish
    test_support::TempFolder folder;
    test_support::TestCertificates certificates{folder.path() / "pki"};
    test_support::RecordingOpener opener{folder};
};

// With its version page served on loopback.
class Program : public InstalledChecker {
protected:
    test_support::HttpsTestServer server{certificates, folder.path() / "routes",
                                         test_support::ServerCertificate::localhost, TOVRIN_TEST_PORT};
};

// The error box as describe_message_box sees it.
std::string error_box(const std::string& details)
{
    return "title: Error\n"
           "icon: ::tk::icons::error\n"
           "buttons: ok\n"
           "root: withdrawn\n"
           "message: Something went wrong while checking the updates. \n"
           " Details: " + details + "\n";
}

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

    EXPECT_EQ(person->wait(), 0);
    EXPECT_EQ(checker->wait(), 0);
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
              error_box("503 Server Error: Service Unavailable for url: " + server.address("/tovrin/")));
    auto person = test_support::press_keys_in_dialog("Error", {"Return"},
                                                     TOVRIN_TEST_OUTPUT_DIR "/error.png");

    EXPECT_EQ(person->wait(), 0);
    EXPECT_EQ(checker->wait(), 0);
}

// A version page is read up to 64 MiB; what is read is held in a small
// multiple of its size, whatever the page holds. The checker's peak memory
// is taken while its box is shown, after the page has been read.
constexpr long long bound = 64ll << 20;
// The program's own memory: its libraries, Tk and the TLS library, and in
// the sanitizer build AddressSanitizer's shadow memory.
#ifdef __SANITIZE_ADDRESS__
constexpr long long program_itself = 80ll << 20;
#else
constexpr long long program_itself = 40ll << 20;
#endif

// The most memory that the running process has held resident so far, in
// bytes: that of the program it runs now, not of what it ran before.
long long peak_memory_so_far(const ChildProcess& process)
{
    std::ifstream status("/proc/" + std::to_string(process.pid()) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stoll(line.substr(6)) * 1024;  // "VmHWM:	  1234 kB"
    }
    throw std::runtime_error("the peak memory of process " + std::to_string(process.pid()) + " is not known");
}

// Started for its peak memory to be measured: AddressSanitizer, in the
// sanitizer build, is told to hold no freed memory back for its checks.
ChildOptions measured()
{
    const char* given = std::getenv("ASAN_OPTIONS");
    return {.environment = {{"ASAN_OPTIONS", std::string(given ? given : "") + ":quarantine_size_mb=0"}}};
}

TEST_F(Program, EndlessPageEndsInTheErrorBoxNamingTheBound)
{
    server.route("/tovrin/", "200 OK", "Content-Type: text/html; charset=utf-8\nTest-Body: endless",
                 "<a b b b b b b b ");
    auto checker = start(measured());
    EXPECT_EQ(test_support::describe_message_box("TovrinUpdatingSystem"),
              error_box("cannot get " + server.address("/tovrin/") + ": the page is larger than 64 MiB"));
    EXPECT_LT(peak_memory_so_far(*checker), bound + program_itself);
    auto person = test_support::press_keys_in_dialog("Error", {"Return"});

    EXPECT_EQ(person->wait(), 0);
    EXPECT_EQ(checker->wait(), 0);
}

// Each attribute of every tag but the meta element's name and content is
// read past: a tag of countless attributes costs no more than its text.
TEST_F(Program, PageOfCountlessAttributesIsHeldInLittleMoreThanItsSize)
{
    constexpr std::size_t attributes = 20'000'000;  // a page of 40 MB
    const struct {
        const char* name;
        std::string opening;
        std::string closing;
    } cases[] = {
        {"in another tag", "<a", "><meta name=\"current-version\" content=\"2.0\">"},
        {"in the meta element", "<meta", " name=\"current-version\" content=\"2.0\">"},
    };
    for (const auto& c : cases) {
        std::string page = c.opening;
        page.reserve(c.opening.size() + 2 * attributes + c.closing.size());
        for (std::size_t i = 0; i < attributes; ++i)
            page += " b";
        page += c.closing;
        server.page("/tovrin/", "text/html; charset=utf-8", page);

        auto checker = start(measured());
        EXPECT_NE(test_support::describe_message_box("TovrinUpdatingSystem").find("(2.0)"), std::string::npos)
            << c.name;
        // At most the page's bytes and its text, each about its size, are held at once.
        EXPECT_LT(peak_memory_so_far(*checker), 2 * static_cast<long long>(page.size()) + program_itself)
            << c.name;
        auto person = test_support::press_keys_in_dialog("Update found", {"Return"});

        EXPECT_EQ(person->wait(), 0) << c.name;
        EXPECT_EQ(checker->wait(), 0) << c.name;
    }
}

TEST_F(Program, EndsWithoutWindow)
{
    server.page("/tovrin/", "text/html; charset=utf-8", announcing_2_0);
    std::filesystem::create_directory(folder.path() / "elsewhere");
    folder.write("elsewhere/version.txt", "2.0");
    const struct {
        const char* name;
        ChildOptions options;
        int status;
    } cases[] = {
        // The question fails to show and so does the error box.
        {"no display", {.environment = {{"DISPLAY", std::nullopt}}}, 1},
        // version.txt is taken from the working directory, where it is equal.
        {"equal in working directory", {.working_directory = folder.path() / "elsewhere"}, 0},
        {"no standard streams",
         {.working_directory = folder.path() / "elsewhere",
          .input = Stream::missing(),
          .output = Stream::missing(),
          .error = Stream::missing()},
         0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(start(c.options)->wait(), c.status) << c.name;
    EXPECT_FALSE(opener.has_recorded());
}

// A version page that accepts the connection and never answers.
class SilentPage {
public:
    explicit SilentPage(int port) : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        const int on = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 4) != 0)
            throw std::runtime_error("cannot listen on port " + std::to_string(port));
    }
    SilentPage(const SilentPage&) = delete;
    SilentPage& operator=(const SilentPage&) = delete;
    ~SilentPage()
    {
        if (connection_ >= 0)
            ::close(connection_);
        ::close(listener_);
    }
    // Waits for a connection (as long as the tests' patience), then holds it open.
    bool accepted()
    {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, static_cast<int>(test_support::patience.count())) != 1)
            return false;
        connection_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        return connection_ >= 0;
    }

private:
    int listener_;
    int connection_ = -1;
};

// An interruption ends the run with exit status 1, as a failure that nothing
// catches does, and not by the signal: while the page is awaited...
TEST_F(InstalledChecker, InterruptedWhileWaitingForThePageEndsWithStatus1)
{
    SilentPage page(TOVRIN_TEST_PORT);
    auto checker = start();
    ASSERT_TRUE(page.accepted());
    ::kill(checker->pid(), SIGINT);
    EXPECT_EQ(checker->wait(), 1);
}

// ...and with a box open.
TEST_F(Program, InterruptedWithTheQuestionOpenEndsWithStatus1)
{
    server.page("/tovrin/", "text/html; charset=utf-8", announcing_2_0);
    auto checker = start();
    ASSERT_NE(test_support::describe_message_box("TovrinUpdatingSystem"), "");
    ::kill(checker->pid(), SIGINT);
    EXPECT_EQ(checker->wait(), 1);
    EXPECT_FALSE(opener.has_recorded());
}

// An interruption that the checker's starter ignores, as a shell does for a
// job in the background, stays ignored: the question is answered as usual.
TEST_F(Program, IgnoredInterruptionStaysIgnored)
{
    server.page("/tovrin/", "text/html; charset=utf-8", announcing_2_0);
    auto checker = start({}, {"/bin/sh", "-c", "trap '' INT; exec \"$0\""});
    ASSERT_NE(test_support::describe_message_box("TovrinUpdatingSystem"), "");
    ::kill(checker->pid(), SIGINT);
    auto person = test_support::press_keys_in_dialog("Update found", {"Escape"});
    EXPECT_EQ(person->wait(), 0);
    EXPECT_EQ(checker->wait(), 0);
}

}  // namespace
