// What the built window looks like to a person: its size, colours, icon,
// the canvas items where they belong, the fields and the buttons.
#include "form_harness.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>

namespace {

// Runs a shell command and returns everything it wrote to standard output. If popen fails, the
// pointer is null and the result is empty. fgets may split long lines across reads, but the pieces
// are joined back together in order.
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
    // xwininfo reports a line "Parent window id: " followed by the hex id and then a space or
    // newline. The id is the text between the label and that delimiter.
    const std::string tree = command_output("xwininfo -children -id " + id);
    const std::string label = "Parent window id: ";
    const auto start = tree.find(label) + label.size();
    return tree.substr(start, tree.find_first_of(" \n", start) - start);
}

// One form is built for the whole suite and shared by every test. A test that adds or reorders
// widgets must undo it, as .later is destroyed and each raised widget is lowered back below the
// canvas.
class FormWindow : public testing::Test {
protected:
    // update() runs before any test so that Tk has given every widget its real geometry before
    // winfo is asked.
    static void SetUpTestSuite()
    {
        form = std::make_unique<FormHarness>();
        form->build_window();
        form->update();
        // text_items lists text item ids in stacking order. text_item returns the first text item
        // with exactly that text, or raises an error. placed_geometry formats place info as
        // WxH+X+Y to match winfo geometry. place_command picks the recorded place command for one
        // widget.
        eval(R"tcl(
            proc text_items {} {
                lmap item [.canvas find all] { if {[.canvas type $item] ne "text"} continue; set item }
            }
            proc text_item {text} {
                foreach item [.canvas find all] {
                    if {[.canvas type $item] eq "text" && [.canvas itemcget $item -text] eq $text} { return $item }
                }
                error "no text \"$text\" on the canvas"
            }
            proc placed_geometry {widget} {
                set at [place info $widget]
                format %sx%s+%s+%s [dict get $at -width] [dict get $at -height] [dict get $at -x] [dict get $at -y]
            }
            proc place_command {widget} {
                lsearch -inline -index 1 [lsearch -all -inline -index 0 $::created place] $widget
            }
        )tcl");
    }
    static void TearDownTestSuite() { form.reset(); }
    static std::string eval(const std::string& script) { return form->eval(script); }
    // Each word goes to Tcl as its own object without substitution, so a label such as "Does your
    // program use tkinter? [y/n]" keeps its brackets.
    static std::string eval(std::initializer_list<tcl::Obj> words) { return form->interp().eval(words).str(); }
    // std::stoi throws if the script's result does not start with a number.
    static int pixels(const std::string& script) { return std::stoi(eval(script)); }
    // The x (0) or y (1) of a canvas item's point, in whole pixels.
    static int coordinate(const std::string& item, int which)
    {
        // Tcl's int() truncates, so a coordinate of 276.5 becomes 276.
        return pixels("expr {int([lindex [.canvas coords " + item + "] " + std::to_string(which) + "])}");
    }
    // Joins the numbers with single spaces, which is also Tcl's list form: {3, 4} gives "3 4".
    static std::string numbers(std::initializer_list<int> values)
    {
        std::string text;
        for (int value : values)
            text += (text.empty() ? "" : " ") + std::to_string(value);
        return text;
    }
    // Takes " " for Tcl list form and " by " for xprop's wording.
    static std::string window_size(const char* between)
    {
        return eval("winfo width .") + between + eval("winfo height .");
    }

    static std::unique_ptr<FormHarness> form;
};

std::unique_ptr<FormHarness> FormWindow::form;

// The form's positions and sizes are the creation test's to hold; here they
// are read from the built form, and what Tk shows is held against them.

TEST_F(FormWindow, IsTitledWhiteAndAsLargeAsItsCanvasAsks)
{
    EXPECT_EQ(eval("wm title ."), "Tovrin");
    EXPECT_EQ(window_size(" "), eval("list [.canvas cget -width] [.canvas cget -height]"));
    // wm geometry has the form WxH+X+Y, and splitting at "+" leaves WxH.
    EXPECT_EQ(eval("lindex [split [wm geometry .] +] 0"),
              eval("format %sx%s [.canvas cget -width] [.canvas cget -height]"));
    EXPECT_EQ(eval(". cget -bg"), "#FFFFFF");
}

