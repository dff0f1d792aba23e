#!/usr/bin/env python3
"""The build under wine, the way a person does it: the form of Tovrin.exe
filled in with the keyboard and the mouse, the build button pressed, the
success question answered Yes; then the real cmd runs Build.bat in a new
console, where a stand-in python records what it was handed."""
import unittest

import wine_harness as harness

# Where the fields and the build button lie in the window: (x, y, width, height).
FIELDS = {
    1: (43, 257, 400, 37),
    2: (43, 381, 400, 36),
    3: (43, 518, 400, 36),
    4: (43, 646, 400, 38),
    5: (548, 646, 370, 37),
    6: (552, 254, 400, 38),
    7: (548, 382, 370, 37),
    8: (548, 516, 370, 36),
}
BUILD_BUTTON = (307.6, 736.4, 392.4, 99.6)

# What the person types, by field; the icon field stays empty.
FORM = {
    1: "100% Tool",
    2: "1.2.3",
    3: "A tool to test",
    4: "Ann & Bob",
    6: "no",
    7: "C:/src/tool.py",
    8: "D:/My Builds/app",
}
OUTPUT = r"D:\My Builds\app"

# The file as the form above makes it: "%" doubled for the batch file; no
# Python file was picked with the dialog, so the build folder's stem is None.
EXPECTED_BUILD_BAT = (
    "echo off && cls\r\n"
    'cd /d "D:\\My Builds\\app"\r\n'
    'python -m nuitka --product-name="100%% Tool" --output-filename="100%% Tool" --file-version=1.2.3 '
    '--company-name="Ann & Bob" --standalone "C:/src/tool.py"\r\n'
    'rmdir /s /q "D:\\My Builds\\app\\None.build"\r\n'
    "pause\r\n"
    'del "D:\\My Builds\\app\\Build.bat"'
).encode("ascii")

# What python receives once cmd has run the third line.
EXPECTED_COMMAND_LINE = (
    'python -m nuitka --product-name="100% Tool" --output-filename="100% Tool" --file-version=1.2.3 '
    '--company-name="Ann & Bob" --standalone "C:/src/tool.py"'
)
EXPECTED_ARGUMENTS = ["-m", "nuitka", "--product-name=100% Tool", "--output-filename=100% Tool",
                      "--file-version=1.2.3", "--company-name=Ann & Bob", "--standalone", "C:/src/tool.py"]


def middle(window_origin, area):
    x, y, width, height = area
    return round(window_origin[0] + x + width / 2), round(window_origin[1] + y + height / 2)


class BuildFlow(harness.WineTest):
    def setUp(self):
        super().setUp()
        self.app = self.install()
        self.install_stand_in("TOVRIN_STAND_IN_CHECKER", self.app / "TovrinUpdatingSystem", "TovrinUpdatingSystem.exe")
        self.python_folder = self.folder / "python"
        self.python_log = self.install_stand_in("TOVRIN_STAND_IN_PYTHON", self.python_folder, "python.exe")
        # Drive D: is another drive than the front end's (Z:).
        drive_d = self.folder / "d"
        self.output = drive_d / "My Builds" / "app"
        (self.output / "None.build").mkdir(parents=True)
        (self.output / "None.build" / "left.over").write_text("from the compiler")
        self.wine.map_drive("d", drive_d)

    def start_front_end(self):
        program = self.start(self.app / "Tovrin.exe", self.app,
                             environment={"WINEPATH": harness.windows_path(self.python_folder)})
        window = harness.wait_for_window("Tovrin", 60)
        self.assertIsNotNone(window, self.error_output())
        return program, window

    def fill_in_and_press_build(self, window):
        origin = harness.geometry(window)[:2]
        for field, text in FORM.items():
            harness.click(*middle(origin, FIELDS[field]))
            harness.type_text(text)
        harness.click(*middle(origin, BUILD_BUTTON))

    def test_the_batch_file_written_from_the_form_runs_python_in_the_output_folder_and_cleans_up(self):
        front_end, window = self.start_front_end()
        self.fill_in_and_press_build(window)

        self.assertEqual(self.wine.describe_message_box("Success!", 30),
                         "title: Success!\n"
                         "buttons: Yes No\n"
                         "message: The file 'Build.bat' was built successfully at " + OUTPUT +
                         ", do you wish to run it?\n")
        build_bat = self.output / "Build.bat"
        self.assertEqual(build_bat.read_bytes(), EXPECTED_BUILD_BAT)
        question = self.wait_for_window("Success!", 10)
        self.assertEqual(harness.icon_colour(question), "blue")
        windows_before_yes = len(self.watch.mapped())
        harness.press_keys(question, "y")

        directory, command_line, arguments = self.start_record(self.python_log, 60)
        self.assertEqual(directory, OUTPUT)
        self.assertEqual(command_line, EXPECTED_COMMAND_LINE)
        self.assertEqual(arguments, EXPECTED_ARGUMENTS)
        self.assertTrue(harness.wait_until(lambda: not (self.output / "None.build").exists(), 30),
                        "the build folder was not removed")

        # The batch file waits for a key in its console, then deletes itself.
        consoles = [shown for shown, name in self.watch.mapped()[windows_before_yes:] if name != "Tovrin"]
        self.assertEqual(len(consoles), 1, self.watch.mapped())
        self.assertTrue(build_bat.exists())
        harness.screenshot(harness.OUTPUT / "wine_build_console.png")
        harness.press_keys(consoles[0], "Return")
        self.assertTrue(harness.wait_until(lambda: not build_bat.exists(), 30), "Build.bat is still there")
        self.assertEqual(sorted(p.name for p in self.output.iterdir()), [])
        # Like any batch file that start runs, it leaves its console open.
        harness.press_keys(consoles[0], "e", "x", "i", "t", "Return")
        self.assertTrue(harness.wait_until(lambda: not harness.window_exists(consoles[0]), 30))

        harness.close_by_keyboard(window)
        self.assertEqual(front_end.wait(30), 0)


if __name__ == "__main__":
    unittest.main()
