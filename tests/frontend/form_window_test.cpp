// What the built window looks like to a person: its size, colours, icon,
// the canvas items where they belong, the fields and the buttons.
#include "form_harness.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

std::string command_output(const std::string& command)
{
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string output;
    std::array<char, 4096> buffer;
    while (pipe && std::fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr)
        output += buffer.data();
    return output;
}

// The X window that Tk puts around a toplevel and gives the window manager's
// properties; without a window manager it is a child of the root window.
std::string wrapper_of(const std::string& id)
{
    const std::string tree = command_output("xwininfo -children -id " + id);
    const std::string label = "Parent window id: ";
    const auto start = tree.find(label) + label.size();
    return tree.substr(start, tree.find_first_of(" \n", start) - start);
}

class FormWindow : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        form = std::make_unique<FormHarness>("window");
        form->build_window();
        form->update();
    }
    static void TearDownTestSuite() { form.reset(); }
    static std::string eval(const std::string& script) { return form->eval(script); }

    static std::unique_ptr<FormHarness> form;
};

std::unique_ptr<FormHarness> FormWindow::form;

TEST_F(FormWindow, IsTitledWhiteAndExactlyOneThousandBy847)
{
    EXPECT_EQ(eval("wm title ."), "Tovrin");
    EXPECT_EQ(eval("list [winfo width .] [winfo height .]"), "1000 847");
    EXPECT_EQ(eval("lindex [split [wm geometry .] +] 0"), "1000x847");
    EXPECT_EQ(eval(". cget -bg"), "#FFFFFF");
}

TEST_F(FormWindow, CannotBeResizedInEitherDirection)
{
    EXPECT_EQ(eval("wm resizable ."), "0 0");
    // A window manager honours the fixed size through the size hints Tk sets.
    const std::string hints = command_output("xprop -id " + wrapper_of(eval("winfo id .")) + " WM_NORMAL_HINTS");
    EXPECT_NE(hints.find("program specified minimum size: 1000 by 847"), std::string::npos) << hints;
    EXPECT_NE(hints.find("program specified maximum size: 1000 by 847"), std::string::npos) << hints;
}

TEST_F(FormWindow, IconIsTheIconPictureAlsoForLaterWindows)
{
    EXPECT_EQ(eval("icon_image cget -file"), (form->state.ASSETS_PATH / "icon.png").string());
    const auto icon_size = [](const std::string& toplevel) {
        const std::string icon = command_output("xprop -id " + wrapper_of(eval("winfo id " + toplevel)) +
                                                " -notype -f _NET_WM_ICON 32c ': $0 by $1\\n' _NET_WM_ICON");
        return icon;
    };
    EXPECT_EQ(icon_size("."), "_NET_WM_ICON: 64 by 64\n");
    eval("toplevel .later; update");
    EXPECT_EQ(icon_size(".later"), "_NET_WM_ICON: 64 by 64\n");
    eval("destroy .later");
}

TEST_F(FormWindow, CanvasCoversTheWindowWithoutBorder)
{
    EXPECT_EQ(eval("list [winfo x .canvas] [winfo y .canvas] [winfo width .canvas] [winfo height .canvas]"),
              "0 0 1000 847");
    EXPECT_EQ(eval("list [.canvas cget -bd] [.canvas cget -highlightthickness] [.canvas cget -bg]"),
              "0 0 #FFFFFF");
    // Canvas point (0, 0) is the window's top-left pixel.
    EXPECT_EQ(eval("list [.canvas canvasx 0] [.canvas canvasy 0]"), "0.0 0.0");
}

struct Item {
    int id;
    const char* type;
    const char* coords;
    const char* option;  // -image of a picture, -text of a text
    const char* value;
};