TEST_F(FormWindow, CannotBeResizedInEitherDirection)
{
    EXPECT_EQ(eval("wm resizable ."), "0 0");
    // A window manager honours the fixed size through the size hints Tk sets.
    const std::string hints = command_output("xprop -id " + wrapper_of(eval("winfo id .")) + " WM_NORMAL_HINTS");
    // With the minimum and maximum both equal to the current size, a window manager allows no
    // resizing.
    EXPECT_NE(hints.find("program specified minimum size: " + window_size(" by ")), std::string::npos) << hints;
    EXPECT_NE(hints.find("program specified maximum size: " + window_size(" by ")), std::string::npos) << hints;
}

TEST_F(FormWindow, IconIsTheIconPictureAlsoForLaterWindows)
{
    EXPECT_EQ(eval("icon_image cget -file"), (form->state.ASSETS_PATH / "icon.png").string());
    const auto icon_size = [](const std::string& toplevel) {
        // The format prints the first two 32-bit values of _NET_WM_ICON, the icon's width and
        // height.
        const std::string icon = command_output("xprop -id " + wrapper_of(eval("winfo id " + toplevel)) +
                                                " -notype -f _NET_WM_ICON 32c ': $0 by $1\\n' _NET_WM_ICON");
        return icon;
    };
    EXPECT_EQ(icon_size("."), "_NET_WM_ICON: 64 by 64\n");
    // The new toplevel gets the same icon only because iconphoto was given -default. The window is
    // destroyed afterwards to keep the shared form unchanged.
    eval("toplevel .later; update");
    EXPECT_EQ(icon_size(".later"), "_NET_WM_ICON: 64 by 64\n");
    eval("destroy .later");
}

TEST_F(FormWindow, CanvasCoversTheWindowWithoutBorder)
{
    EXPECT_EQ(eval("list [winfo x .canvas] [winfo y .canvas] [winfo width .canvas] [winfo height .canvas]"),
              "0 0 " + window_size(" "));
    EXPECT_EQ(eval("list [.canvas cget -bd] [.canvas cget -highlightthickness] [.canvas cget -bg]"),
              "0 0 #FFFFFF");
    // Canvas point (0, 0) is the window's top-left pixel.
    EXPECT_EQ(eval("list [.canvas canvasx 0] [.canvas canvasy 0]"), "0.0 0.0");
}

TEST_F(FormWindow, CanvasItemsStayAsCreatedInCreationOrder)
{
    // Keeps the recorded commands whose first word is .canvas and second is create, in recorded
    // order.
    eval("set creations [lsearch -all -inline -index 1 [lsearch -all -inline -index 0 $::created .canvas] create]");
    const int count = pixels("llength $creations");
    ASSERT_EQ(eval("llength [.canvas find all]"), std::to_string(count));
    for (int position = 0; position < count; ++position) {
        // find all lists items bottom to top. Nothing has been raised, so position n is the item
        // from the nth create.
        const std::string id = eval("lindex [.canvas find all] " + std::to_string(position));
        eval("set creation [lindex $creations " + std::to_string(position) + "]");
        SCOPED_TRACE("item " + id + " from " + eval("set creation"));
        const std::string type = eval("lindex $creation 2");
        EXPECT_EQ(eval(".canvas type " + id), type);
        EXPECT_EQ(eval(".canvas coords " + id), eval("lrange $creation 3 4"));
        // Words from index 5 onward are option/value pairs, and each option's current value must
        // equal the value it was created with.
        EXPECT_EQ(eval("lmap {option value} [lrange $creation 5 end] {.canvas itemcget " + id + " $option}"),
                  eval("lmap {option value} [lrange $creation 5 end] {set value}"));
        // Pictures are created without -anchor, so Tk's default of center applies to them.
        EXPECT_EQ(eval(".canvas itemcget " + id + " -anchor"), type == "text" ? "nw" : "center");
    }
}

TEST_F(FormWindow, CanvasStacksPicturesTextsFieldPicturesAndTheCornerPicture)
{
    const FrontendState& state = form->state;
    std::string bottom_to_top;
    const auto add = [&](const std::string& ids) { bottom_to_top += (bottom_to_top.empty() ? "" : " ") + ids; };
    for (std::size_t n = 1; n <= 8; ++n)
        add(std::to_string(state.image[n]));
    // Ten text items, placed between the pictures and the field pictures because they were created
    // in between.
    add(eval("text_items"));
    for (Field field : all_fields)
        add(std::to_string(state.entry_bg[field]));
    add(std::to_string(state.image[9]));
    EXPECT_EQ(eval(".canvas find all"), bottom_to_top);

    // The ids the form holds are those of the items showing its pictures.
    for (std::size_t n = 1; n <= 9; ++n)
        EXPECT_EQ(eval({".canvas", "itemcget", state.image[n], "-image"}), state.image_image[n]);
    for (Field field : all_fields)
        EXPECT_EQ(eval({".canvas", "itemcget", state.entry_bg[field], "-image"}), state.entry_image[field]);
}

