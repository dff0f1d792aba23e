#!/usr/bin/env python3
"""Tovrin.exe started under wine from a copy of its installed folder, as a
double-click starts it (the program folder as working directory), with a
stand-in update checker that records how the real cmd started it."""
import os
import shutil
import tempfile
import time
import unittest
from pathlib import Path

import wine_harness as harness


class FrontEndStart(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp(prefix="tovrin-wine-start-"))
        self.addCleanup(shutil.rmtree, self.folder, True)
        self.app = harness.copy_installation(os.environ["TOVRIN_APP_DIR"], self.folder)
        self.checker_folder = self.app / "TovrinUpdatingSystem"
        shutil.copy(os.environ["TOVRIN_STAND_IN_CHECKER"], self.checker_folder / "TovrinUpdatingSystem.exe")
        self.wine = harness.Wine()
        self.addCleanup(self.wine.close)
        self.watch = harness.MapWatch()
        self.addCleanup(self.watch.close)

    def start(self):
        self.error_file = self.folder / "stderr.txt"
        stderr = open(self.error_file, "wb")
        self.addCleanup(stderr.close)
        program = self.wine.start(self.app / "Tovrin.exe", self.app, stderr=stderr)
        self.addCleanup(lambda: program.poll() is None and program.kill())
        return program

    def error_output(self):
        return self.error_file.read_text(errors="replace")

    def checker_record(self):
        log = self.checker_folder / "TovrinUpdatingSystem.exe.log"
        self.assertTrue(harness.wait_until(log.exists, 30), "the update checker was not started")
        return harness.read_start_record(log)

    def test_shows_the_form_after_starting_the_checker_in_its_folder_and_ends_with_0(self):
        program = self.start()
        window = harness.wait_for_window("Tovrin", 60)
        self.assertIsNotNone(window, self.error_output())
        self.assertEqual(harness.geometry(window)[2:], (1000, 847))

        directory, _, arguments = self.checker_record()
        self.assertEqual(directory, harness.windows_path(self.checker_folder))
        self.assertEqual(arguments, [])

        time.sleep(1)  # let Tk draw the canvas before the picture is taken
        harness.screenshot(harness.OUTPUT / "wine_frontend_form.png")
        harness.close_by_keyboard(window)
        self.assertEqual(program.wait(30), 0)
        self.assertEqual(self.error_output(), "")
        # Before the form, wine shows the console of the cmd that launches
        # the checker for a moment, as Windows does for a windowed program.
        self.assertEqual([name for name in self.watch.mapped_names() if not name.endswith("cmd.exe")],
                         ["Tovrin"])

    def test_a_missing_picture_ends_with_1_and_one_line_after_starting_the_checker(self):
        (self.app / "assets" / "frame0" / "entry_3.png").unlink()
        program = self.start()
        self.assertEqual(program.wait(60), 1)
        report = self.error_output()
        self.assertIn("entry_3.png", report)
        self.assertEqual(report.count("\n"), 1, report)
        self.assertTrue(report.endswith("\n"), report)
        self.assertNotIn("Tovrin", self.watch.mapped_names())
        directory, _, _ = self.checker_record()
        self.assertEqual(directory, harness.windows_path(self.checker_folder))


if __name__ == "__main__":
    unittest.main()
