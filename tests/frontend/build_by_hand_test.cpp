// The form used the way a person uses it: pointer clicks and key strokes
// from outside the program (xdotool), answered by Tk's own message boxes.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "live_form.h"
#include "stand_in_programs.h"
#include "stderr_capture.h"

namespace fs = std::filesystem;
extern char** environ;

namespace {

class BuildByHand : public LiveForm {
protected:
    fs::path out = folder / "out";
    fs::path finished = folder / "driver-finished";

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
    // Waits for Tk's message box with this title, then presses a key in it.
    static std::string answer(const std::string& title, const std::string& key)
    {
        return "timeout 20 xdotool search --sync --name '^" + title + "$' >/dev/null\nsleep 0.3\nxdotool key " +
               key + "\n";
    }

    // Runs the driver script beside the event loop until it has finished.
    void drive(const std::string& script)
    {
        const std::string full = "set -e\nPATH=/usr/bin:/bin\nsleep 0.3\n" + script + "touch '" + finished.string() + "'\n";
        std::vector<char*> argv{const_cast<char*>("/bin/sh"), const_cast<char*>("-c"), const_cast<char*>(full.c_str()),
                                nullptr};
        pid_t driver = 0;
        ASSERT_EQ(::posix_spawn(&driver, "/bin/sh", nullptr, nullptr, argv.data(), environ), 0);
        interp.set_global("finished", finished.string());
        interp.eval({"eval", R"tcl(
            set ::polls 0
            proc poll_driver {} {
                if {[file exists $::finished] || [incr ::polls] > 600} { set ::driven 1 } else { after 100 poll_driver }
            }
            poll_driver
            vwait ::driven
        )tcl"});
        int status = 0;
        ::waitpid(driver, &status, 0);
        ASSERT_TRUE(fs::exists(finished)) << "the driver did not get through";
        ASSERT_EQ(status, 0);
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

    const StderrCapture errors(folder / "stderr.txt");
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
    EXPECT_EQ(stand_in::slurp(out / "Build.bat"),
              "echo off && cls\r\n"
              "cd /d \"" + win_out + "\"\r\n"
              "python -m nuitka --product-name=\"Hand Made\" --output-filename=\"Hand Made\" --file-version=2.0 "
              "--company-name=\"Ann\" --standalone \"C:/src/hand.py\"  --enable-plugin=tk-inter"
              "  --windows-console-mode=disable\r\n"
              "rmdir /s /q \"" + win_out + "\\None.build\"\r\n"
              "pause\r\n"
              "del \"" + win_out + "\\Build.bat\"");
    ASSERT_TRUE(stand_in::appears_within(programs.wine_record(), std::chrono::seconds(20)));
    const std::string arguments = stand_in::slurp(programs.wine_record());
    EXPECT_EQ(arguments.substr(0, arguments.find("WINDOWID=")), out.string() + "\ncmd\n/c\nBuild.bat\n");
    EXPECT_TRUE(programs.release_wine());
}

}  // namespace