TEST_F(FormWindow, TextsAreBlackInPoppinsMediumOfAPixelSize)
{
    eval("set texts [text_items]");
    // 10 = 2 headings + 8 labels.
    ASSERT_EQ(eval("llength $texts"), "10");
    for (int i = 0; i < 10; ++i) {
        const std::string id = eval("lindex $texts " + std::to_string(i));
        SCOPED_TRACE(eval(".canvas itemcget " + id + " -text"));
        EXPECT_EQ(eval("llength [.canvas itemcget " + id + " -font]"), "2");
        EXPECT_EQ(eval("lindex [.canvas itemcget " + id + " -font] 0"), "Poppins Medium");
        // Tk reads a negative font size as pixels, not points.
        EXPECT_EQ(eval("expr {[lindex [.canvas itemcget " + id + " -font] 1] < 0}"), "1");
        EXPECT_EQ(eval(".canvas itemcget " + id + " -fill"), "#000000");
    }
}

TEST_F(FormWindow, PicturesAreCentredAndTextsHangFromTheirPoint)
{
    const std::string image_1 = std::to_string(form->state.image[1]);
    const PictureSize size = placeholder_pictures().at("image_1.png");
    const int x = coordinate(image_1, 0);
    const int y = coordinate(image_1, 1);
    // A picture centred on its point spreads half its width and height to each side.
    EXPECT_EQ(eval(".canvas bbox " + image_1), numbers({x - size.width / 2, y - size.height / 2,
                                                        x + size.width / 2, y + size.height / 2}));
    // Tk pads a text's bounding box by one pixel on the left.
    const std::string label = eval({"text_item", "Product name:"});
    EXPECT_EQ(eval("lrange [.canvas bbox " + label + "] 0 1"),
              numbers({coordinate(label, 0) - 1, coordinate(label, 1)}));
    // At their points the corner picture, drawn last, and a label are on top.
    const std::string image_9 = std::to_string(form->state.image[9]);
    const auto topmost_at = [](int x, int y) {
        // find overlapping returns items in stacking order, so the last one is the topmost under
        // that pixel.
        return eval("lindex [.canvas find overlapping " + numbers({x, y, x + 1, y + 1}) + "] end");
    };
    EXPECT_EQ(topmost_at(coordinate(image_9, 0), coordinate(image_9, 1)), image_9);
    EXPECT_EQ(topmost_at(coordinate(label, 0) + 71, coordinate(label, 1) + 19), label);
}

TEST_F(FormWindow, EntriesAreEmptyBorderlessFieldsWherePlacedOverTheirPictures)
{
    // No field has keyboard focus when the form first appears.
    EXPECT_EQ(eval("string match .entry_* [focus]"), "0");
    for (Field field : all_fields) {
        const std::string entry = form->state.entry[field];
        SCOPED_TRACE(entry);
        EXPECT_EQ(eval("winfo parent " + entry), ".");
        EXPECT_EQ(eval("winfo class " + entry), "Entry");
        EXPECT_EQ(eval(entry + " get"), "");
        EXPECT_EQ(eval("list [" + entry + " cget -font] [" + entry + " cget -bd] [" + entry + " cget -bg] [" +
                       entry + " cget -fg] [" + entry + " cget -highlightthickness]"),
                  "{Poppins -25} 0 #F9F6F6 #000716 0");
        EXPECT_EQ(eval("list [dict get [place info " + entry + "] -anchor] [dict get [place info " + entry +
                       "] -relx] [dict get [place info " + entry + "] -in]"),
                  "nw 0 .");
        // For example, entry_1 placed at 43, 257 with size 400 by 37 must show as 400x37+43+257.
        EXPECT_EQ(eval("winfo geometry " + entry), eval("placed_geometry " + entry));
        // The field's picture is centred under it, one pixel below its middle.
        EXPECT_EQ(eval(".canvas coords " + std::to_string(form->state.entry_bg[field])),
                  eval("set at [place info " + entry + "]; "
                       "list [expr {[dict get $at -x] + [dict get $at -width] / 2.0}] "
                       "[expr {[dict get $at -y] + [dict get $at -height] / 2.0 + 1}]"));
    }
}

struct FieldOnScreen {
    Field field;
    const char* label;
    std::size_t browse_button;  // 0: none
};

