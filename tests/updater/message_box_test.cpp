// The real Tk message boxes, answered with real key presses (xdotool).
#include <gtest/gtest.h>
#include <stdexcept>

#include "dialog_keys.h"
#include "environment_variable.h"
#include "message_boxes.h"
#include "private_display.h"

namespace {

// The boxes open on the display of this process: Tk keeps a display it has
// used to the end of the process.
class MessageBoxes : public ::testing::Test {
protected:
    static void SetUpTestSuite() { updater::set_up_toolkit(); }
    test_support::DisplayInUse display{test_support::display_of_this_process()};
};

TEST_F(MessageBoxes, QuestionGivesTheAnswerOfTheKeyPressed)
{
    const struct {
        std::vector<std::string> keys;
        bool answer;
    } cases[] = {
        {{"Return"}, true},     // Yes is the default button
        {{"alt+n"}, false},     // the underlined letter of No
        {{"Tab", "space"}, false},
    };
    for (const auto& c : cases) {
        auto person = test_support::press_keys_in_dialog("Update found", c.keys);
        EXPECT_EQ(updater::ask_update_question("2.0"), c.answer) << c.keys.front();
        EXPECT_EQ(person->wait(), 0);
    }
}

TEST_F(MessageBoxes, ErrorBoxWaitsUntilClosed)
{
    auto person = test_support::press_keys_in_dialog("Error", {"Return"});
    EXPECT_NO_THROW(updater::show_error_box("404 Client Error: Not Found for url: https://localhost/"));
    // Had the box not waited for the key, xdotool would not have found it.
    EXPECT_EQ(person->wait(), 0);
}

TEST_F(MessageBoxes, WithoutDisplayTheBoxesFail)
{
    const test_support::EnvironmentVariable no_display("DISPLAY", std::nullopt);
    EXPECT_THROW(updater::ask_update_question("2.0"), std::runtime_error);
    EXPECT_THROW(updater::show_error_box("x"), std::runtime_error);
}

}  // namespace
