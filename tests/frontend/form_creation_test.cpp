// The form is created in one fixed order, with exactly the options and
// values it is given; the order is the canvas's stacking order.
#include "form_harness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Command = std::vector<std::string>;

std::vector<Command> recorded_commands(tcl::Interp interp)
{
    Tcl_Obj* created = Tcl_GetVar2Ex(interp.raw(), "created", nullptr, TCL_GLOBAL_ONLY);
    int count = 0;
    Tcl_Obj** commands = nullptr;
    interp.check(Tcl_ListObjGetElements(interp.raw(), created, &count, &commands));
    std::vector<Command> result;
    for (int i = 0; i < count; ++i) {
        int word_count = 0;
        Tcl_Obj** words = nullptr;
        interp.check(Tcl_ListObjGetElements(interp.raw(), commands[i], &word_count, &words));
        Command command;
        for (int w = 0; w < word_count; ++w)
            command.push_back(Tcl_GetString(words[w]));
        result.push_back(command);
    }
    return result;
}

class Expected {
public:
    explicit Expected(const FrontendState& state) : assets_(state.ASSETS_PATH.string()) {}

    void add(Command command) { commands.push_back(std::move(command)); }
    void photo(const std::string& name, const std::string& file)
    {
        add({"image", "create", "photo", name, "-file", assets_ + "/" + file});
    }
    void picture_item(const std::string& x, const std::string& y, const std::string& photo)
    {
        add({".canvas", "create", "image", x, y, "-image", photo});
    }
    void text(const std::string& x, const std::string& y, const std::string& text, const std::string& size)
    {
        add({".canvas", "create", "text", x, y, "-anchor", "nw", "-text", text, "-fill", "#000000",
             "-font", "{Poppins Medium} " + size});
    }
    void button(const std::string& n, const std::string& handler)
    {
        photo("button_image_" + n, "button_" + n + ".png");
        add({"button", ".button_" + n, "-image", "button_image_" + n, "-borderwidth", "0",
             "-highlightthickness", "0", "-command", handler, "-cursor", "hand2", "-relief", "flat"});
    }
    void place(const std::string& widget, const std::string& x, const std::string& y, const std::string& w,
               const std::string& h)
    {
        add({"place", widget, "-x", x, "-y", y, "-width", w, "-height", h});
    }
    void entry(const std::string& n, const std::string& cx, const std::string& cy, const std::string& x,
               const std::string& y, const std::string& w, const std::string& h)
    {
        photo("entry_image_" + n, "entry_" + n + ".png");
        picture_item(cx, cy, "entry_image_" + n);
        add({"entry", ".entry_" + n, "-font", "Poppins -25", "-bd", "0", "-bg", "#F9F6F6", "-fg", "#000716",
             "-highlightthickness", "0"});
        place(".entry_" + n, x, y, w, h);
    }
    void background(const std::string& n, const std::string& x, const std::string& y)
    {
        photo("image_image_" + n, "image_" + n + ".png");
        picture_item(x, y, "image_image_" + n);
    }

    std::vector<Command> commands;

private:
    std::string assets_;
};

TEST(FormCreation, EveryCommandInOrderWithExactOptionsAndValues)
{
    FormHarness form("creation-order");
    form.build_window();

    Expected e(form.state);
    e.add({"wm", "title", ".", "Tovrin"});
    e.photo("icon_image", "icon.png");
    e.add({"wm", "iconphoto", ".", "-default", "icon_image"});
    e.add({"wm", "geometry", ".", "1000x847"});
    e.add({".", "configure", "-bg", "#FFFFFF"});

    e.add({"canvas", ".canvas", "-bg", "#FFFFFF", "-height", "847", "-width", "1000", "-bd", "0",
           "-highlightthickness", "0", "-relief", "ridge"});
    e.add({"place", ".canvas", "-x", "0", "-y", "0"});

    e.background("1", "252.0", "275.0");
    e.background("2", "756.0", "275.0");
    e.background("3", "756.0", "401.0");
    e.background("4", "756.0", "536.0");
    e.background("5", "252.0", "401.0");
    e.background("6", "252.0", "536.0");
    e.background("7", "252.0", "666.0");
    e.background("8", "757.0", "665.0");

    e.text("110.0", "30.0", "Tovrin - Corvalent", "-30");
    e.text("29.0", "121.0", "Enter details:", "-35");

    e.button("1", "build");
    e.place(".button_1", "307.61871337890625", "736.4310302734375", "392.3907470703125", "99.5689697265625");
    e.photo("button_image_hover_1", "button_hover_1.png");
    e.add({"bind", ".button_1", "<Enter>", "button_1_hover %W"});
    e.add({"bind", ".button_1", "<Leave>", "button_1_leave %W"});

    e.text("29.0", "191.0", "Product name:", "-30");
    e.text("525.0", "318.0", "Python File:", "-30");
    e.text("525.0", "456.0", "Output folder:", "-30");
    e.text("525.0", "191.0", "Does your program use tkinter? [y/n]", "-21");
    e.text("29.0", "318.0", "File Version:", "-35");
    e.text("29.0", "456.0", "File Description:", "-30");
    e.text("29.0", "591.0", "Author:", "-30");
    e.text("525.0", "591.0", "Icon path (optional):", "-25");

    e.entry("1", "243.0", "276.5", "43.0", "257.0", "400.0", "37.0");
    e.entry("2", "243.0", "400.0", "43.0", "381.0", "400.0", "36.0");
    e.entry("3", "243.0", "537.0", "43.0", "518.0", "400.0", "36.0");
    e.entry("4", "243.0", "666.0", "43.0", "646.0", "400.0", "38.0");
    e.entry("5", "733.0", "665.5", "548.0", "646.0", "370.0", "37.0");
    e.entry("6", "752.0", "274.0", "552.0", "254.0", "400.0", "38.0");
    e.entry("7", "733.0", "401.5", "548.0", "382.0", "370.0", "37.0");
    e.entry("8", "733.0", "535.0", "548.0", "516.0", "370.0", "36.0");

    e.button("2", "select_py_file");
    e.place(".button_2", "927.0", "381.0", "48.0", "38.0");
    e.button("3", "select_folder");
    e.place(".button_3", "927.0", "516.0", "48.0", "38.0");
    e.button("4", "select_ico_file");
    e.place(".button_4", "927.0", "645.0", "48.0", "39.0");

    e.background("9", "47.0", "49.0");
    e.add({"wm", "resizable", ".", "0", "0"});

    const std::vector<Command> recorded = recorded_commands(form.interp());
    ASSERT_EQ(recorded.size(), e.commands.size());
    for (std::size_t i = 0; i < recorded.size(); ++i)
        EXPECT_EQ(recorded[i], e.commands[i]) << "command " << i;
}

