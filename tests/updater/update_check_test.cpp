// The whole pass against a real HTTPS server, with the boxes answered by
// script: what the user is shown and what the browser is asked to open.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include "current_directory.h"
#include "environment_variable.h"
#include "eventually.h"
#include "https_test_server.h"
#include "platform.h"
#include "update_check.h"

namespace {

using test_support::CurrentDirectory;
using test_support::EnvironmentVariable;
using test_support::HttpsTestServer;
using test_support::TempFolder;
using test_support::TestCertificates;

// The base handed to every pass; expected download addresses start with it followed by the
// version, percent-encoded.
const std::string download_base = "https://downloads.test/tovrin/releases/download/";

// What the user saw and what the browser was asked to open.
struct Seen {
    // Each version passed to the question, in call order.
    std::vector<std::string> questions;
    // Each error box description, in call order.
    std::vector<std::string> errors;
    // Each address given to the browser, in call order.
    std::vector<std::string> opened;
};

// What the pass tests share: a test folder as working directory, a real
// HTTPS server with a test CA, and scripted answers to the boxes that record
// what the user would have seen.
class PassTest : public ::testing::Test {
protected:
    // Boxes answered by script: the question gets `answer`.
    updater::Facilities scripted(bool answer)
    {
        // Each lambda captures this, so the Facilities must not be used after the fixture is gone;
        // answer is captured by value.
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

    // Builds a fresh client that trusts only the test CA and returns check_for_update's own exit
    // status.
    int run_pass(const std::string& page_path, const updater::Facilities& facilities)
    {
        updater::HttpsClient client(certificates.ca());
        return updater::check_for_update(
            client, {.version_page = server.address(page_path), .download_base = download_base}, facilities);
    }

    // A relative name, so it lands in the working directory that in_folder set.
    void write_version_file(std::string_view bytes) { folder.write("version.txt", bytes); }

    // Members are built in declaration order: the folder before the directory change, the
    // certificates before the server that needs them. They are destroyed in reverse order, so the
    // server stops first.
    TempFolder folder;
    CurrentDirectory in_folder{folder.path()};
    // version.txt is read in the locale's character set; pin it.
    EnvironmentVariable locale{"LC_ALL", "C.UTF-8"};
    TestCertificates certificates{folder.path() / "pki"};
    // The default localhost certificate on a free port.
    HttpsTestServer server{certificates, folder.path() / "routes"};
    Seen seen;
};

// Whether this process holds `path` open right now.
bool holds_open(const std::filesystem::path& path)
{
    // Each /proc/self/fd entry is a link to the file held open. A failed read_symlink yields an
    // empty path, which matches nothing. The comparison is textual, so path must be written the
    // way the kernel shows it.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (std::filesystem::read_symlink(entry.path(), error) == path)
            return true;
    }
    return false;
}

// The version goes into the attribute unescaped, so cases pass raw bytes or character references
// such as "&#10;".
std::string meta_page(std::string_view version)
{
    return "<!DOCTYPE html><html><head><title>Tovrin</title>\n<meta name=\"current-version\" content=\"" +
           std::string(version) + "\"></head><body>Tovrin</body></html>\n";
}

std::string page_with(std::string_view head)
{
    return "<html><head>" + std::string(head) + "</head><body><p>Tovrin</p></body></html>";
}

struct Case {
    std::string name;
    std::string body;
    // Written right after the protocol name: "404" alone is allowed.
    std::string status = "200 OK";  // the rest of the status line
    std::string headers = "Content-Type: text/html; charset=utf-8";
    // "1.1" differs from the versions most cases announce, so a question is expected unless the
    // case says otherwise.
    std::optional<std::string> version_file = "1.1";  // nothing: there is none
    bool answer = true;                               // to the question
    std::string page_path = "/tovrin/";
    // Expected; {page} and {server} stand for the addresses.
    std::optional<std::string> question{};
    std::optional<std::string> opened{};
    // Compared after expand, as the whole and only error.
    std::optional<std::string> error{};           // exactly
    // The only error must contain this and be one line.
    std::optional<std::string> error_mentions{};  // a part of it
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

std::string expand(std::string text, const std::string& page, const std::string& server)
{
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"{page}", page}, {"{server}", server}})
        for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
            text.replace(at, key.size(), value);
    return text;
}

