// The form is created in one fixed order, with exactly the options and
// values it is given; the order is the canvas's stacking order.
#include "form_harness.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The form's geometry, each value written as the form hands it to Tk. This
// test holds the one copy: the other tests take positions and sizes from
// the built form.
struct Point {
    // Kept as text so that each value is compared word for word with what the form recorded, since
    // "243.0" and "243" would be different strings.
    const char* x;
    const char* y;
};

struct Place {  // top-left corner and size in the window
    const char* x;
    const char* y;
    const char* width;
    const char* height;
};

// A canvas text item; Expected::text turns it into one create-text command anchored at its
// top-left point.
struct Text {
    Point at;  // top-left corner
    const char* text;
    const char* size;  // negative: pixels
};

// Each field has two parts: a picture item on the canvas and an entry widget placed over it.
// Expected::entry emits the commands for both.
struct EntryGeometry {
    Point picture;  // centre of the field's picture on the canvas
    Place field;
};

// Used as the canvas's -width and -height and joined into the geometry string, e.g. "1000" + "x" +
// "847" gives "1000x847".
constexpr const char* window_width = "1000";
constexpr const char* window_height = "847";

// image_1 .. image_9, centred on their points.
constexpr std::array<Point, 9> pictures{{
    {"252.0", "275.0"},
    {"756.0", "275.0"},
    {"756.0", "401.0"},
    {"756.0", "536.0"},
    {"252.0", "401.0"},
    {"252.0", "536.0"},
    {"252.0", "666.0"},
    {"757.0", "665.0"},
    {"47.0", "49.0"},
}};

// Drawn right after the first eight pictures and before the build button, so they stack above
// those pictures.
constexpr std::array<Text, 2> headings{{
    {{"110.0", "30.0"}, "Tovrin - Corvalent", "-30"},
    {{"29.0", "121.0"}, "Enter details:", "-35"},
}};

// In creation order, which is not the order of the fields they name.
constexpr std::array<Text, 8> labels{{
    {{"29.0", "191.0"}, "Product name:", "-30"},
    {{"525.0", "318.0"}, "Python File:", "-30"},
    {{"525.0", "456.0"}, "Output folder:", "-30"},
    {{"525.0", "191.0"}, "Does your program use tkinter? [y/n]", "-21"},
    {{"29.0", "318.0"}, "File Version:", "-35"},
    {{"29.0", "456.0"}, "File Description:", "-30"},
    {{"29.0", "591.0"}, "Author:", "-30"},
    {{"525.0", "591.0"}, "Icon path (optional):", "-25"},
}};

// entry_1 .. entry_8.
constexpr std::array<EntryGeometry, 8> entries{{
    {{"243.0", "276.5"}, {"43.0", "257.0", "400.0", "37.0"}},
    {{"243.0", "400.0"}, {"43.0", "381.0", "400.0", "36.0"}},
    {{"243.0", "537.0"}, {"43.0", "518.0", "400.0", "36.0"}},
    {{"243.0", "666.0"}, {"43.0", "646.0", "400.0", "38.0"}},
    {{"733.0", "665.5"}, {"548.0", "646.0", "370.0", "37.0"}},
    {{"752.0", "274.0"}, {"552.0", "254.0", "400.0", "38.0"}},
    {{"733.0", "401.5"}, {"548.0", "382.0", "370.0", "37.0"}},
    {{"733.0", "535.0"}, {"548.0", "516.0", "370.0", "36.0"}},
}};

// button_1 .. button_4.
constexpr std::array<Place, 4> buttons{{
    {"307.61871337890625", "736.4310302734375", "392.3907470703125", "99.5689697265625"},
    {"927.0", "381.0", "48.0", "38.0"},
    {"927.0", "516.0", "48.0", "38.0"},
    {"927.0", "645.0", "48.0", "39.0"},
}};

using Command = std::vector<std::string>;

// Reads the global Tcl variable `created` as a list whose elements are themselves lists of words.
// It turns each element into one vector of strings, so recorded commands compare element by
// element with Expected::commands. Each list parse goes through interp.check.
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

