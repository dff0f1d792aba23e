// Text crossing between C++ and Tcl: standard UTF-8 on our side, whatever
// form Tcl keeps inside; failures described in one line.
#include <gtest/gtest.h>
#include <string>

#include "tcl_interp.h"

namespace {

using namespace std::string_literals;

class TclValues : public testing::Test {
protected:
    static void SetUpTestSuite() { tcl::find_executable("tcltk_tests"); }
    tcl::OwnedInterp interp;
};

std::string hex(std::string_view bytes)
{
    std::string digits;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        digits += "0123456789abcdef"[byte >> 4];
        digits += "0123456789abcdef"[byte & 0xF];
    }
    return digits;
}

TEST_F(TclValues, Utf8TextCrossesIntoTclAndBackUnchanged)
{
    for (const std::string& text : {"2.0 \xF0\x9F\x98\x80"s, "a\0b"s, "\xC3\xA9 \xE4\xB8\xAD"s, ""s}) {
        const tcl::Obj value(text);
        // Tcl holds the characters as its own UTF-8 decoder makes them, so
        // its commands see the text as they would see it read from a file.
        const tcl::Obj bytes = interp.eval({"binary", "decode", "hex", hex(text)});
        const tcl::Obj decoded = interp.eval({"encoding", "convertfrom", "utf-8", bytes});
        EXPECT_EQ(interp.eval({"string", "equal", value, decoded}).str(), "1") << hex(text);
        // And back: the same bytes, also after Tcl's commands have made new values of them.
        EXPECT_EQ(value.str(), text) << hex(text);
        EXPECT_EQ(interp.eval({"string", "range", value, "0", "end"}).str(), text) << hex(text);
        EXPECT_EQ(interp.eval({"lindex", tcl::Obj::list({"first", value}), "1"}).str(), text) << hex(text);
    }
}

TEST_F(TclValues, FailureIsDescribedInOneLine)
{
    try {
        interp.eval({"error", "first line\nsecond line"});
        FAIL() << "no failure";
    } catch (const tcl::Error& failure) {
        EXPECT_STREQ(failure.what(), "first line second line");
    }
}

}  // namespace
