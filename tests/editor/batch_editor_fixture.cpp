/*
 * Supplies the scripted answers and the setup that the batch tests drive an editor with. A Script
 * is queued for a dialog before the command that opens it is sent, and then types, chooses and
 * clicks in that dialog. SetUp takes the editor past its title screen and empties the logs of
 * boxes and dialogs, so that a test finds there what it caused itself.
 */
#include "tests/editor/batch_editor_fixture.h"

#include "editor/main_frame.h"
#include "model/text_codec.h"
#include "resources/command_ids.h"
#include "tests/batch/batch_fixture.h"

namespace placardo::test {

Script Name(const std::string& name) {
    return [name](DialogDriver& d) {
        d.Type(dlg::kFileName, name);
        d.Click(dlg::kFileOk);
    };
}

Script Source(int button) {
    return [button](DialogDriver& d) {
        d.Click(button);
        d.Click(dlg::kBatchSourceOk);
    };
}

Script Part(int part) {
    return [part](DialogDriver& d) {
        d.Choose(dlg::kPartList, part);
        d.Click(dlg::kPartOk);
    };
}

void BatchEditorTest::SetUp() {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    // The file dialogs start in the test's directory.
    ctx().batch.directory = dir.path().toStdString();
    boxes.shown.clear();
    dialogs.shown.clear();
}

void BatchEditorTest::Send(int id) {
    editor->main().SendCommand(id);
    Settle();
}

void BatchEditorTest::OpenBatch(const std::string& name) {
    dialogs.Then("#38", Name(name));
    Send(cmd::kOpenBatch);
    // A successful open leaves work to the deferred timer, so the batch can be looked at after
    // that has expired.
    ASSERT_NO_FATAL_FAILURE(ExpireDeferredTimer());
}

void BatchEditorTest::ExpectAllDialogsScripted() {
    // The streamed part is evaluated on failure alone, so front() is not called on an empty list.
    EXPECT_TRUE(dialogs.unexpected.empty()) << dialogs.unexpected.front();
    EXPECT_TRUE(dialogs.leftOpen.empty()) << dialogs.leftOpen.front();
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