// The canvas's display list from bottom to top.
constexpr std::array<Item, 27> items{{
    {1, "image", "252.0 275.0", "-image", "image_image_1"},
    {2, "image", "756.0 275.0", "-image", "image_image_2"},
    {3, "image", "756.0 401.0", "-image", "image_image_3"},
    {4, "image", "756.0 536.0", "-image", "image_image_4"},
    {5, "image", "252.0 401.0", "-image", "image_image_5"},
    {6, "image", "252.0 536.0", "-image", "image_image_6"},
    {7, "image", "252.0 666.0", "-image", "image_image_7"},
    {8, "image", "757.0 665.0", "-image", "image_image_8"},
    {9, "text", "110.0 30.0", "-text", "Tovrin - Corvalent"},
    {10, "text", "29.0 121.0", "-text", "Enter details:"},
    {11, "text", "29.0 191.0", "-text", "Product name:"},
    {12, "text", "525.0 318.0", "-text", "Python File:"},
    {13, "text", "525.0 456.0", "-text", "Output folder:"},
    {14, "text", "525.0 191.0", "-text", "Does your program use tkinter? [y/n]"},
    {15, "text", "29.0 318.0", "-text", "File Version:"},
    {16, "text", "29.0 456.0", "-text", "File Description:"},
    {17, "text", "29.0 591.0", "-text", "Author:"},
    {18, "text", "525.0 591.0", "-text", "Icon path (optional):"},
    {19, "image", "243.0 276.5", "-image", "entry_image_1"},
    {20, "image", "243.0 400.0", "-image", "entry_image_2"},
    {21, "image", "243.0 537.0", "-image", "entry_image_3"},
    {22, "image", "243.0 666.0", "-image", "entry_image_4"},
    {23, "image", "733.0 665.5", "-image", "entry_image_5"},
    {24, "image", "752.0 274.0", "-image", "entry_image_6"},
    {25, "image", "733.0 401.5", "-image", "entry_image_7"},
    {26, "image", "733.0 535.0", "-image", "entry_image_8"},
    {27, "image", "47.0 49.0", "-image", "image_image_9"},
}};

TEST_F(FormWindow, CanvasItemsStackInCreationOrderAtTheirPoints)
{
    EXPECT_EQ(eval("llength [.canvas find all]"), std::to_string(items.size()));
    for (std::size_t position = 0; position < items.size(); ++position) {
        const Item& item = items[position];
        const std::string id = std::to_string(item.id);
        SCOPED_TRACE("item " + id);
        EXPECT_EQ(eval("lindex [.canvas find all] " + std::to_string(position)), id);
        EXPECT_EQ(eval(".canvas type " + id), item.type);
        EXPECT_EQ(eval(".canvas coords " + id), item.coords);
        EXPECT_EQ(eval(".canvas itemcget " + id + " " + item.option), item.value);
        EXPECT_EQ(eval(".canvas itemcget " + id + " -anchor"), item.type == std::string("text") ? "nw" : "center");
    }
    for (std::size_t n = 1; n <= 9; ++n)
        EXPECT_EQ(form->state.image[n], n <= 8 ? static_cast<int>(n) : 27) << "image_" << n;
    for (Field field : all_fields)
        EXPECT_EQ(form->state.entry_bg[field], static_cast<int>(18 + number_of(field))) << "entry_bg_" << number_of(field);
}

TEST_F(FormWindow, TextsAreBlackInPoppinsMediumOfTheirSize)
{
    const std::array<const char*, 10> sizes{"-30", "-35", "-30", "-30", "-30", "-21", "-35", "-30", "-30", "-25"};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const std::string id = std::to_string(9 + i);
        EXPECT_EQ(eval(".canvas itemcget " + id + " -font"), std::string("{Poppins Medium} ") + sizes[i]);
        EXPECT_EQ(eval("llength [.canvas itemcget " + id + " -font]"), "2");
        EXPECT_EQ(eval(".canvas itemcget " + id + " -fill"), "#000000");
    }
}

TEST_F(FormWindow, PicturesAreCentredAndTextsHangFromTheirPoint)
{
    // image_1.png is drawn 200 by 100 here.
    EXPECT_EQ(eval(".canvas bbox " + std::to_string(form->state.image[1])), "152 225 352 325");
    // Tk pads a text's bounding box by one pixel on the left.
    EXPECT_EQ(eval("lrange [.canvas bbox 11] 0 1"), "28 191");
    // Where image_9 and a text overlap, the later item is on top.
    EXPECT_EQ(eval("lindex [.canvas find overlapping 60 40 70 50] end"), "27");
    EXPECT_EQ(eval("lindex [.canvas find overlapping 100 210 101 211] end"), "11");
}

