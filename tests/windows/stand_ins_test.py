#!/usr/bin/env python3
"""The tests' stand-ins under wine, started by the real cmd the ways the
programs start them: the update checker from its sub-folder with `start`,
python from a batch file on a mapped drive. The other tests read what the
stand-ins record, so a stand-in that records wrongly is caught here."""
import unittest

import wine_harness as harness


class StandIns(harness.WineTest):
    def test_each_records_its_working_directory_command_line_and_arguments(self):
        checker_log = self.install_stand_in("TOVRIN_STAND_IN_CHECKER", self.folder / "app" / "TovrinUpdatingSystem",
                                            "TovrinUpdatingSystem.exe")
        python_log = self.install_stand_in("TOVRIN_STAND_IN_PYTHON", self.folder / "bin", "python.exe")
        self.wine.map_drive("d", self.folder / "d")
        (self.folder / "d" / "out dir").mkdir(parents=True)
        (self.folder / "run.bat").write_bytes(
            b'cd /d "D:\\out dir"\r\npython -m x --name="100%% sure" "C:/a b.py"\r\n')
        cases = [
            (r"cd app\TovrinUpdatingSystem && start ./TovrinUpdatingSystem.exe", checker_log,
             harness.windows_path(self.folder / "app" / "TovrinUpdatingSystem"), []),
            (harness.windows_path(self.folder / "run.bat"), python_log,
             r"D:\out dir", ["-m", "x", "--name=100% sure", "C:/a b.py"]),
        ]
        for command, log, directory, arguments in cases:
            with self.subTest(command):
                status, _ = self.wine.run("cmd", "/c", command, working_directory=self.folder,
                                          environment={"WINEPATH": harness.windows_path(self.folder / "bin")})
                self.assertEqual(status, 0)
                self.assertEqual(self.start_record(log, 20)[0::2], (directory, arguments))


if __name__ == "__main__":
    unittest.main()
