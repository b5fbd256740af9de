#pragma once
// An editor past its title screen for the batch tests: commands sent and settled, the texts of
// the boxes shown.

#include <string>
#include <vector>

#include "tests/editor/editor_fixture.h"

namespace placardo::test {

class BatchEditorTest : public EditorTest {
protected:
    void SetUp() override;
    void Send(int id);
    // The first text line of the working sign.
    std::string Current();
    // The texts of the boxes shown since the last call.
    std::vector<std::string> TakeShown();
    // The numbers of the "sign N" records of the working file.
    std::vector<int> Working();
    std::string Path(const std::string& name) const;
};

}  // namespace placardo::test