struct FieldPlace {
    int x, y, width, height;
};

constexpr std::array<FieldPlace, 8> fields{{
    {43, 257, 400, 37}, {43, 381, 400, 36}, {43, 518, 400, 36}, {43, 646, 400, 38},
    {548, 646, 370, 37}, {552, 254, 400, 38}, {548, 382, 370, 37}, {548, 516, 370, 36},
}};

TEST_F(FormWindow, EntriesAreEmptyBorderlessFieldsAtTheirPlaces)
{
    EXPECT_EQ(eval("string match .entry_* [focus]"), "0");
    for (Field field : all_fields) {
        const std::string entry = form->state.entry[field];
        const FieldPlace& at = fields[number_of(field) - 1];
        SCOPED_TRACE(entry);
        EXPECT_EQ(eval("winfo parent " + entry), ".");
        EXPECT_EQ(eval("winfo class " + entry), "Entry");
        EXPECT_EQ(eval(entry + " get"), "");
        EXPECT_EQ(eval("list [" + entry + " cget -font] [" + entry + " cget -bd] [" + entry + " cget -bg] [" +
                       entry + " cget -fg] [" + entry + " cget -highlightthickness]"),
                  "{Poppins -25} 0 #F9F6F6 #000716 0");
        EXPECT_EQ(eval("dict get [place info " + entry + "] -x"), std::to_string(at.x));
        EXPECT_EQ(eval("list [dict get [place info " + entry + "] -anchor] [dict get [place info " + entry +
                       "] -relx] [dict get [place info " + entry + "] -in]"),
                  "nw 0 .");
        EXPECT_EQ(eval("winfo geometry " + entry), std::to_string(at.width) + "x" + std::to_string(at.height) +
                                                       "+" + std::to_string(at.x) + "+" + std::to_string(at.y));
    }
}

struct ButtonCase {
    std::size_t n;
    const char* command;
    const char* geometry;  // on screen, in whole pixels
};

constexpr std::array<ButtonCase, 4> buttons{{
    {1, "build", "392x100+308+736"},
    {2, "select_py_file", "48x38+927+381"},
    {3, "select_folder", "48x38+927+516"},
    {4, "select_ico_file", "48x39+927+645"},
}};

TEST_F(FormWindow, ButtonsAreFlatPicturesOfTheirPlacedSize)
{
    for (const ButtonCase& c : buttons) {
        const std::string button = form->state.button[c.n];
        SCOPED_TRACE(button);
        EXPECT_EQ(eval("winfo parent " + button), ".");
        EXPECT_EQ(eval("list [" + button + " cget -image] [" + button + " cget -borderwidth] [" + button +
                       " cget -highlightthickness] [" + button + " cget -command] [" + button +
                       " cget -cursor] [" + button + " cget -relief] [" + button + " cget -text]"),
                  "button_image_" + std::to_string(c.n) + " 0 0 " + c.command + " hand2 flat {}");
        // The size comes from the placement, not from the picture.
        EXPECT_EQ(eval("winfo geometry " + button), c.geometry);
    }
    EXPECT_EQ(eval("expr {[winfo y .button_1] + [winfo height .button_1]}"), "836");
}

TEST_F(FormWindow, WidgetsLieAboveTheCanvasInCreationOrder)
{
    EXPECT_EQ(eval("winfo children ."),
              ".canvas .button_1 .entry_1 .entry_2 .entry_3 .entry_4 .entry_5 .entry_6 .entry_7 .entry_8 "
              ".button_2 .button_3 .button_4");
    for (const char* widget : {".button_1", ".entry_5", ".button_4"})
        EXPECT_EQ(eval(std::string("raise ") + widget + "; lower .canvas " + widget + "; winfo containing "
                       "[expr {[winfo rootx " + widget + "] + 5}] [expr {[winfo rooty " + widget + "] + 5}]"),
                  widget);
}

}  // namespace
