#include "tests/editor/batch_editor_fixture.h"

#include "editor/main_frame.h"
#include "model/text_codec.h"
#include "tests/batch/batch_fixture.h"

namespace placardo::test {

void BatchEditorTest::SetUp() {
    Start();
    Dismiss();
    // The file dialogs start in the test's directory.
    ctx().batch.directory = dir.path().toStdString();
    boxes.shown.clear();
    dialogs.shown.clear();
}

void BatchEditorTest::Send(int id) {
    editor->main().SendCommand(id);
    Settle();
}

std::string BatchEditorTest::Current() { return std::string(FieldText(ctx().sign.lineText[0])); }

std::vector<std::string> BatchEditorTest::TakeShown() {
    std::vector<std::string> texts;
    for (const BoxRequest& r : boxes.shown) texts.push_back(r.text);
    boxes.shown.clear();
    return texts;
}

std::vector<int> BatchEditorTest::Working() { return Numbers(ctx().batch.workFilePath); }

std::string BatchEditorTest::Path(const std::string& name) const {
    return (dir.path() + "/").toStdString() + name;
}

}  // namespace placardo::test
