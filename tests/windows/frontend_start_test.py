#!/usr/bin/env python3
"""Tovrin.exe started under wine from a copy of its installed folder, as a
double-click starts it (the program folder as working directory), with a
stand-in update checker that records how the real cmd started it."""
import unittest

import wine_harness as harness


class FrontEndStart(harness.WineTest):
    def setUp(self):
        super().setUp()
        # Installed under a name that code page 1252 cannot hold: the
        # pictures and the script library are reached by Unicode paths.
        self.app = self.install("Tovrin \u4e2d\u6587")
        self.checker_folder = self.app / "TovrinUpdatingSystem"
        self.checker_log = self.install_stand_in("TOVRIN_STAND_IN_CHECKER", self.checker_folder,
                                                 "TovrinUpdatingSystem.exe")

    def start_front_end(self):
        return self.start(self.app / "Tovrin.exe", self.app)

    def test_shows_the_form_after_starting_the_checker_in_its_folder_and_ends_with_0(self):
        program = self.start_front_end()
        window = harness.wait_for_window("Tovrin", 60)
        self.assertIsNotNone(window, self.error_output())
        self.assertEqual(harness.geometry(window)[2:], (1000, 847))

        directory, _, arguments = self.start_record(self.checker_log)
        self.assertEqual(directory, harness.windows_path(self.checker_folder))
        self.assertEqual(arguments, [])

        self.assertTrue(harness.wait_until_drawn(window), "the form was not drawn")
        harness.screenshot(harness.OUTPUT / "wine_frontend_form.png")
        harness.close_by_keyboard(window)
        self.assertEqual(program.wait(30), 0)
        self.assertEqual(self.error_output(), "")
        # Before the form, wine shows the console of the cmd that launches
        # the checker for a moment, as Windows does for a windowed program.
        self.assertEqual([name for name in self.watch.mapped_names() if not name.endswith("cmd.exe")],
                         ["Tovrin"])

    def test_started_through_a_link_in_another_folder_finds_its_files_beside_the_real_program(self):
        # Nothing beside the link: pictures and script library are found
        # only when the link is resolved. Started from the link's folder, so
        # no checker is launched there.
        elsewhere = self.folder / "elsewhere"
        elsewhere.mkdir()
        (elsewhere / "Tovrin.exe").symlink_to(self.app / "Tovrin.exe")
        program = self.start(elsewhere / "Tovrin.exe", elsewhere)
        window = harness.wait_for_window("Tovrin", 60)
        self.assertIsNotNone(window, self.error_output())
        harness.close_by_keyboard(window)
        self.assertEqual(program.wait(30), 0)
        # Only cmd speaks, of the checker's folder missing here.
        self.assertNotIn("Tovrin", self.error_output())

    def test_a_missing_picture_ends_with_1_and_one_line_after_starting_the_checker(self):
        (self.app / "assets" / "frame0" / "entry_3.png").unlink()
        program = self.start_front_end()
        self.assertEqual(program.wait(60), 1)
        report = self.error_output()
        self.assertIn("entry_3.png", report)
        self.assertEqual(report.count("\n"), 1, report)
        self.assertTrue(report.endswith("\n"), report)
        self.assertNotIn("Tovrin", self.watch.mapped_names())
        directory, _, _ = self.start_record(self.checker_log)
        self.assertEqual(directory, harness.windows_path(self.checker_folder))


if __name__ == "__main__":
    unittest.main()
