// The one HTTPS GET of the update checker, with libcurl.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace updater {

// The largest body a GET takes. A version page is a few kB; reading on past
// this would only let a server fill the memory (it may send without end).
inline constexpr std::size_t largest_body = std::size_t{64} << 20;

// The answer to a GET, after redirects.
struct Response {
    long status = 0;
    std::string reason;                       // as sent, or the standard phrase
    std::string final_address;                // after redirects
    std::optional<std::string> content_type;  // of the final answer
    std::string body;                         // bytes as received
};

class HttpsClient {
public:
    // Certificates are verified against the bundle in `ca_file` only.
    explicit HttpsClient(std::filesystem::path ca_file);
    ~HttpsClient();
    HttpsClient(const HttpsClient&) = delete;
    HttpsClient& operator=(const HttpsClient&) = delete;

    // A plain GET without time limits, following at most 30 redirects, all
    // of them to HTTPS addresses. One GET per client: its connection is
    // closed when it returns.
    // Throws Failure with a one-line description naming the address when no
    // answer arrives, or when the final answer's body is (or is announced to
    // be) larger than `largest_body`; any status counts as an answer.
    Response get(const std::string& address);

private:
    struct Handle;
    std::filesystem::path ca_file_;
    std::unique_ptr<Handle> handle_;
};

}  // namespace updater
