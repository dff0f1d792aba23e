// The form used the way a person uses it: pointer clicks and key strokes
// from outside the program (xdotool), answered by Tk's own message boxes.
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "child_process.h"
#include "eventually.h"
#include "files.h"
#include "live_form.h"
#include "stand_in_programs.h"
#include "stderr_capture.h"

namespace fs = std::filesystem;

namespace {

using test_support::read_file;

class BuildByHand : public LiveForm {
protected:
    fs::path out = folder / "out";

    // The middle of a widget on the screen, as "x y".
    std::string middle_of(const std::string& widget) const
    {
        const auto number = [&](const char* what) { return std::stoi(interp.eval({"winfo", what, widget}).str()); };
        return std::to_string(number("rootx") + number("width") / 2) + " " +
               std::to_string(number("rooty") + number("height") / 2);
    }
    std::string click(const std::string& widget) const { return "xdotool mousemove " + middle_of(widget) + " click 1\n"; }
    std::string type_into(Field field, const std::string& text) const
    {
        return click(state.entry[field]) + "xdotool type --delay 10 '" + text + "'\n";
    }
    // Waits for Tk's message box with this title to show, gives it the
    // keyboard as a window manager would, presses a key in it and waits for
    // it to close (each wait bounded by a minute).
    static std::string answer(const std::string& title, const std::string& key)
    {
        const std::string shown = "xdotool search --onlyvisible --name '^" + title + "$'";
        return "window=$(timeout 60 xdotool search --sync --onlyvisible --name '^" + title + "$' | head -n 1)\n"
               "xdotool windowfocus --sync \"$window\" key " + key + "\n"
               "i=0; while " + shown + " >/dev/null && [ $i -lt 1200 ]; do sleep 0.05; i=$((i+1)); done\n"
               "[ $i -lt 1200 ]\n";
    }

    // Runs the driver script beside the event loop until it has ended; it
    // starts once the form is on the screen.
    void drive(const std::string& script)
    {
        const std::string full = "set -e\nPATH=/usr/bin:/bin\n"
                                 "timeout 60 xdotool search --sync --onlyvisible --name '^Tovrin$' >/dev/null\n" +
                                 script;
        test_support::ChildProcess driver({"/bin/sh", "-c", full});
        ASSERT_TRUE(test_support::eventually([&] {
            form.update();  // Tk handles the driver's clicks and keys
            return !driver.running();
        })) << "the driver did not end";
        ASSERT_EQ(driver.wait(), 0) << "the driver did not get through";
    }
};

TEST_F(BuildByHand, TypeClickAndAnswer)
{
    fs::create_directories(out);
    stand_in::Programs programs(folder / "programs");
    programs.real_xterm_as("xterm");
    programs.recording_wine();
    // The output folder as build turns it.
    std::string win_out = out.string();
    std::replace(win_out.begin(), win_out.end(), '/', '\\');

    const test_support::StderrCapture errors(folder / "stderr.txt");
    // First press: the output folder does not exist yet. Then the last
    // characters are taken back and the button pressed again.
    drive(type_into(Field::product_name, "Hand Made") + type_into(Field::file_version, "2.0") +
          type_into(Field::file_description, "typed") + type_into(Field::author, "Ann") +
          type_into(Field::uses_tkinter, "Y") + type_into(Field::python_file, "C:/src/hand.py") +
          type_into(Field::output_folder, out.string() + "/missing") +
          click(state.button[1]) + answer("Terminal usage", "Escape") +
          click(state.entry[Field::output_folder]) +
          "xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace\n" +
          click(state.button[1]) + answer("Terminal usage", "Return") + answer("Success!", "Return"));

    EXPECT_NE(errors.text().find("cannot open"), std::string::npos) << errors.text();
    EXPECT_FALSE(fs::exists(out / "missing"));
    EXPECT_EQ(field(Field::output_folder), out.string());
    EXPECT_EQ(read_file(out / "Build.bat"),
              "echo off && cls\r\n"
              "cd /d \"" + win_out + "\"\r\n"
              "python -m nuitka --product-name=\"Hand Made\" --output-filename=\"Hand Made\" --file-version=2.0 "
              "--company-name=\"Ann\" --standalone \"C:/src/hand.py\"  --enable-plugin=tk-inter"
              "  --windows-console-mode=disable\r\n"
              "rmdir /s /q \"" + win_out + "\\None.build\"\r\n"
              "pause\r\n"
              "del \"" + win_out + "\\Build.bat\"");
    ASSERT_TRUE(test_support::appears(programs.wine_record()));
    const std::string arguments = read_file(programs.wine_record());
    EXPECT_EQ(arguments.substr(0, arguments.find("WINDOWID=")), out.string() + "\ncmd\n/c\nBuild.bat\n");
    EXPECT_TRUE(programs.release_wine());
}

}  // namespace
