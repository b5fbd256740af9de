// Templates and batches opened by name past the start: dropped on the window, or chosen from
// File's list of the files opened last.

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

#include "batch/template_file.h"
#include "editor/batch_commands.h"
#include "platform/frame_window.h"
#include "platform/profile.h"
#include "resources/command_ids.h"
#include "tests/batch/batch_fixture.h"
#include "tests/editor/batch_editor_fixture.h"

namespace placardo::test {
namespace {

// Sends the editor window the drag and drop events a desktop would, or picks a File menu entry,
// and then checks the sign, the batch mode, the message boxes and the list of recent files.
// WriteDoor makes the templates, Drop delivers a file and reports whether the window took it, and
// Listed reads the menu back. Drops within a test build on what earlier ones left open, so their
// order matters.
class OpenFileTest : public BatchEditorTest {
protected:
    // The file dragged over the window and, when the window takes it, dropped there.
    bool Drop(const std::string& file) {
        // Both events hold only a pointer to this data, so it has to outlive them; sendEvent
        // delivers at once, which makes a local object enough.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file))});
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&editor->frame(), &enter);
        // A window that refuses the drag is not sent the drop by the desktop either, so the helper
        // stops here and reports the file as not taken.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&editor->frame(), &drop);
        Settle();
        return drop.isAccepted();
    }
    // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test too.
    void WriteDoor(const std::string& name, int number, int16_t part) {
        Sign door = Numbered(number);
        door.part = part;
        std::string error;
        ASSERT_TRUE(WriteTemplate(Path(name), door, error)) << error;
    }
    // The File menu's entries of the files opened last, in order.
    std::vector<std::string> Listed() {
        std::vector<std::string> texts;
        // Ids without a menu item are skipped, so the length of the result is the number of files
        // listed.
        for (int id = cmd::kFirstRecent; id <= cmd::kLastRecent; ++id)
            if (const Menu::Item* item = ctx().windows.ghMenu->Find(id))
                texts.push_back(item->text);
        return texts;
    }
};

TEST_F(OpenFileTest, ADroppedTemplateOrBatchOpensAsOnTheCommandLine) {
    ASSERT_NO_FATAL_FAILURE(WriteDoor("door.tpl", 9, 3));
    ASSERT_TRUE(Drop(Path("door.tpl")));
    EXPECT_EQ(ctx().sign.part, 3);
    EXPECT_EQ(Current(), "sign 9");
    EXPECT_EQ(ctx().shell.isShowControl, 0) << "no gallery: the sign is designed";

    PutRecords(Path("office.plb"), {1, 2});
    ASSERT_TRUE(Drop(Path("office.plb")));
    ASSERT_NO_FATAL_FAILURE(ExpireDeferredTimer());
    EXPECT_EQ(ctx().shell.batchMode, BatchMode::Open);
    EXPECT_EQ(Current(), "sign 1");
    EXPECT_TRUE(boxes.shown.empty());

    // Another file while the batch is open asks as Close asks; Cancel keeps the batch.
    boxes.answers = {BoxAnswer::Cancel};
    ASSERT_TRUE(Drop(Path("door.tpl")));
    ASSERT_EQ(TakeShown(), std::vector<std::string>{"Save Batch before closing?"});
    EXPECT_EQ(ctx().shell.batchMode, BatchMode::Open);
    EXPECT_EQ(Current(), "sign 1");
    // No gives up the batch unsaved, so the template opens and the mode falls back to Single.
    boxes.answers = {BoxAnswer::No};
    ASSERT_TRUE(Drop(Path("door.tpl")));
    EXPECT_EQ(TakeShown(), std::vector<std::string>{"Save Batch before closing?"});
    EXPECT_EQ(ctx().shell.batchMode, BatchMode::Single);
    EXPECT_EQ(Current(), "sign 9");
}

TEST_F(OpenFileTest, OnlyOneTemplateOrBatchIsTakenAndADamagedOneLeavesTheSign) {
    ASSERT_NO_FATAL_FAILURE(WriteDoor("door.tpl", 9, 3));
    ASSERT_TRUE(Drop(Path("door.tpl")));
    Put(Path("notes.txt"), "Room 12\n");
    EXPECT_FALSE(Drop(Path("notes.txt")));
    Put(Path("short.tpl"), std::string(100, '\0'));
    // The drop is accepted although the content is no template; the failure comes afterwards as
    // one box naming the file.
    ASSERT_TRUE(Drop(Path("short.tpl")));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("short.tpl"), std::string::npos);
    EXPECT_EQ(Current(), "sign 9") << "the sign on screen stays";
    EXPECT_EQ(ctx().sign.part, 3);
    EXPECT_TRUE(dialogs.shown.empty()) << "no insert size asked, as at the start";
}

TEST_F(OpenFileTest, FileListsTheLastFourOpenedAcrossStartsAndDropsAMissingOne) {
    // The first letter's character code becomes the sign number, so b.tpl holds "sign 98".
    for (const char* name : {"a.tpl", "b.tpl", "c.tpl", "d.tpl", "e.tpl"})
        ASSERT_NO_FATAL_FAILURE(WriteDoor(name, name[0], 3));
    // The second b.tpl moves its entry up instead of adding one: b, c, a, then d and e in front,
    // and a.tpl falls off the end.
    for (const char* name : {"a.tpl", "b.tpl", "c.tpl", "b.tpl", "d.tpl", "e.tpl"})
        ASSERT_TRUE(Drop(Path(name)));
    const std::vector<std::string> four = {"&1 " + Path("e.tpl"), "&2 " + Path("d.tpl"),
                                           "&3 " + Path("b.tpl"), "&4 " + Path("c.tpl")};
    EXPECT_EQ(Listed(), four) << "newest first, each once, four at most";
    EXPECT_EQ(Profile::Read(SettingsFile()).Get("Recent Files", "File1", "", 1024), Path("e.tpl"));

    editor.reset();
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    EXPECT_EQ(Listed(), four) << "kept for the next start";

    Send(cmd::kFirstRecent + 2);
    EXPECT_EQ(ctx().sign.numLines, 1);
    EXPECT_EQ(Current(), "sign 98") << "b.tpl";
    EXPECT_EQ(Listed().front(), "&1 " + Path("b.tpl"));

    ASSERT_TRUE(QFile::remove(QString::fromStdString(Path("c.tpl"))));
    // Opening b.tpl made the list b, e, d, c, so the last id now stands for the deleted c.tpl.
    Send(cmd::kLastRecent);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("c.tpl' is no longer there"), std::string::npos)
        << boxes.shown[0].text;
    EXPECT_EQ(Listed(), (std::vector<std::string>{"&1 " + Path("b.tpl"), "&2 " + Path("e.tpl"),
                                                  "&3 " + Path("d.tpl")}));
    EXPECT_EQ(Current(), "sign 98") << "the sign on screen stays";
}

TEST_F(OpenFileTest, ABatchOpenedByItsDialogJoinsTheList) {
    PutRecords(Path("office.plb"), {1, 2});
    ASSERT_NO_FATAL_FAILURE(OpenBatch("office.plb"));
    EXPECT_EQ(Listed(), std::vector<std::string>{"&1 " + Path("office.plb")});
}

}  // namespace
}  // namespace placardo::test