// Builds the expected command list in creation order. Each helper appends, in sequence, all the
// commands the form issues for one element. The test then compares `commands` one entry at a time
// with the recorded list.
class Expected {
public:
    // Every photo's -file is this folder joined with the picture's file name by "/".
    explicit Expected(const FrontendState& state) : assets_(state.ASSETS_PATH.string()) {}

    void add(Command command) { commands.push_back(std::move(command)); }
    void photo(const std::string& name, const std::string& file)
    {
        add({"image", "create", "photo", name, "-file", assets_ + "/" + file});
    }
    void picture_item(const Point& at, const std::string& photo)
    {
        // No -anchor is passed, so Tk centres the picture on the point.
        add({".canvas", "create", "image", at.x, at.y, "-image", photo});
    }
    void text(const Text& text)
    {
        // Braces keep the two-word family as one Tcl list element, so a size of "-30" gives the
        // font word "{Poppins Medium} -30".
        add({".canvas", "create", "text", text.at.x, text.at.y, "-anchor", "nw", "-text", text.text, "-fill",
             "#000000", "-font", std::string("{Poppins Medium} ") + text.size});
    }
    void place(const std::string& widget, const Place& at)
    {
        add({"place", widget, "-x", at.x, "-y", at.y, "-width", at.width, "-height", at.height});
    }
    // Appends three commands: the photo, the button widget, and its placement. `number` is 1-based
    // into `buttons`. For example, button(2, "select_py_file") loads button_2.png as
    // button_image_2, creates .button_2 and places it at {927.0, 381.0, 48.0, 38.0}.
    void button(std::size_t number, const std::string& handler)
    {
        const std::string n = std::to_string(number);
        photo("button_image_" + n, "button_" + n + ".png");
        add({"button", ".button_" + n, "-image", "button_image_" + n, "-borderwidth", "0",
             "-highlightthickness", "0", "-command", handler, "-cursor", "hand2", "-relief", "flat"});
        place(".button_" + n, buttons[number - 1]);
    }
    // Appends four commands in this order: the photo, the canvas picture item, the entry widget
    // and its placement. The picture therefore exists on the canvas before the widget that covers
    // it.
    void entry(std::size_t number)
    {
        const std::string n = std::to_string(number);
        photo("entry_image_" + n, "entry_" + n + ".png");
        picture_item(entries[number - 1].picture, "entry_image_" + n);
        add({"entry", ".entry_" + n, "-font", "Poppins -25", "-bd", "0", "-bg", "#F9F6F6", "-fg", "#000716",
             "-highlightthickness", "0"});
        place(".entry_" + n, entries[number - 1].field);
    }
    // Appends two commands: the photo and the centred canvas item showing it.
    void picture(std::size_t number)
    {
        const std::string n = std::to_string(number);
        photo("image_image_" + n, "image_" + n + ".png");
        picture_item(pictures[number - 1], "image_image_" + n);
    }

    std::vector<Command> commands;

private:
    std::string assets_;
};

