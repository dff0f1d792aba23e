// Where the programs ship Tcl's and Tk's script libraries, they are found in
// "lib" beside the program or one folder up (the update checker's view);
// where the system provides them, nothing is found, whatever lies about.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

#include "files.h"
#include "probe_runs.h"
#include "temp_folder.h"
#include "this_system.h"

namespace fs = std::filesystem;

namespace {

using test_support::path_from_utf8;

TEST(BundledScriptLibrary, IsFoundBesideTheProgramOrOneFolderUp)
{
    struct Layout {
        const char* description;
        std::vector<const char*> init_files;  // relative to the installation
        const char* program;
        const char* expected;  // relative to the installation, or nothing
    };
    const Layout layouts[] = {
        {"beside the front end", {"lib/tcl8.6/init.tcl"}, "Tovrin", "lib"},
        {"one up from the checker", {"lib/tcl8.6/init.tcl"}, "TovrinUpdatingSystem/Checker", "lib"},
        {"beside wins", {"lib/tcl8.6/init.tcl", "sub/lib/tcl8.6/init.tcl"}, "sub/Checker", "sub/lib"},
        {"a lib without Tcl's scripts", {"sub/lib/tk8.6/tk.tcl", "lib/tcl8.6/init.tcl"}, "sub/Checker", "lib"},
        {"none", {"lib/tk8.6/tk.tcl"}, "Tovrin", nullptr},
        {"not two up", {"lib/tcl8.6/init.tcl"}, "a/b/Checker", nullptr},
    };
    for (const Layout& layout : layouts) {
        test_support::TempFolder temp;
        const fs::path installation = temp.path() / u8"app \u4E2D";
        for (const char* file : layout.init_files) {
            fs::create_directories((installation / file).parent_path());
            std::ofstream(installation / file) << "# scripts\n";
        }
        const fs::path program = copy_probe(installation / this_system::program_file(layout.program));
        const std::string found = probe_output(program, {"library"}, temp.path());
        if (layout.expected == nullptr || !this_system::ships_script_library) {
            EXPECT_EQ(found, "none") << layout.description;
        } else {
            ASSERT_NE(found, "none") << layout.description;
            EXPECT_TRUE(fs::equivalent(path_from_utf8(found), installation / layout.expected))
                << layout.description << ": " << found;
        }
    }
}

}  // namespace