// Listed by field, not in creation order. The number is the index into state.button of the field's
// browse button.
constexpr std::array<FieldOnScreen, 8> fields_on_screen{{
    {Field::product_name, "Product name:", 0},
    {Field::file_version, "File Version:", 0},
    {Field::file_description, "File Description:", 0},
    {Field::author, "Author:", 0},
    {Field::icon_path, "Icon path (optional):", 4},
    {Field::uses_tkinter, "Does your program use tkinter? [y/n]", 0},
    {Field::python_file, "Python File:", 2},
    {Field::output_folder, "Output folder:", 3},
}};

TEST_F(FormWindow, EachFieldStandsUnderItsLabelWithItsBrowseButtonBeside)
{
    for (const FieldOnScreen& c : fields_on_screen) {
        const std::string entry = form->state.entry[c.field];
        SCOPED_TRACE(entry + " under " + c.label);
        const std::string label = eval({"text_item", c.label});
        const int label_x = coordinate(label, 0);
        const int label_y = coordinate(label, 1);
        const int x = pixels("winfo x " + entry);
        const int y = pixels("winfo y " + entry);
        // Indented a little from its label, and its top 55 to 66 pixels below the label's.
        EXPECT_GT(x - label_x, 0);
        EXPECT_LT(x - label_x, 30);
        EXPECT_GE(y - label_y, 55);
        EXPECT_LE(y - label_y, 66);
        if (c.browse_button == 0)
            continue;
        const std::string button = form->state.button[c.browse_button];
        // Just right of the field, their middles level within a pixel.
        const int gap = pixels("winfo x " + button) - (x + pixels("winfo width " + entry));
        EXPECT_GT(gap, 0);
        EXPECT_LT(gap, 20);
        // Middles are compared doubled to stay in whole numbers, and a difference of at most 2
        // means at most one pixel. For example, a button at y 381 with height 38 gives 800, and a
        // field at y 382 with height 37 gives 801.
        EXPECT_LE(std::abs(2 * pixels("winfo y " + button) + pixels("winfo height " + button) -
                           (2 * y + pixels("winfo height " + entry))),
                  2);
    }
}

struct ButtonCase {
    std::size_t n;
    const char* command;
};

constexpr std::array<ButtonCase, 4> buttons{{
    {1, "build"},
    {2, "select_py_file"},
    {3, "select_folder"},
    {4, "select_ico_file"},
}};

TEST_F(FormWindow, ButtonsAreFlatPicturesOfTheirPlacedSize)
{
    for (const ButtonCase& c : buttons) {
        const std::string button = form->state.button[c.n];
        SCOPED_TRACE(button);
        EXPECT_EQ(eval("winfo parent " + button), ".");
        // An empty -text means only the picture is shown.
        EXPECT_EQ(eval("list [" + button + " cget -image] [" + button + " cget -borderwidth] [" + button +
                       " cget -highlightthickness] [" + button + " cget -command] [" + button +
                       " cget -cursor] [" + button + " cget -relief] [" + button + " cget -text]"),
                  "button_image_" + std::to_string(c.n) + " 0 0 " + c.command + " hand2 flat {}");
        // The size comes from the placement, not from the picture.
        EXPECT_EQ(eval("winfo geometry " + button), eval("placed_geometry " + button));
    }
    // Rounded on screen, the build button's top and height still end where
    // its unrounded ones do.
    EXPECT_EQ(eval("expr {[winfo y .button_1] + [winfo height .button_1]}"),
              eval("set at [place_command .button_1]; expr {round([lindex $at 5] + [lindex $at 9])}"));
}

TEST_F(FormWindow, WidgetsLieAboveTheCanvasInCreationOrder)
{
    // Sibling widgets stack in creation order, so the canvas, created first, lies beneath all the
    // others.
    EXPECT_EQ(eval("winfo children ."),
              ".canvas .button_1 .entry_1 .entry_2 .entry_3 .entry_4 .entry_5 .entry_6 .entry_7 .entry_8 "
              ".button_2 .button_3 .button_4");
    // Raises the widget and puts the canvas just below it, then asks which window contains a point
    // 5 pixels inside the widget's corner.
    for (const char* widget : {".button_1", ".entry_5", ".button_4"})
        EXPECT_EQ(eval(std::string("raise ") + widget + "; lower .canvas " + widget + "; winfo containing "
                       "[expr {[winfo rootx " + widget + "] + 5}] [expr {[winfo rooty " + widget + "] + 5}]"),
                  widget);
}

}  // namespace
