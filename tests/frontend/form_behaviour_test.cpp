// The form under a person's hands: the pointer over the build button, real
// clicks, the Tab key, and a handler that fails.
#include "eventually.h"
#include "form_harness.h"
#include "stderr_capture.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using test_support::eventually;

class FormBehaviour : public testing::Test {
protected:
    FormBehaviour()
    {
        form.build_window();
        form.update();
    }

    std::string eval(const std::string& script) { return form.eval(script); }

    // Waits until the script's result is `expected`, handling events meanwhile.
    bool settles_to(const std::string& script, const std::string& expected)
    {
        return eventually([&] {
            form.update();
            return eval(script) == expected;
        });
    }

    // Real input, through the X server, as from a person's mouse and keyboard.
    void xdotool(const std::string& arguments)
    {
        ASSERT_EQ(std::system(("xdotool " + arguments).c_str()), 0);
    }
    void move_pointer_to(int x, int y)
    {
        eval("event generate . <Motion> -warp 1 -x " + std::to_string(x) + " -y " + std::to_string(y));
    }
    int pixels(const std::string& what, const std::string& widget)
    {
        return std::stoi(eval("winfo " + what + " " + widget));
    }
    // Into a widget, (dx, dy) from its top-left corner.
    void move_pointer_into(const std::string& widget, int dx, int dy)
    {
        move_pointer_to(pixels("x", widget) + dx, pixels("y", widget) + dy);
    }
    void move_pointer_to_middle_of(const std::string& widget)
    {
        move_pointer_into(widget, pixels("width", widget) / 2, pixels("height", widget) / 2);
    }
    std::string under_pointer() { return eval("winfo containing [winfo pointerx .] [winfo pointery .]"); }

    FormHarness form;
};

struct HoverCase {
    const char* name;
    std::vector<const char*> events;
    const char* shown_at_end;
};

void PrintTo(const HoverCase& c, std::ostream* out)
{
    *out << c.name;
}

class HoverSequence : public FormBehaviour, public testing::WithParamInterface<HoverCase> {
};

