/*
 * Runs the Python test server as a child process, either with one of the certificate pairs made by
 * the PKI script or in plain HTTP. Each answer is written as a file into the routes folder that is
 * handed to the server. The constructor blocks on the server's first output line, which is taken
 * as the listening port, and address builds URLs from that port and the scheme.
 */
#include "https_test_server.h"

#include <stdexcept>

#include "files.h"

namespace test_support {

TestCertificates::TestCertificates(const std::filesystem::path& where) : folder(where)
{
    std::filesystem::create_directories(folder);
    // A nonzero exit status from the script, including one from a bash that cannot start, ends in
    // the exception.
    if (run_to_end({"bash", TOVRIN_TEST_SUPPORT_DIR "/make_test_pki.sh", folder.string()}) != 0)
        throw std::runtime_error("cannot make the test certificates");
}

HttpsTestServer::HttpsTestServer(const TestCertificates& certificates, const std::filesystem::path& routes,
                                 ServerCertificate certificate, int port)
    : routes_(routes), scheme_(certificate == ServerCertificate::none ? "http" : "https")
{
    std::filesystem::create_directories(routes_);
    std::vector<std::string> argv = {TOVRIN_TEST_PYTHON, TOVRIN_TEST_SUPPORT_DIR "/https_server.py", "--routes",
                                     routes_.string(), "--port", std::to_string(port)};
    if (certificate == ServerCertificate::none) {
        argv.push_back("--plain");
    } else {
        // none was handled above, so every value that is not localhost or wrong_host means
        // unknown_ca here.
        const char* name = certificate == ServerCertificate::localhost    ? "localhost"
                           : certificate == ServerCertificate::wrong_host ? "wrong-host"
                                                                          : "unknown-ca-localhost";
        const auto base = certificates.folder / name;
        argv.insert(argv.end(), {"--cert", base.string() + ".pem", "--key", base.string() + ".key"});
    }
    process_ = std::make_unique<ChildProcess>(argv, ChildOptions{.output = Stream::read_by_test()});
    // Blocks until the first line; an empty line means the server ended or closed its output
    // before printing a port.
    const std::string line = process_->read_line();
    if (line.empty())
        throw std::runtime_error("the test HTTPS server did not start");
    // stoi throws when the line is not a number, so the object is never built with a port it did
    // not get.
    port_ = std::stoi(line);
}

std::string HttpsTestServer::address(std::string_view path) const
{
    return scheme_ + "://localhost:" + std::to_string(port_) + std::string(path);
}

void HttpsTestServer::route(std::string_view path, std::string_view status_line_rest, std::string_view headers,
                            std::string_view body) const
{
    // Flattens the path into one file name: "/tovrin/" becomes "~tovrin~".
    std::string file_name(path);
    for (char& c : file_name)
        if (c == '/')
            c = '~';
    // Layout: status rest, header lines, blank line, body. route("/x", "404", "", "") writes
    // "404\n\n"; headers "A: b" give "200 OK\nA: b\n\n" followed by the body.
    std::string content(status_line_rest);
    content += "\n";
    content += headers;
    if (!headers.empty() && !headers.ends_with('\n'))
        content += "\n";
    content += "\n";
    content += body;
    write_file(routes_ / file_name, content);
}

void HttpsTestServer::page(std::string_view path, std::string_view content_type, std::string_view body) const
{
    route(path, "200 OK", "Content-Type: " + std::string(content_type), body);
}

}  // namespace test_support
