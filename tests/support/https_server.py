#!/usr/bin/env python3
"""A small HTTPS server on loopback for the tests (plain HTTP with --plain).

Answers are files in the routes folder: a request for /a/b is answered from
the file "~a~b" (every "/" of the path becomes "~"). Such a file holds the
rest of the status line ("404 Not Found", or "404" for none), header lines,
an empty line and the body, which is sent as it is with a Content-Length
(one that the route gives itself is sent instead, and the connection is then
closed after the body). A header line "Test-Body: chunked", which is not
sent, sends the body in chunks instead; "Test-Body: endless" sends it, in
chunks, again and again until the client goes away (the body must not be
empty then).
A path /hops/N/rest redirects N times (302), the last time to /rest.
Unknown paths answer 404. Prints the port it listens on, then serves until
it is ended.
"""
import argparse
import errno
import http.server
import ssl
import sys
import time
from pathlib import Path

CHUNKED = b"Test-Body: chunked"
ENDLESS = b"Test-Body: endless"
CHUNK_SIZE = 1 << 16


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def do_GET(self):
        path = self.path.split("?", 1)[0]
        parts = path.split("/")
        if len(parts) >= 3 and parts[1] == "hops" and parts[2].isdigit():
            hops = int(parts[2])
            rest = "/" + "/".join(parts[3:])
            if hops > 0:
                target = f"/hops/{hops - 1}{rest}" if hops > 1 else rest
                self.answer(b"302 Found", [b"Location: " + target.encode()], b"")
                return
            path = rest
        route = self.server.routes / path.replace("/", "~")
        if not route.is_file():
            self.answer(b"404 Not Found", [b"Content-Type: text/plain"], b"no such route\n")
            return
        head, _, body = route.read_bytes().partition(b"\n\n")
        status, *headers = head.split(b"\n")
        if CHUNKED in headers or ENDLESS in headers:
            self.answer_in_chunks(status, [line for line in headers if line not in (CHUNKED, ENDLESS)], body,
                                  endless=ENDLESS in headers)
        else:
            self.answer(status, headers, body)

    def answer(self, status, headers, body):
        lines = [b"HTTP/1.1 " + status] + headers
        if any(line.lower().startswith(b"content-length:") for line in headers):
            self.close_connection = True  # the length may be untrue
        else:
            lines.append(b"Content-Length: %d" % len(body))
        self.wfile.write(b"\r\n".join(lines) + b"\r\n\r\n" + body)
        self.wfile.flush()

    def answer_in_chunks(self, status, headers, body, endless):
        lines = [b"HTTP/1.1 " + status] + headers + [b"Transfer-Encoding: chunked"]
        if endless:
            body = body * max(1, CHUNK_SIZE // len(body))  # a short body in larger chunks
        self.close_connection = True
        try:
            self.wfile.write(b"\r\n".join(lines) + b"\r\n\r\n")
            while True:
                for start in range(0, len(body), CHUNK_SIZE):
                    piece = body[start:start + CHUNK_SIZE]
                    self.wfile.write(b"%x\r\n" % len(piece) + piece + b"\r\n")
                if not endless:
                    break
            self.wfile.write(b"0\r\n\r\n")
        except OSError:
            pass  # the client has had enough

    def log_message(self, *args):
        pass


def listen(port):
    """A server on `port`; a fixed port that another test run still holds
    is tried again for a while."""
    for attempt in range(100):
        try:
            return http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
        except OSError as error:
            if port == 0 or error.errno != errno.EADDRINUSE or attempt == 99:
                raise
            time.sleep(0.1)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--plain", action="store_true", help="serve HTTP without TLS")
    parser.add_argument("--routes", required=True)
    parser.add_argument("--port", type=int, default=0)
    arguments = parser.parse_args()

    http.server.ThreadingHTTPServer.allow_reuse_address = True
    server = listen(arguments.port)
    server.daemon_threads = True
    server.routes = Path(arguments.routes)
    if not arguments.plain:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(arguments.cert, arguments.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