TEST_P(HoverSequence, ShowsThePictureOfTheLastEvent)
{
    for (const char* event : GetParam().events) {
        eval(std::string("event generate .button_1 ") + event);
        const bool entered = std::string(event) == "<Enter>";
        EXPECT_EQ(eval(".button_1 cget -image"), entered ? "button_image_hover_1" : "button_image_1") << event;
        // The Button class bindings still ran after the handler: they track
        // the pointer and light the button up while it is inside.
        EXPECT_EQ(eval("set ::tk::Priv(window)"), entered ? ".button_1" : "") << event;
        EXPECT_EQ(eval(".button_1 cget -state"), entered ? "active" : "normal") << event;
    }
    EXPECT_EQ(eval(".button_1 cget -image"), GetParam().shown_at_end);
    // Nothing else about the button changes.
    EXPECT_EQ(eval("list [.button_1 cget -cursor] [.button_1 cget -relief] [.button_1 cget -command]"),
              "hand2 flat build");
    EXPECT_EQ(eval("set ::pressed"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Events, HoverSequence,
    testing::Values(HoverCase{"Enter", {"<Enter>"}, "button_image_hover_1"},
                    HoverCase{"EnterLeave", {"<Enter>", "<Leave>"}, "button_image_1"},
                    HoverCase{"LeaveFirst", {"<Leave>"}, "button_image_1"},
                    HoverCase{"EnterTwice", {"<Enter>", "<Enter>"}, "button_image_hover_1"},
                    HoverCase{"LeaveTwiceThenEnter", {"<Enter>", "<Leave>", "<Leave>", "<Enter>"},
                              "button_image_hover_1"},
                    HoverCase{"Alternating", {"<Leave>", "<Enter>", "<Leave>", "<Enter>", "<Leave>"},
                              "button_image_1"}),
    [](const testing::TestParamInfo<HoverCase>& info) { return std::string(info.param.name); });

TEST_F(FormBehaviour, PointerMovesSwitchTheBuildButtonPicture)
{
    move_pointer_to_middle_of(".button_1");
    EXPECT_TRUE(settles_to(".button_1 cget -image", "button_image_hover_1"));
    // Onto the canvas above it.
    move_pointer_into(".button_1", pixels("width", ".button_1") / 2, -20);
    EXPECT_TRUE(settles_to(".button_1 cget -image", "button_image_1"));
    EXPECT_EQ(under_pointer(), ".canvas");
    // Back in, near its top-left corner.
    move_pointer_into(".button_1", 12, 9);
    EXPECT_TRUE(settles_to(".button_1 cget -image", "button_image_hover_1"));
    // Straight from the build button onto a browse button: only the build button ever changes.
    move_pointer_to_middle_of(".button_2");
    EXPECT_TRUE(settles_to(".button_1 cget -image", "button_image_1"));
    EXPECT_EQ(under_pointer(), ".button_2");
    EXPECT_EQ(eval(".button_2 cget -image"), "button_image_2");
}

struct PressCase {
    const char* button;
    const char* handler;
};

void PrintTo(const PressCase& c, std::ostream* out)
{
    *out << c.button;
}

class ButtonPress : public FormBehaviour, public testing::WithParamInterface<PressCase> {
};

TEST_P(ButtonPress, ClickCallsItsHandlerOnceWithNoArguments)
{
    const PressCase& c = GetParam();
    move_pointer_to_middle_of(c.button);
    ASSERT_TRUE(settles_to("winfo containing [winfo pointerx .] [winfo pointery .]", c.button));
    const std::string picture = eval(std::string(c.button) + " cget -image");
    xdotool("click 1");
    // The handler procs take no arguments: a call with any would fail.
    EXPECT_TRUE(settles_to("set ::pressed", c.handler));
    EXPECT_EQ(eval(std::string(c.button) + " cget -image"), picture);
    xdotool("click 1");
    EXPECT_TRUE(settles_to("set ::pressed", std::string(c.handler) + " " + c.handler));
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonPress,
                         testing::Values(PressCase{".button_1", "build"},
                                         PressCase{".button_2", "select_py_file"},
                                         PressCase{".button_3", "select_folder"},
                                         PressCase{".button_4", "select_ico_file"}),
                         [](const testing::TestParamInfo<PressCase>& info) {
                             return std::string(info.param.handler);
                         });

TEST_F(FormBehaviour, HandlerIsLookedUpWhenTheButtonIsPressed)
{
    eval("proc build {} { lappend ::pressed replaced_build }");
    eval(".button_1 invoke");
    EXPECT_EQ(eval("set ::pressed"), "replaced_build");
}

TEST_F(FormBehaviour, TabWalksTheWidgetsInCreationOrder)
{
    const FrontendState& state = form.state;
    // Down the left column, then across to the icon field at the bottom right
    // and up to the top of the right column.
    const std::vector<std::string> order{
        state.button[1],
        state.entry[Field::product_name],
        state.entry[Field::file_version],
        state.entry[Field::file_description],
        state.entry[Field::author],
        state.entry[Field::icon_path],
        state.entry[Field::uses_tkinter],
        state.entry[Field::python_file],
        state.entry[Field::output_folder],
        state.button[2],
        state.button[3],
        state.button[4],
        state.button[1],
    };
    eval("focus -force .button_1");
    ASSERT_TRUE(settles_to("focus", order.front()));
    for (std::size_t i = 1; i < order.size(); ++i) {
        xdotool("key Tab");
        EXPECT_TRUE(settles_to("focus", order[i])) << "after " << order[i - 1] << " came " << eval("focus");
    }
}

TEST_F(FormBehaviour, TypingGoesIntoTheFocusedFieldOnly)
{
    const std::string author = form.state.entry[Field::author];
    eval("focus -force " + author);
    ASSERT_TRUE(settles_to("focus", author));
    xdotool("type 'Ada L'");
    EXPECT_TRUE(settles_to(author + " get", "Ada L"));
    for (Field other : {Field::product_name, Field::file_description, Field::icon_path, Field::output_folder})
        EXPECT_EQ(eval(form.state.entry[other] + " get"), "");
}

TEST_F(FormBehaviour, FailingHandlerIsReportedOnStderrAndTheWindowStaysUsable)
{
    test_support::TempFolder folder;
    test_support::StderrCapture captured(folder.path() / "stderr.txt");
    eval("proc build {} { lappend ::pressed build; error {the disk is full} }");
    move_pointer_to_middle_of(".button_1");
    ASSERT_TRUE(settles_to(".button_1 cget -image", "button_image_hover_1"));

    xdotool("click 1");
    EXPECT_TRUE(settles_to("set ::pressed", "build"));
    EXPECT_TRUE(eventually([&] { return captured.text().find("the disk is full") != std::string::npos; }));
    EXPECT_NE(captured.text().find("Tovrin: error in an event handler: the disk is full\n"), std::string::npos)
        << captured.text();
    // No dialog came up, and the build button is ready for the next press.
    EXPECT_EQ(eval("wm stackorder ."), ".");
    EXPECT_EQ(eval("llength [winfo children .]"), "13");
    xdotool("click 1");
    EXPECT_TRUE(settles_to("set ::pressed", "build build"));

    // The rest of the window still answers.
    move_pointer_to_middle_of(".button_2");
    EXPECT_TRUE(settles_to(".button_1 cget -image", "button_image_1"));
    xdotool("click 1");
    EXPECT_TRUE(settles_to("set ::pressed", "build build select_py_file"));
}

}  // namespace
