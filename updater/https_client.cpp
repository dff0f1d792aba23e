#include "https_client.h"

#include <algorithm>
#include <bit>
#include <curl/curl.h>
#include <stdexcept>

#include "platform.h"
#include "status_phrase.h"
#include "utf8_path.h"

namespace updater {
namespace {

constexpr long maximum_redirects = 30;

// libcurl's global state, set up once and left in place until exit.
void initialise_curl()
{
    struct Library {
        Library()
        {
            if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
                throw std::runtime_error("the HTTPS client cannot be set up");
        }
        ~Library() { curl_global_cleanup(); }
    };
    static const Library library;
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

// Collects the body and the status line of the latest answer (each
// redirect's answer replaces the previous one's).
struct Reception {
    std::string body;
    std::string status_line;
};

// Refuses what would take the body past its bound, which ends the transfer
// with CURLE_WRITE_ERROR. The body grows in powers of two up to the bound,
// so that no growth copies more than half of it.
std::size_t collect_body(char* data, std::size_t size, std::size_t count, void* reception)
{
    auto& body = static_cast<Reception*>(reception)->body;
    const std::size_t length = size * count;
    if (length > largest_body - body.size())
        return CURL_WRITEFUNC_ERROR;
    if (body.capacity() - body.size() < length)
        body.reserve(std::bit_ceil(body.size() + length));
    body.append(data, length);
    return length;
}

std::size_t collect_status_line(char* data, std::size_t size, std::size_t count, void* reception)
{
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        auto& received = *static_cast<Reception*>(reception);
        received.status_line = std::string(line);
        received.body.clear();
    }
    return size * count;
}

// "HTTP/1.1 404 Not Found\r\n" gives "Not Found"; HTTP/2 sends no phrase.
std::string reason_phrase(std::string_view status_line)
{
    while (!status_line.empty() && (status_line.back() == '\n' || status_line.back() == '\r'))
        status_line.remove_suffix(1);
    const auto after_version = status_line.find(' ');
    if (after_version == std::string_view::npos)
        return {};
    const auto after_code = status_line.find(' ', after_version + 1);
    if (after_code == std::string_view::npos)
        return {};
    return platform::decode_charset_lenient(status_line.substr(after_code + 1), "UTF-8");
}

template <typename Value>
void set_option(CURL* easy, CURLoption option, Value value)
{
    if (curl_easy_setopt(easy, option, value) != CURLE_OK)
        throw std::runtime_error("the HTTPS client cannot be set up");
}

// Only the delivered CA file counts, not a folder of the TLS library's own.
// A library without such folders (Schannel) refuses the option: there is
// nothing to clear then.
void clear_ca_folder(CURL* easy)
{
    const CURLcode code = curl_easy_setopt(easy, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    if (code != CURLE_OK && code != CURLE_NOT_BUILT_IN)
        throw std::runtime_error("the HTTPS client cannot be set up");
}

std::string transfer_failure(CURLcode code, const std::string& address, const char* detail)
{
    if (code == CURLE_TOO_MANY_REDIRECTS)
        return "Exceeded " + std::to_string(maximum_redirects) + " redirects.";
    // Announced too large, or refused by collect_body (the only writer).
    if (code == CURLE_FILESIZE_EXCEEDED || code == CURLE_WRITE_ERROR)
        return "cannot get " + address + ": the page is larger than " + std::to_string(largest_body >> 20) + " MiB";
    std::string description = "cannot get " + address + ": " + curl_easy_strerror(code);
    if (*detail != '\0')
        description += " (" + std::string(detail) + ")";
    // The description is one line, whatever the TLS library put in it.
    std::replace_if(description.begin(), description.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return description;
}

}  // namespace

struct HttpsClient::Handle {
    std::unique_ptr<CURL, EasyDeleter> easy;
};

HttpsClient::HttpsClient(std::filesystem::path ca_file)
    : ca_file_(std::move(ca_file)), handle_(std::make_unique<Handle>())
{
    initialise_curl();
    handle_->easy.reset(curl_easy_init());
    if (!handle_->easy)
        throw std::runtime_error("the HTTPS client cannot be set up");
}

HttpsClient::~HttpsClient() = default;

Response HttpsClient::get(const std::string& address)
{
    // The handle serves this one GET and is cleaned up when it returns, its
    // connection with it: nothing of it stays open into programs started
    // later, such as the browser.
    const std::unique_ptr<CURL, EasyDeleter> used = std::move(handle_->easy);
    if (!used)
        throw std::logic_error("the HTTPS client makes one GET only");
    CURL* easy = used.get();
    Reception reception;
    char detail[CURL_ERROR_SIZE] = "";
    set_option(easy, CURLOPT_URL, address.c_str());
    set_option(easy, CURLOPT_HTTPGET, 1L);
    set_option(easy, CURLOPT_FOLLOWLOCATION, 1L);
    set_option(easy, CURLOPT_MAXREDIRS, maximum_redirects);
    // Every hop must be HTTPS: a redirect to plain HTTP (or anything else)
    // would reach a peer whose certificate nobody checks.
    set_option(easy, CURLOPT_PROTOCOLS_STR, "https");
    set_option(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    set_option(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    set_option(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    const std::string ca_file = utf8_path(ca_file_);
    set_option(easy, CURLOPT_CAINFO, ca_file.c_str());
    clear_ca_folder(easy);
    set_option(easy, CURLOPT_NOSIGNAL, 1L);
    set_option(easy, CURLOPT_ERRORBUFFER, detail);
    // A body announced larger than the bound is refused before it is read.
    set_option(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(largest_body));
    set_option(easy, CURLOPT_WRITEFUNCTION, collect_body);
    set_option(easy, CURLOPT_WRITEDATA, &reception);
    set_option(easy, CURLOPT_HEADERFUNCTION, collect_status_line);
    set_option(easy, CURLOPT_HEADERDATA, &reception);

    const CURLcode code = curl_easy_perform(easy);
    if (code != CURLE_OK)
        throw std::runtime_error(transfer_failure(code, address, detail));

    Response response;
    char* final_address = nullptr;
    char* content_type = nullptr;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
    curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &final_address);
    curl_easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &content_type);
    response.final_address = final_address ? final_address : address;
    if (content_type)
        response.content_type = content_type;
    response.reason = reason_phrase(reception.status_line);
    if (response.reason.empty())
        response.reason = standard_status_phrase(response.status);
    response.body = std::move(reception.body);
    return response;
}

}  // namespace updater
