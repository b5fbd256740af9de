#pragma once
// An editor past the insert-size dialog with PLS158 (8.125 inches wide) open, whose dialogs
// the tests answer by control id through the main window's commands.

#include <string>

#include "model/sign.h"
#include "tests/editor/editor_fixture.h"

namespace placardo::test {

class ElementDialogTest : public EditorTest {
protected:
    void SetUp() override;

    Sign& sign() { return ctx().sign; }
    // Sends the command; its dialogs are answered by the scripts queued with dialogs.Then.
    void Send(int command);
    // The sign holds only the lines, symbols and rules counted; Edit All opens their dialogs.
    void Only(int lines, int symbols, int rules);
    // The texts of the message boxes shown since the last call.
    std::vector<std::string> Messages();
};

}  // namespace placardo::test