TEST(FormCreation, RealNumbersReachTkUnrounded)
{
    FormHarness form("exact-reals");
    form.build_window();
    // Tk gets the build button's values as doubles equal to the given ones.
    const std::string check = R"tcl(
        set placed [lsearch -inline -index 1 [lsearch -all -inline -index 0 $::created place] .button_1]
        list [expr {[lindex $placed 3] == 307.61871337890625}] [expr {[lindex $placed 5] == 736.4310302734375}] \
             [expr {[lindex $placed 7] == 392.3907470703125}] [expr {[lindex $placed 9] == 99.5689697265625}] \
             [expr {[lindex $placed 5] + [lindex $placed 9]}]
    )tcl";
    EXPECT_EQ(form.eval(check), "1 1 1 1 836.0");
}

TEST(FormCreation, PythonFileNameIsUnsetAfterStartUp)
{
    FormHarness form("unset-stem");
    form.build_window();
    EXPECT_FALSE(form.state.python_file_name.has_value());
}

struct MissingPicture {
    const char* file;
    const char* children;  // widgets of the root window that exist when start-up stops
    int canvas_items;      // items on the canvas by then
};

void PrintTo(const MissingPicture& c, std::ostream* out)
{
    *out << c.file;
}

class FormStopsAtMissingPicture : public testing::TestWithParam<MissingPicture> {
};

TEST_P(FormStopsAtMissingPicture, NothingAfterItIsCreated)
{
    const MissingPicture& c = GetParam();
    FormHarness form(std::string("missing-") + c.file, {c.file});
    try {
        form.build_window();
        FAIL() << "the form was built without " << c.file;
    } catch (const tcl::Error& failure) {
        EXPECT_NE(std::string(failure.what()).find(c.file), std::string::npos) << failure.what();
    }
    EXPECT_EQ(form.eval("winfo children ."), c.children);
    if (c.canvas_items >= 0) {
        EXPECT_EQ(form.eval("llength [.canvas find all]"), std::to_string(c.canvas_items));
    }
    // The window's size is only fixed as the very last step.
    EXPECT_EQ(form.eval("wm resizable ."), "1 1");
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, FormStopsAtMissingPicture,
    testing::Values(MissingPicture{"icon.png", "", -1},
                    MissingPicture{"image_1.png", ".canvas", 0},
                    MissingPicture{"image_5.png", ".canvas", 4},
                    MissingPicture{"button_1.png", ".canvas", 10},
                    MissingPicture{"button_hover_1.png", ".canvas .button_1", 10},
                    MissingPicture{"entry_8.png", ".canvas .button_1 .entry_1 .entry_2 .entry_3 .entry_4 "
                                                  ".entry_5 .entry_6 .entry_7", 25},
                    MissingPicture{"button_3.png", ".canvas .button_1 .entry_1 .entry_2 .entry_3 .entry_4 "
                                                   ".entry_5 .entry_6 .entry_7 .entry_8 .button_2", 26},
                    MissingPicture{"image_9.png", ".canvas .button_1 .entry_1 .entry_2 .entry_3 .entry_4 "
                                                  ".entry_5 .entry_6 .entry_7 .entry_8 .button_2 .button_3 "
                                                  ".button_4", 26}),
    [](const testing::TestParamInfo<MissingPicture>& info) {
        std::string name = info.param.file;
        for (char& c : name) {
            if (c == '.')
                c = '_';
        }
        return name;
    });

}  // namespace
