#pragma once
// An editor past its title screen for the batch tests: commands sent and settled, the file
// dialogs answered, the texts of the boxes shown.

#include <string>
#include <vector>

#include "tests/editor/editor_fixture.h"

namespace placardo::test {

using Script = ScriptedDialogs::Script;

// A file dialog: the name typed and OK pressed.
Script Name(const std::string& name);
// "Select Batch Source": the radio button of that id, then OK.
Script Source(int button);
// "Select Insert Size": the part at that index of the list, then OK.
Script Part(int part);

class BatchEditorTest : public EditorTest {
protected:
    void SetUp() override;
    void Send(int id);
    // Open Batch on the file of that name in the test's directory, to its first sign.
    void OpenBatch(const std::string& name);
    void ExpectAllDialogsScripted();
    // The first text line of the working sign.
    std::string Current();
    // The texts of the boxes shown since the last call.
    std::vector<std::string> TakeShown();
    // The numbers of the "sign N" records of the working file.
    std::vector<int> Working();
    std::string Path(const std::string& name) const;
};

}  // namespace placardo::test
