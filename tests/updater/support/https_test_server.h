// A real HTTPS server on loopback (tests/support/https_server.py) with a
// certificate authority made for the test run.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "child_process.h"
#include "temp_folder.h"

namespace test_support {

// The test certificates (see tests/support/make_test_pki.sh), made in `folder`.
struct TestCertificates {
    explicit TestCertificates(const std::filesystem::path& folder);
    std::filesystem::path folder;
    std::filesystem::path ca() const { return folder / "ca.pem"; }
};

// `none`: plain HTTP, without TLS.
enum class ServerCertificate { localhost, wrong_host, unknown_ca, none };

class HttpsTestServer {
public:
    // Listens on `port`, or on a free one for 0.
    HttpsTestServer(const TestCertificates& certificates, const std::filesystem::path& routes,
                    ServerCertificate certificate = ServerCertificate::localhost, int port = 0);

    int port() const { return port_; }
    // https://localhost:<port><path> (http:// for a plain server)
    std::string address(std::string_view path) const;
    // Answers GET `path` with `status_line_rest` (such as "200 OK" or "404"),
    // the header lines and the body.
    void route(std::string_view path, std::string_view status_line_rest, std::string_view headers,
               std::string_view body) const;
    // A 200 OK answer of type `content_type`.
    void page(std::string_view path, std::string_view content_type, std::string_view body) const;

private:
    std::filesystem::path routes_;
    std::string scheme_;
    std::unique_ptr<ChildProcess> process_;
    int port_ = 0;
};

}  // namespace test_support