// A case with no question, opened address or error expects nothing of that kind. "1.2&#10;" in the
// page decodes to "1.2\n", which matches a file of "1.2\r\n" or "1.2\r" only if the file is read
// as text with its line end turned into "\n". The byte rows compare the page decoded by its
// charset with the file read as UTF-8.
const Case cases[] = {
    // Comparison, question and download address.
    {.name = "equal_versions_show_nothing", .body = meta_page("1.2"), .version_file = "1.2"},
    {.name = "yes_opens_the_download", .body = meta_page("2.0"), .question = "2.0",
     .opened = download_base + "Tovrin2.0/TovrinSetup2.0.exe"},
    {.name = "no_opens_nothing", .body = meta_page("2.0"), .answer = false, .question = "2.0"},
    {.name = "older_announced_version_still_asks", .body = meta_page("1.0"), .answer = false, .question = "1.0"},
    {.name = "blank_in_version_kept_in_question_encoded_for_browser", .body = meta_page("2.0 beta"),
     .question = "2.0 beta", .opened = download_base + "Tovrin2.0%20beta/TovrinSetup2.0%20beta.exe"},
    {.name = "empty_content_equals_empty_file", .body = meta_page(""), .version_file = ""},
    {.name = "empty_content_against_a_file", .body = meta_page(""), .question = "",
     .opened = download_base + "Tovrin/TovrinSetup.exe"},
    // version.txt read as text.
    {.name = "file_with_crlf_differs", .body = meta_page("1.2"), .version_file = "1.2\r\n", .answer = false,
     .question = "1.2"},
    {.name = "file_crlf_reads_as_lf", .body = meta_page("1.2&#10;"), .version_file = "1.2\r\n"},
    {.name = "file_lone_cr_reads_as_lf", .body = meta_page("1.2&#10;"), .version_file = "1.2\r"},
    {.name = "file_bom_is_kept_and_differs", .body = meta_page("1.2"), .version_file = "\xEF\xBB\xBF" "1.2",
     .answer = false, .question = "1.2"},
    {.name = "file_bom_is_kept_and_matches", .body = meta_page("\xEF\xBB\xBF" "1.2"),
     .version_file = "\xEF\xBB\xBF" "1.2"},
    {.name = "file_byte_not_in_charset", .body = meta_page("1.2"), .version_file = "1.\xFF",
     .error_mentions = "version.txt"},
    {.name = "file_missing", .body = meta_page("1.2"), .version_file = std::nullopt,
     .error_mentions = "version.txt"},
    // Status.
    {.name = "status_404", .body = "gone", .status = "404 Not Found", .version_file = std::nullopt,
     .error = "404 Client Error: Not Found for url: {page}"},
    {.name = "status_503", .body = "busy", .status = "503 Service Unavailable", .version_file = std::nullopt,
     .error = "503 Server Error: Service Unavailable for url: {page}"},
    {.name = "status_without_phrase_gets_the_standard_one", .body = "", .status = "404",
     .version_file = std::nullopt, .error = "404 Client Error: Not Found for url: {page}"},
    {.name = "status_phrase_as_sent", .body = "", .status = "599 Odd Trouble", .version_file = std::nullopt,
     .error = "599 Server Error: Odd Trouble for url: {page}"},
    {.name = "status_600_accepted", .body = meta_page("2.0"), .status = "600 Beyond", .answer = false,
     .question = "2.0"},
    {.name = "status_399_accepted", .body = meta_page("2.0"), .status = "399 Below", .answer = false,
     .question = "2.0"},
    // Redirects.
    {.name = "thirty_redirects_followed", .body = meta_page("2.0"), .answer = false,
     .page_path = "/hops/30/tovrin/", .question = "2.0"},
    {.name = "thirty_one_redirects_fail", .body = meta_page("2.0"), .page_path = "/hops/31/tovrin/",
     .error = "Exceeded 30 redirects."},
    {.name = "error_names_the_final_address", .body = meta_page("2.0"), .page_path = "/hops/2/missing",
     .error = "404 Client Error: Not Found for url: {server}/missing"},
    // A page too large to be a version page.
    {.name = "endless_page_ends_at_the_bound", .body = "<a b b b b b b b ",
     .headers = "Content-Type: text/html; charset=utf-8\nTest-Body: endless", .version_file = std::nullopt,
     .error = "cannot get {page}: the page is larger than 64 MiB"},
    {.name = "endless_page_after_redirects_ends_at_the_bound", .body = "<meta name=\"current-version\" b b b ",
     .headers = "Content-Type: text/html; charset=utf-8\nTest-Body: endless", .version_file = std::nullopt,
     .page_path = "/hops/2/tovrin/", .error = "cannot get {page}: the page is larger than 64 MiB"},
    {.name = "page_announced_larger_than_the_bound_is_refused_at_once", .body = meta_page("2.0"),
     .headers = "Content-Type: text/html\nContent-Length: 67108865", .version_file = std::nullopt,
     .error = "cannot get {page}: the page is larger than 64 MiB"},
    // Charsets of the body.
    {.name = "charset_windows_1252", .body = meta_page("2.0\x80"),
     .headers = "Content-Type: text/html; charset=windows-1252", .answer = false, .question = "2.0\xE2\x82\xAC"},
    {.name = "charset_quoted_in_other_case", .body = meta_page("2.0\xB1"),
     .headers = "Content-Type: text/html; Charset=\"ISO-8859-2\"", .answer = false, .question = "2.0\xC4\x85"},
    {.name = "text_without_charset_is_latin_1", .body = meta_page("2.0\xE9"), .headers = "Content-Type: text/html",
     .answer = false, .question = "2.0\xC3\xA9"},
    {.name = "undecodable_byte_becomes_replacement", .body = meta_page("2.0\xFF"), .answer = false,
     .question = "2.0\xEF\xBF\xBD"},
    {.name = "other_type_without_charset_is_utf_8", .body = meta_page("2.0\xC3\xA9"),
     .headers = "Content-Type: application/xhtml+xml", .answer = false, .question = "2.0\xC3\xA9"},
    {.name = "unknown_charset_is_utf_8", .body = meta_page("2.0\xC3\xA9"),
     .headers = "Content-Type: text/html; charset=x-no-such-charset", .answer = false, .question = "2.0\xC3\xA9"},
    {.name = "no_content_type_is_utf_8", .body = meta_page("2.0\xC3\xA9"), .headers = "", .answer = false,
     .question = "2.0\xC3\xA9"},
    // The meta element.
    {.name = "meta_in_capitals", .body = page_with("<META NAME=\"current-version\" CONTENT=\"2.1\">"),
     .answer = false, .question = "2.1"},
    {.name = "meta_first_of_two",
     .body = page_with("<meta name=\"current-version\" content=\"2.1\"><meta name=\"current-version\" content=\"2.2\">"),
     .answer = false, .question = "2.1"},
    {.name = "meta_other_tags_do_not_count",
     .body = page_with("<link name=\"current-version\" content=\"9\"><meta name=\"current-version\" content=\"2.1\">"),
     .answer = false, .question = "2.1"},
    {.name = "meta_anywhere_in_the_document",
     .body = "<html><body><div><meta content='2.3' name='current-version'></div></body></html>", .answer = false,
     .question = "2.3"},
    {.name = "meta_character_reference", .body = meta_page("&#49;.3"), .answer = false, .question = "1.3"},
    {.name = "meta_later_duplicate_attribute_counts",
     .body = page_with("<meta name=\"current-version\" content=\"2.1\" content=\"2.2\">"), .answer = false,
     .question = "2.2"},
    {.name = "meta_content_without_value_is_empty", .body = page_with("<meta name=\"current-version\" content>"),
     .answer = false, .question = ""},
    {.name = "meta_name_in_other_case_does_not_match",
     .body = page_with("<meta name=\"Current-Version\" content=\"2.1\">"), .version_file = std::nullopt,
     .error_mentions = "current-version"},
    {.name = "meta_name_with_blank_does_not_match",
     .body = page_with("<meta name=\"current-version \" content=\"2.1\">"), .version_file = std::nullopt,
     .error_mentions = "current-version"},
    {.name = "meta_missing", .body = page_with("<title>x</title>"), .version_file = std::nullopt,
     .error_mentions = "current-version"},
    {.name = "meta_without_content", .body = page_with("<meta name=\"current-version\">"),
     .version_file = std::nullopt, .error_mentions = "content"},
};

