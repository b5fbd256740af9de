/*
 * Opens an editor on the empty format for each test, then sends commands, sets element counts and
 * hands over the box texts.
 */
#include "tests/editor/element_fixture.h"

#include "editor/main_frame.h"

namespace placardo::test {

void ElementDialogTest::SetUp() {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Dismiss(0));
    ASSERT_NO_FATAL_FAILURE(ChooseFormat(9));  // the empty format
    dialogs.shown.clear();
    boxes.shown.clear();
}

void ElementDialogTest::Send(int command) { editor->main().SendCommand(command); }

void ElementDialogTest::Only(int lines, int symbols, int rules) {
    // Only the counts change; the element fields keep what they held.
    sign().numLines = static_cast<int16_t>(lines);
    sign().numSymbols = static_cast<int16_t>(symbols);
    sign().numRules = static_cast<int16_t>(rules);
}

std::vector<std::string> ElementDialogTest::Messages() {
    std::vector<std::string> texts;
    for (const BoxRequest& box : boxes.shown) texts.push_back(box.text);
    // Emptied so that the next call returns only newer boxes.
    boxes.shown.clear();
    return texts;
}

}  // namespace placardo::test
