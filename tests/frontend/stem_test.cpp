/*
 * Checks stem() against a table of paths, one gtest case per row. The expected values set the
 * rules: either slash separates components, and empty and "." components are skipped. A drive or
 * network share prefix yields no name. A final suffix is removed only when its dot has text on
 * both sides, so ".py", "app." and "a.." stay whole while "a.b" becomes "a".
 */
#include "stem.h"

#include <gtest/gtest.h>

namespace {

// One row: the input path and the stem expected from it.
struct StemCase {
    const char* path;
    const char* stem;
};

// gtest prints each parameter with this overload, so failure output and test listings show the
// quoted path instead of the struct's raw bytes.
void PrintTo(const StemCase& c, std::ostream* out) { *out << '"' << c.path << '"'; }

class Stem : public testing::TestWithParam<StemCase> {};

TEST_P(Stem, OfPath)
{
    // Streaming the path puts the row into the failure message itself, next to the two stems
    // compared.
    EXPECT_EQ(stem(GetParam().path), GetParam().stem) << "path: " << GetParam().path;
}

// Rows run in the order listed, and each is named by its index under the Names prefix.
INSTANTIATE_TEST_SUITE_P(
    Names, Stem,
    testing::Values(
        // Dots in the name: only the last suffix goes.
        StemCase{"C:/Users/me/app.py", "app"},
        StemCase{"C:/x/my.tool.main.py", "my.tool.main"},
        StemCase{"C:/x/.setup.py", ".setup"},
        StemCase{"C:/x/.py", ".py"},
        StemCase{"C:/x/run", "run"},
        StemCase{"C:/x/app.pyw", "app"},
        StemCase{"C:/x/app.", "app."},
        StemCase{"C:/x/a.", "a."},
        StemCase{"C:/x/a..", "a.."},
        StemCase{"C:/x/a.b", "a"},
        StemCase{"C:/x/..", ".."},
        StemCase{"C:/x/...", "..."},
        StemCase{"C:/x/a b.c d.py", "a b.c d"},
        StemCase{"C:/x/caf\xC3\xA9.py", "caf\xC3\xA9"},
        StemCase{"C:/x/100%.py", "100%"},
        // Separators: "/" and "\" alike; doubled, trailing and "." skipped.
        StemCase{"C:\\x\\app.py", "app"},
        StemCase{"C:/x\\y/app.py", "app"},
        StemCase{"C:/x//app.py", "app"},
        StemCase{"C:/x/app.py/", "app"},
        StemCase{"C:/x/app.py\\\\", "app"},
        StemCase{"C:/x/app.py/.", "app"},
        StemCase{"C:/x/./app.py/./", "app"},
        StemCase{"app.py", "app"},
        StemCase{"/home/me/app.py", "app"},
        StemCase{"./app.py", "app"},
        // Drives are no component, with or without a separator after them.
        StemCase{"C:", ""},
        StemCase{"C:/", ""},
        StemCase{"C:\\", ""},
        StemCase{"d:app.py", "app"},
        StemCase{"C:./", ""},
        // Network shares are no component either.
        StemCase{"\\\\server\\share\\tools\\app.py", "app"},
        StemCase{"//server/share/app.py", "app"},
        StemCase{"\\\\server\\share", ""},
        StemCase{"//server/share/", ""},
        StemCase{"//server.local/share.v2", ""},
        StemCase{"\\/server\\share/a.b.c", "a.b"},
        // Nothing left.
        StemCase{"", ""},
        StemCase{"/", ""},
        StemCase{"\\", ""},
        StemCase{".", ""},
        StemCase{"./.", ""}));

}  // namespace