class PassCases : public PassTest, public ::testing::WithParamInterface<Case> {};

// Every case gets both routes, whichever page_path it fetches.
TEST_P(PassCases, ShowsAndOpensWhatItShould)
{
    const Case& c = GetParam();
    server.route("/tovrin/", c.status, c.headers, c.body);
    server.route("/missing", "404 Not Found", "", "");
    // Without a value no file is written, as the missing-file and error rows need.
    if (c.version_file)
        write_version_file(*c.version_file);

    // The status is 0 even when an error box was shown; failures reach the user only through the
    // box.
    EXPECT_EQ(run_pass(c.page_path, scripted(c.answer)), 0);

    const auto page = server.address(c.page_path);
    // The address for an empty path: scheme, host and port without a trailing slash.
    const auto base = server.address("");
    EXPECT_EQ(seen.questions, c.question ? std::vector{*c.question} : std::vector<std::string>{});
    EXPECT_EQ(seen.opened, c.opened ? std::vector{*c.opened} : std::vector<std::string>{});
    if (c.error) {
        EXPECT_EQ(seen.errors, std::vector{expand(*c.error, page, base)});
    } else if (c.error_mentions) {
        // ASSERT stops the test before errors[0] would be read from an empty vector.
        ASSERT_EQ(seen.errors.size(), 1u);
        EXPECT_NE(seen.errors[0].find(*c.error_mentions), std::string::npos) << seen.errors[0];
        // An error description must be a single line.
        EXPECT_EQ(seen.errors[0].find('\n'), std::string::npos) << "one line: " << seen.errors[0];
    } else {
        EXPECT_EQ(seen.errors, std::vector<std::string>{});
    }
}