TEST(FormCreation, EveryCommandInOrderWithExactOptionsAndValues)
{
    FormHarness form;
    form.build_window();

    Expected e(form.state);
    // The icon photo must exist before iconphoto names it, so the load comes first.
    e.add({"wm", "title", ".", "Tovrin"});
    e.photo("icon_image", "icon.png");
    e.add({"wm", "iconphoto", ".", "-default", "icon_image"});
    e.add({"wm", "geometry", ".", std::string(window_width) + "x" + window_height});
    e.add({".", "configure", "-bg", "#FFFFFF"});

    e.add({"canvas", ".canvas", "-bg", "#FFFFFF", "-height", window_height, "-width", window_width, "-bd", "0",
           "-highlightthickness", "0", "-relief", "ridge"});
    // Unlike the other widgets, the canvas is placed without -width or -height and takes its size
    // from its own options.
    e.add({"place", ".canvas", "-x", "0", "-y", "0"});

    // Pictures 1 to 8 come first, so they sit at the bottom of the canvas's stacking order.
    for (std::size_t n = 1; n <= 8; ++n)
        e.picture(n);
    for (const Text& heading : headings)
        e.text(heading);

    // The hover photo and both bindings follow the build button's placement. %W passes the
    // button's path to the handler.
    e.button(1, "build");
    e.photo("button_image_hover_1", "button_hover_1.png");
    e.add({"bind", ".button_1", "<Enter>", "button_1_hover %W"});
    e.add({"bind", ".button_1", "<Leave>", "button_1_leave %W"});

    for (const Text& label : labels)
        e.text(label);
    for (std::size_t n = 1; n <= 8; ++n)
        e.entry(n);

    e.button(2, "select_py_file");
    e.button(3, "select_folder");
    e.button(4, "select_ico_file");

    // Picture 9 is created last of all the canvas items, so it stacks on top.
    e.picture(9);
    // Resizing is switched off only at the very end.
    e.add({"wm", "resizable", ".", "0", "0"});

    const std::vector<Command> recorded = recorded_commands(form.interp());
    // Asserted first so that the loop below can index both lists for every position.
    ASSERT_EQ(recorded.size(), e.commands.size());
    for (std::size_t i = 0; i < recorded.size(); ++i)
        EXPECT_EQ(recorded[i], e.commands[i]) << "command " << i;
}

TEST(FormCreation, RealNumbersReachTkUnrounded)
{
    FormHarness form;
    form.build_window();
    // Tk gets the build button's values as doubles equal to the given ones,
    // and its bottom edge lies 11 pixels above the window's.
    form.eval("set placed [lsearch -inline -index 1 [lsearch -all -inline -index 0 $::created place] .button_1]");
    // Compares with Tcl's numeric ==, so the recorded word matches whenever it is the same double,
    // whatever its string form.
    const auto same_number = [&](int word, const char* value) {
        return form.eval("expr {[lindex $placed " + std::to_string(word) + "] == " + value + "}");
    };
    const Place& at = buttons[0];
    EXPECT_EQ(same_number(3, at.x), "1");
    EXPECT_EQ(same_number(5, at.y), "1");
    EXPECT_EQ(same_number(7, at.width), "1");
    EXPECT_EQ(same_number(9, at.height), "1");
    // 736.4310302734375 + 99.5689697265625 = 836.0, which is 11 below the window height of 847.
    EXPECT_EQ(form.eval("expr {[lindex $placed 5] + [lindex $placed 9]}"), "836.0");
}

TEST(FormCreation, PythonFileNameIsUnsetAfterStartUp)
{
    FormHarness form;
    form.build_window();
    EXPECT_FALSE(form.state.python_file_name.has_value());
}

struct MissingPicture {
    const char* file;
    const char* children;  // widgets of the root window that exist when start-up stops
    int canvas_items;      // items on the canvas by then
};

// gtest prints each parameter with this, so a failure names just the missing file.
void PrintTo(const MissingPicture& c, std::ostream* out)
{
    *out << c.file;
}

class FormStopsAtMissingPicture : public testing::TestWithParam<MissingPicture> {
};

TEST_P(FormStopsAtMissingPicture, NothingAfterItIsCreated)
{
    const MissingPicture& c = GetParam();
    FormHarness form({c.file});
    // build_window must throw a tcl::Error whose message contains the file name. If it returns
    // normally, FAIL ends the test.
    try {
        form.build_window();
        FAIL() << "the form was built without " << c.file;
    } catch (const tcl::Error& failure) {
        EXPECT_NE(std::string(failure.what()).find(c.file), std::string::npos) << failure.what();
    }
    // The widgets that exist show how far start-up got before the failing photo load.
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
        // Test names may hold only letters, digits and underscores, so "image_1.png" becomes
        // "image_1_png".
        std::string name = info.param.file;
        for (char& c : name) {
            if (c == '.')
                c = '_';
        }
        return name;
    });

}  // namespace
