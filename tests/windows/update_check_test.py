#!/usr/bin/env python3
"""The real update checker under wine, in a copy of the installed folder,
built with its version page on https://localhost:<port>/ and run against the
loopback HTTPS server of the tests with a certificate authority made for the
run. The browser that wine asks to open an address is a recording xdg-open."""
import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

import wine_harness as harness

SUPPORT = Path(os.environ["TOVRIN_TEST_SUPPORT_DIR"])
PROGRAM = Path(os.environ["TOVRIN_UPDATER_TEST_PROGRAM"])
PORT = int((PROGRAM.parent / "port").read_text())
VERSION_PAGE = f"https://localhost:{PORT}/tovrin/"
ERROR_TEXT = "Something went wrong while checking the updates. \n Details: "


def page_announcing(version):
    return ('<html><head><meta name="current-version" content="' + version + '"></head></html>').encode()


class UpdateCheck(harness.WineTest):
    @classmethod
    def setUpClass(cls):
        cls.shared = Path(tempfile.mkdtemp(prefix="tovrin-wine-update-"))
        cls.pki = cls.shared / "pki"
        cls.pki.mkdir()
        subprocess.run(["bash", str(SUPPORT / "make_test_pki.sh"), str(cls.pki)], check=True, timeout=60)
        cls.routes = cls.shared / "routes"
        cls.routes.mkdir()
        cls.server = subprocess.Popen(
            ["/usr/bin/python3", str(SUPPORT / "https_server.py"), "--cert", str(cls.pki / "localhost.pem"),
             "--key", str(cls.pki / "localhost.key"), "--routes", str(cls.routes), "--port", str(PORT)],
            stdout=subprocess.PIPE, text=True)
        cls.server.stdout.readline()  # the port: the server listens

    @classmethod
    def tearDownClass(cls):
        cls.server.kill()
        cls.server.wait()
        shutil.rmtree(cls.shared, ignore_errors=True)

    def setUp(self):
        super().setUp()
        # Installed under a name that code page 1252 cannot hold: the CA
        # file, version.txt and the script library are all reached by
        # Unicode paths.
        self.installed = self.install("Tovrin \u4e2d\u6587 \u00e9") / "TovrinUpdatingSystem"
        shutil.copy(PROGRAM, self.installed / "TovrinUpdatingSystem.exe")
        self.trust("ca.pem")
        self.browser_log = self.folder / "xdg-open.log"
        self.bin = self.folder / "bin"
        self.bin.mkdir()
        xdg_open = self.bin / "xdg-open"
        xdg_open.write_text(f"#!/bin/sh\nprintf '%s\\n' \"$@\" > '{self.browser_log}.part'\n"
                            f"mv '{self.browser_log}.part' '{self.browser_log}'\n")
        xdg_open.chmod(0o755)

    def trust(self, authority):
        shutil.copy(self.pki / authority, self.installed / "cacert.pem")

    def serve_page(self, body, headers=()):
        """Serves the version page with this body, or none (404) for None;
        the headers may ask the server to send the body without end."""
        route = self.routes / "~tovrin~"
        route.unlink(missing_ok=True)
        if body is not None:
            head = b"\n".join([b"200 OK", b"Content-Type: text/html; charset=utf-8", *headers])
            route.write_bytes(head + b"\n\n" + body)

    def install_version(self, text):
        (self.installed / "version.txt").write_bytes(text.encode())

    def start_checker(self, folder=None):
        """Starts TovrinUpdatingSystem.exe in its folder, or in another
        folder that holds a link to it."""
        folder = folder or self.installed
        return self.start(folder / "TovrinUpdatingSystem.exe", folder,
                          environment={"PATH": f"{self.bin}:/usr/bin:/bin"})

    def answer(self, title, icon_colour, key):
        """Checks the icon of the box with this title, then presses a key in it."""
        box = self.wait_for_window(title, 10)
        self.assertEqual(harness.icon_colour(box), icon_colour)
        harness.press_keys(box, key)

    def test_equal_versions_show_nothing(self):
        self.serve_page(page_announcing("2.0"))
        self.install_version("2.0")
        self.assertEqual(self.start_checker().wait(60), 0)
        self.assertEqual(self.watch.mapped_names(), [])
        self.assertFalse(self.browser_log.exists())

    def test_yes_to_a_newer_version_opens_its_download_in_the_browser(self):
        # The browser gets the address percent-encoded from its UTF-8 bytes.
        cases = [
            ("plain", "2.0", "2.0"),
            ("beyond_the_basic_plane", "2.0 \U0001F600", "2.0%20%F0%9F%98%80"),
        ]
        for name, version, in_address in cases:
            with self.subTest(name):
                self.browser_log.unlink(missing_ok=True)
                self.serve_page(page_announcing(version))
                self.install_version("1.1")
                checker = self.start_checker()
                self.assertEqual(self.wine.describe_message_box("Update found", 60),
                                 "title: Update found\n"
                                 "buttons: Yes No\n"
                                 "message: Good news, a newer version of tovrin was found! (" + version +
                                 "). Do you want to update?\n")
                harness.screenshot(harness.OUTPUT / f"wine_update_found_{name}.png")
                self.answer("Update found", "blue", "y")
                self.assertEqual(checker.wait(30), 0)
                self.assertTrue(harness.wait_until(self.browser_log.exists, 30), "no browser was started")
                self.assertEqual(self.browser_log.read_text(),
                                 f"https://localhost:{PORT}/releases/download/Tovrin{in_address}/"
                                 f"TovrinSetup{in_address}.exe\n")

    def test_started_through_a_link_it_finds_its_files_beside_the_real_program(self):
        # The certificate bundle and the script library lie beside the real
        # program only; version.txt comes from the working directory, the
        # link's folder.
        self.serve_page(page_announcing("2.0"))
        self.install_version("2.0")
        elsewhere = self.folder / "elsewhere"
        elsewhere.mkdir()
        (elsewhere / "TovrinUpdatingSystem.exe").symlink_to(self.installed / "TovrinUpdatingSystem.exe")
        (elsewhere / "version.txt").write_text("1.1")
        checker = self.start_checker(elsewhere)
        self.wait_for_window("Update found", 60)
        self.answer("Update found", "blue", "n")
        self.assertEqual(checker.wait(30), 0)
        self.assertEqual(self.error_output(), "")
        self.assertFalse(self.browser_log.exists())

    def test_failures_end_in_the_error_box_and_exit_0(self):
        cases = [
            ("missing page", "ca.pem", None, (),
             "404 Client Error: Not Found for url: " + VERSION_PAGE),
            ("unknown certificate authority", "other-ca.pem", page_announcing("2.0"), (), None),
            ("endless page", "ca.pem", b"<a b b b b b b b ", (b"Test-Body: endless",),
             "cannot get " + VERSION_PAGE + ": the page is larger than 64 MiB"),
        ]
        for name, authority, page, headers, details in cases:
            with self.subTest(name):
                self.trust(authority)
                self.serve_page(page, headers)
                self.install_version("1.1")
                checker = self.start_checker()
                box = self.wine.describe_message_box("Error", 60)
                self.assertIsNotNone(box)
                self.assertTrue(box.startswith("title: Error\nbuttons: OK\nmessage: " + ERROR_TEXT), box)
                if details:
                    self.assertEqual(box, "title: Error\nbuttons: OK\nmessage: " + ERROR_TEXT + details + "\n")
                else:
                    self.assertIn(VERSION_PAGE.rstrip("/"), box)
                self.answer("Error", "red", "Return")
                self.assertEqual(checker.wait(30), 0)
                self.assertFalse(self.browser_log.exists())


if __name__ == "__main__":
    unittest.main()