// The case name becomes the test name, so each must be unique and made only of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Pass, PassCases, ::testing::ValuesIn(cases),
                         [](const auto& info) { return info.param.name; });

// Certificates that must not be trusted, and a host that does not answer.
struct ConnectionCase {
    std::string name;
    test_support::ServerCertificate certificate;
    // A part of the text that the single error must contain.
    std::string mentions;
};

void PrintTo(const ConnectionCase& c, std::ostream* out) { *out << c.name; }

class ConnectionFailures : public PassTest, public ::testing::WithParamInterface<ConnectionCase> {};

TEST_P(ConnectionFailures, EndInTheErrorBoxNamingTheAddress)
{
    const auto& c = GetParam();
    // Shares the routes folder with server, so the valid page written next is served by untrusted
    // as well and only its certificate can make the pass fail.
    test_support::HttpsTestServer untrusted(certificates, folder.path() / "routes", c.certificate);
    server.page("/tovrin/", "text/html", meta_page("2.0"));
    write_version_file("1.1");
    updater::HttpsClient client(certificates.ca());
    const std::string page = untrusted.address("/tovrin/");

    // Built positionally: the page address first, then download_base.
    EXPECT_EQ(updater::check_for_update(client, {page, download_base}, scripted(true)), 0);

    ASSERT_EQ(seen.errors.size(), 1u);
    EXPECT_NE(seen.errors[0].find(page), std::string::npos) << seen.errors[0];
    EXPECT_NE(seen.errors[0].find(c.mentions), std::string::npos) << seen.errors[0];
    // A failed connection must end the pass before any question.
    EXPECT_TRUE(seen.questions.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Pass, ConnectionFailures,
    ::testing::Values(ConnectionCase{"unknown_ca", test_support::ServerCertificate::unknown_ca, "certificate"},
                      ConnectionCase{"wrong_host_name", test_support::ServerCertificate::wrong_host, "host"}),
    [](const auto& info) { return info.param.name; });

// A redirect away from HTTPS would fetch the page from a peer whose
// certificate nobody checked.
TEST_F(PassTest, RedirectToPlainHttpIsNotFollowed)
{
    test_support::HttpsTestServer plain(certificates, folder.path() / "plain-routes",
                                        test_support::ServerCertificate::none);
    plain.page("/tovrin/", "text/html", meta_page("2.0"));
    // A redirect from the trusted server to the plain one; the pass must stop and name the address
    // it first asked for.
    server.route("/tovrin/", "302 Found", "Location: " + plain.address("/tovrin/"), "");
    write_version_file("1.1");

    EXPECT_EQ(run_pass("/tovrin/", scripted(true)), 0);

    EXPECT_TRUE(seen.questions.empty());
    EXPECT_TRUE(seen.opened.empty());
    ASSERT_EQ(seen.errors.size(), 1u);
    EXPECT_NE(seen.errors[0].find(server.address("/tovrin/")), std::string::npos) << seen.errors[0];
}

// A port on which nothing listens: bound, never listened on, then released.
int closed_port()
{
    // Binding to port 0 on loopback lets the kernel pick a free port, getsockname reads it back,
    // and closing without listen releases it, so connecting there is refused.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

TEST_F(PassTest, NoConnectionEndsInTheErrorBoxNamingTheAddress)
{
    write_version_file("1.1");
    updater::HttpsClient client(certificates.ca());
    // Nothing listens on this port, so the pass fails before any TLS exchange.
    const std::string page = "https://localhost:" + std::to_string(closed_port()) + "/tovrin/";

    EXPECT_EQ(updater::check_for_update(client, {page, download_base}, scripted(true)), 0);

    ASSERT_EQ(seen.errors.size(), 1u);
    EXPECT_NE(seen.errors[0].find(page), std::string::npos) << seen.errors[0];
}

// The bound is on the bytes received, whatever they hold: a page of just
// that size is read to its end, one byte more is not.
TEST_F(PassTest, PageOfTheLargestSizeIsReadAndOneByteMoreIsNot)
{
    // Exactly largest_body bytes, with the meta element at the very end, so the question appears
    // only if the whole body was read.
    const std::string meta = "<meta name=\"current-version\" content=\"2.0\">";
    std::string page(updater::largest_body - meta.size(), '\n');
    page += meta;
    const std::string headers = "Content-Type: text/html; charset=utf-8\nTest-Body: chunked";
    server.route("/tovrin/", "200 OK", headers, page);
    // Adds one byte to the front: largest_body + 1 bytes, which must be refused.
    page.insert(0, 1, '\n');
    server.route("/larger/", "200 OK", headers, page);
    write_version_file("1.1");

    EXPECT_EQ(run_pass("/tovrin/", scripted(false)), 0);
    EXPECT_EQ(run_pass("/larger/", scripted(false)), 0);

    // Only the first pass asks; answering no leaves nothing opened.
    EXPECT_EQ(seen.questions, std::vector<std::string>{"2.0"});
    EXPECT_EQ(seen.errors,
              std::vector<std::string>{"cannot get " + server.address("/larger/") + ": the page is larger than 64 MiB"});
}

TEST_F(PassTest, VersionFileIsHeldOpenWhileAskingAndClosedAfter)
{
    server.page("/tovrin/", "text/html", meta_page("2.0"));
    const auto version_file = folder.write("version.txt", "1.1");
    bool open_while_asking = false;
    bool open_while_opening = false;
    auto facilities = scripted(true);
    // Replaces the scripted question with one that checks, while it is being asked, whether the
    // file is still open.
    facilities.ask_update_question = [&](const std::string&) {
        open_while_asking = holds_open(version_file);
        return true;
    };
    facilities.open_in_browser = [&](const std::string&) { open_while_opening = holds_open(version_file); };

    EXPECT_EQ(run_pass("/tovrin/", facilities), 0);

    EXPECT_TRUE(open_while_asking);
    EXPECT_TRUE(open_while_opening);
    // Checked after the pass has returned.
    EXPECT_FALSE(holds_open(version_file));
}

// The browser outlives the checker; it must not inherit the connection to
// the version page's server, nor any other socket of the checker's.
TEST_F(PassTest, BrowserInheritsNoSocketOfTheChecker)
{
    server.page("/tovrin/", "text/html", meta_page("2.0"));
    write_version_file("1.1");
    // Lists the link target of each descriptor the opener holds, written to a temporary file and
    // renamed so that a reader never sees half of it.
    const auto opener = folder.write("bin/xdg-open", "#!/bin/sh\n"
                                                     "for fd in /proc/$$/fd/*; do readlink \"$fd\"; done > \"$0.tmp\"\n"
                                                     "mv \"$0.tmp\" \"$0.fds\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // The bin folder comes first, so a lookup of xdg-open through PATH finds this script.
    const test_support::EnvironmentVariable path("PATH", (folder.path() / "bin").string() + ":/usr/bin:/bin");
    auto facilities = scripted(true);
    // The platform's real opener is used instead of the scripted one, so descriptor inheritance is
    // tested for real.
    facilities.open_in_browser = [](const std::string& address) { platform::open_in_browser(address); };

    EXPECT_EQ(run_pass("/tovrin/", facilities), 0);

    const auto record = folder.path() / "bin/xdg-open.fds";
    // Fails at once when no record appears, before the file is opened for reading.
    ASSERT_TRUE(test_support::appears(record)) << "the opener was not started";
    std::ifstream in(record);
    std::vector<std::string> sockets;
    // Sockets appear in /proc as "socket:[inode]".
    for (std::string target; std::getline(in, target);)
        if (target.starts_with("socket:"))
            sockets.push_back(target);
    EXPECT_EQ(sockets, std::vector<std::string>{});
}

TEST_F(PassTest, FailingQuestionIsCaughtAndTheFileClosedBeforeTheErrorBox)
{
    server.page("/tovrin/", "text/html", meta_page("2.0"));
    const auto version_file = folder.write("version.txt", "1.1");
    std::optional<bool> open_during_error_box;
    auto facilities = scripted(true);
    // Thrown from inside the question, which the pass must catch and turn into an error box.
    facilities.ask_update_question = [](const std::string&) -> bool {
        throw std::runtime_error("the question box cannot be shown");
    };
    // Records the description and whether version.txt was still open while the box was shown.
    facilities.show_error_box = [&](const std::string& description) {
        seen.errors.push_back(description);
        open_during_error_box = holds_open(version_file);
    };

    EXPECT_EQ(run_pass("/tovrin/", facilities), 0);

    // The exception's message becomes the text of the box, unchanged.
    EXPECT_EQ(seen.errors, std::vector<std::string>{"the question box cannot be shown"});
    // false, not empty: the box was shown, and by then the file had been closed.
    EXPECT_EQ(open_during_error_box, std::optional<bool>(false));
    // The question failed, so nothing may be opened.
    EXPECT_TRUE(seen.opened.empty());
}

TEST_F(PassTest, FailingErrorBoxEndsWithStatusOne)
{
    // No version file is written; the 404 alone leads to the error box, which then throws.
    server.route("/tovrin/", "404 Not Found", "", "");
    auto facilities = scripted(true);
    facilities.show_error_box = [](const std::string&) { throw std::runtime_error("no display"); };

    // A failure of the error box itself is the only case here that changes the exit status.
    EXPECT_EQ(run_pass("/tovrin/", facilities), 1);
}

TEST_F(PassTest, VersionFileIsLookedForInTheWorkingDirectory)
{
    server.page("/tovrin/", "text/html", meta_page("2.0"));
    folder.write("version.txt", "1.1");
    std::filesystem::create_directory(folder.path() / "elsewhere");
    folder.write("elsewhere/version.txt", "2.0");
    // "elsewhere/version.txt" holds "2.0", equal to the page; reading the outer "1.1" instead
    // would bring a question.
    const test_support::CurrentDirectory in_elsewhere(folder.path() / "elsewhere");

    EXPECT_EQ(run_pass("/tovrin/", scripted(true)), 0);

    EXPECT_TRUE(seen.questions.empty());
    EXPECT_TRUE(seen.errors.empty());
}

}  // namespace
