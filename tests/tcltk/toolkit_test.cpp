// Tcl and Tk as both Windows programs start them: the script library found
// in the folder shipped beside the program, the system encoding the ANSI
// code page, and nothing of ours left in the environment that the update
// checker, the batch file and the compiler it runs inherit.
#include <filesystem>
#include <gtest/gtest.h>

#include "platform.h"
#include "tcl_interp.h"
#include "toolkit.h"

namespace {

class Toolkit : public testing::Test {
protected:
    static void SetUpTestSuite() { tcl::find_executable("tcltk_tests"); }
    void start()
    {
        tcl::start_tcl(interp);
        tcl::load_tk(interp);
    }
    tcl::OwnedInterp interp;
};

std::filesystem::path canonical_tcl_path(const std::string& text)
{
    const std::u8string utf8(text.begin(), text.end());
    return std::filesystem::weakly_canonical(std::filesystem::path(utf8));
}

TEST_F(Toolkit, FindsTheShippedScriptLibrary)
{
    const auto shipped = platform::bundled_script_library();
    ASSERT_TRUE(shipped.has_value()) << "no lib folder beside the test program";
    start();
    EXPECT_EQ(canonical_tcl_path(interp.eval({"info", "library"}).str()),
              std::filesystem::weakly_canonical(*shipped / "tcl8.6"));
    EXPECT_EQ(canonical_tcl_path(interp.eval({"set", "tk_library"}).str()),
              std::filesystem::weakly_canonical(*shipped / "tk8.6"));
    // Tk's scripts, not only Tcl's, were found: a widget can be made.
    EXPECT_EQ(interp.eval({"button", ".probe"}).str(), ".probe");
}

TEST_F(Toolkit, SystemEncodingIsTheAnsiCodePage)
{
    start();
    EXPECT_EQ(interp.eval({"encoding", "system"}).str(), platform::ansi_charset_name());
}

TEST_F(Toolkit, LeavesNoVariableInTheEnvironment)
{
    start();
    for (const char* name : {"TCL_LIBRARY", "TK_LIBRARY", "TCLLIBPATH"})
        EXPECT_EQ(interp.eval({"info", "exists", std::string("env(") + name + ")"}).str(), "0") << name;
}

// What the programs may need of the shipped library at run time works from
// it: time zones (clock), Tk's message catalogues (msgcat), encodings.
TEST_F(Toolkit, TheShippedLibraryServesTimeZonesCataloguesAndEncodings)
{
    start();
    EXPECT_EQ(interp.eval({"clock", "format", 0, "-timezone", ":Europe/Berlin", "-format", "%H"}).str(), "01");
    EXPECT_NO_THROW(interp.eval({"package", "require", "msgcat"}));
    EXPECT_EQ(interp.eval({"eval", "binary encode hex [encoding convertto cp936 \u4e2d]"}).str(), "d6d0");
}

// Only what the programs need ships: no test framework, no HTTP client.
TEST_F(Toolkit, TheShippedLibraryHoldsNoTestFrameworkNorHttpClient)
{
    start();
    for (const char* package : {"tcltest", "http"})
        EXPECT_EQ(interp.eval({"catch", std::string("package require ") + package}).str(), "1") << package;
}

}  // namespace
