// The batch commands through the main window: stepping through the working file, new signs,
// delete, save and close, and the batch made from a text or CSV file.

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "batch/batch_store.h"
#include "batch/record_store.h"
#include "editor/button_bar.h"
#include "editor/draw_area.h"
#include "editor/main_frame.h"
#include "model/text_codec.h"
#include "platform/frame_window.h"
#include "platform/quoted.h"
#include "resources/command_ids.h"
#include "resources/dialog_ids.h"
#include "tests/batch/batch_fixture.h"
#include "tests/editor/batch_editor_fixture.h"
#include "tests/small_disk.h"
#include "tests/support/dialog_driver.h"

namespace placardo::test {
namespace {

// Drives the editor's batch commands inside the test process and checks what they leave behind. A
// test sets up a batch, changes the sign in memory, sends a command and then compares three
// places: the sign on screen, the working file that steps write to, and the batch file that a save
// writes to. Answers for message boxes and scripts for dialogs are queued before the command,
// since they are used while it runs. Shown messages are collected, so a test takes or clears them
// before it counts the next ones.
class BatchCommandsTest : public BatchEditorTest {
protected:
    // Open Batch on a batch file of signs "sign N".
    void OpenBatch(const std::vector<int>& numbers) {
        // This path and the bare name passed to the fixture below must mean the same file, as
        // tests compare the batch file through this member after a command.
        batchFile = Path("office.plb");
        PutRecords(batchFile, numbers);
        ASSERT_NO_FATAL_FAILURE(BatchEditorTest::OpenBatch("office"));
    }

    // A new batch whose Create Batch reads `name`, holding `text`, into a design of format 0 of
    // PLS66 with `lines` text lines.
    void DesignFor(const std::string& name, const std::string& text, int lines) {
        ctx().shell.batchMode = BatchMode::TextFile;
        ctx().batch.textFileInfo = Path(name);
        // Starts from a working file without records, so that whatever it holds later came from
        // Create Batch.
        PutRecords(ctx().batch.workFilePath, {});
        Put(ctx().batch.textFileInfo, text);
        Send(516);
        ASSERT_NO_FATAL_FAILURE(ChooseFormat(0));
        // Set after the format is chosen, because choosing one fills in the sign and with it the
        // number of lines.
        ctx().sign.numLines = static_cast<int16_t>(lines);
    }

    // Exit, or closing the window; true when the editor ended.
    bool Leave(bool closing) {
        if (closing) {
            // The return value of close tells whether the window agreed to close. It is shown
            // again because the test goes on with the same editor.
            const bool closed = editor->frame().close();
            editor->frame().show();
            Settle();
            return closed;
        }
        // The counter runs on through the test, so the answer is whether this one command raised
        // it.
        const int before = quits;
        Send(cmd::kExit);
        return quits > before;
    }

    // Path of the batch file last written by OpenBatch.
    std::string batchFile;
};

TEST_F(BatchCommandsTest, SteppingWritesEachSignBackAndStopsAtTheEnds) {
    ASSERT_NO_FATAL_FAILURE(OpenBatch({1, 2, 3}));
    EXPECT_EQ(ctx().shell.batchMode, BatchMode::Open);
    EXPECT_EQ(Current(), "sign 1");
    ASSERT_NE(ctx().windows.hButtonBar, nullptr) << "the full bar of an opened batch";

    // The edit is in memory alone; the next step has to write it to the working file, or stepping
    // back would show "sign 1" again.
    CopyText(ctx().sign.lineText[0], "edited 1");
    Send(cmd::kNext);
    EXPECT_EQ(Current(), "sign 2");
    EXPECT_EQ(ctx().shell.curSign, 1);
    // From index 1 the first of these reaches index 2, the last of three signs; the second has
    // nowhere to go, so it gives the message and leaves the index alone.
    Send(cmd::kNext);
    Send(cmd::kNext);
    EXPECT_EQ(TakeShown(), (std::vector<std::string>{"No more signs!"}));
    EXPECT_EQ(ctx().shell.curSign, 2);
    EXPECT_EQ(Current(), "sign 3");

    Send(cmd::kPrevious);
    Send(cmd::kPrevious);
    EXPECT_EQ(Current(), "edited 1");
    Send(cmd::kPrevious);
    EXPECT_EQ(TakeShown(), (std::vector<std::string>{"No more signs!"}));
    EXPECT_EQ(ctx().shell.curSign, 0);
    EXPECT_EQ(Numbers(batchFile), (std::vector<int>{1, 2, 3}))
        << "the batch file changes only on a save";
}

TEST_F(BatchCommandsTest, PageKeysStepOnceAPressAtAnyRateAndGrayedOpenBatchIsNoKey) {
    ASSERT_NO_FATAL_FAILURE(OpenBatch({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // Key shortcuts need an active window, so the test waits for that before it sends keys.
    editor->frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor->frame()));
    // Presses as fast as keys repeat: each is a step of its own, done when the key is handled.
    for (int i = 0; i < 10; ++i) QTest::keyClick(&editor->frame(), Qt::Key_PageDown);
    // Ten steps from index 0 end at index 10, which is "sign 11" as the index counts from zero.
    // Twelve signs leave room, so the end of the batch does not hide a lost or doubled step.
    EXPECT_EQ(ctx().shell.curSign, 10);
    EXPECT_EQ(Current(), "sign 11");
    for (int i = 0; i < 3; ++i) QTest::keyClick(&editor->frame(), Qt::Key_PageUp);
    EXPECT_EQ(Current(), "sign 8");
    // Forgets the dialogs that opening the batch showed, so that one opened by the shortcut would
    // stand out.
    dialogs.shown.clear();
    QTest::keyClick(&editor->frame(), Qt::Key_O, Qt::ControlModifier);
    Settle();
    EXPECT_TRUE(dialogs.shown.empty()) << "Open Batch is grayed while a batch is open";
}

TEST_F(BatchCommandsTest, TheSignNumberIsRedrawnWhole) {
    // Twelve equal signs, so that between steps nothing but the sign's number changes on screen.
    ASSERT_NO_FATAL_FAILURE(OpenBatch(std::vector<int>(12, 1)));
    // Nine steps show number 10, and one back shows the shorter number 9, which must cover all of
    // the wider text.
    for (int i = 0; i < 9; ++i) Send(cmd::kNext);
    Send(cmd::kPrevious);
    ASSERT_EQ(ctx().shell.curSign, 8);
    // A deep copy, which the repaint below cannot change. Everything is then drawn afresh, and the
    // two pictures must agree to the pixel.
    const QImage shown = editor->main().Backing().copy();
    editor->main().Invalidate();
    if (DrawArea* area = ctx().windows.hWndDrawArea) area->Invalidate();
    Settle();
    EXPECT_TRUE(shown == editor->main().Backing())
        << "\"Sign #10\" left its edges around \"Sign #9\"";
}

TEST_F(BatchCommandsTest, NewAtSignOneDuplicatesItAndDeleteOfTheOnlySignEmptiesTheBatch) {
    ASSERT_NO_FATAL_FAILURE(OpenBatch({1, 2, 3}));
    // Moves to index 1 first, so the sign copied is "sign 2" and the working file becomes 1, 2, 2,
    // 3 with the index unchanged.
    Send(cmd::kNext);
    Send(cmd::kNewSign);
    EXPECT_EQ(Working(), (std::vector<int>{1, 2, 2, 3}));
    EXPECT_EQ(ctx().shell.curSign, 1);

    ASSERT_NO_FATAL_FAILURE(OpenBatch({5}));
    Send(cmd::kDelete);
    EXPECT_EQ(Working(), std::vector<int>{});
    // The working file stays in place with no bytes in it; it is not removed.
    EXPECT_EQ(QFile(QString::fromStdString(ctx().batch.workFilePath)).size(), 0);
    EXPECT_EQ(ctx().shell.curSign, 0);
    EXPECT_EQ(ctx().sign.numLines, 0) << "a freshly initialised sign";
    // The sign has no lines in use, yet the text field of its first line holds this default.
    EXPECT_EQ(Current(), "Copy");
}

TEST_F(BatchCommandsTest, ATypedBatchAppendsOnNextAndSave) {
    // Mode, batch file name and empty working file are set by hand before a part is chosen, as the
    // commands below act by them.
    ctx().shell.batchMode = BatchMode::Typed;
    ctx().batch.batchFileInfo = dir.filePath("typed.plb").toStdString();
    std::string error;
    ASSERT_TRUE(CreateEmptyRecordFile(ctx().batch.workFilePath, error)) << error;
    Send(cmd::kFirstPart + 6);
    ASSERT_NO_FATAL_FAILURE(ChooseFormat(0));
    CopyText(ctx().sign.lineText[0], "sign 1");
    Send(cmd::kNext);
    EXPECT_EQ(Current(), "sign 1") << "the sign stays as the start of the next";
    // One sign is stored, at index 0, so the sign being typed now has index 1.
    EXPECT_EQ(ctx().shell.curSign, 1);
    CopyText(ctx().sign.lineText[0], "sign 2");
    // Saving appends "sign 2" to the working file and copies both signs to the batch file, but
    // leaves the sign on screen as one still to be added. Next therefore appends it once more, and
    // the batch file keeps two signs.
    Send(cmd::kSaveBatch);
    Send(cmd::kNext);
    EXPECT_EQ(Numbers(ctx().batch.batchFileInfo), (std::vector<int>{1, 2}));
    EXPECT_EQ(Working(), (std::vector<int>{1, 2, 2})) << "Save then Next appends the sign twice";
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(BatchCommandsTest, CloseAsksToSave) {
    // Cancel leaves the batch open. No closes it and loses the edit, so the file keeps 1, 2. Yes
    // first stores the sign on screen, which turns record 1 into 7.
    const struct {
        BoxAnswer answer;
        BatchMode batchMode;
        std::vector<int> saved;
        bool workingFileKept;
    } cases[] = {
        {BoxAnswer::Cancel, BatchMode::Open, {1, 2}, true},
        {BoxAnswer::No, BatchMode::Single, {1, 2}, false},
        {BoxAnswer::Yes, BatchMode::Single, {7, 2}, false},
    };
    for (const auto& c : cases) {
        // Writes the batch file anew, so no case depends on what the one before it saved or left
        // open.
        ASSERT_NO_FATAL_FAILURE(OpenBatch({1, 2}));
        CopyText(ctx().sign.lineText[0], "sign 7");
        boxes.answers = {c.answer};
        Send(cmd::kCloseBatch);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, "Save Batch before closing?");
        EXPECT_EQ(boxes.shown[0].caption, "Message");
        EXPECT_EQ(boxes.shown[0].buttons, BoxButtons::YesNoCancel);
        // Cleared so that the next round again counts a single question.
        boxes.shown.clear();
        EXPECT_EQ(ctx().shell.batchMode, c.batchMode);
        EXPECT_EQ(Numbers(batchFile), c.saved);
        EXPECT_EQ(QFile::exists(QString::fromStdString(ctx().batch.workFilePath)),
                  c.workingFileKept);
        EXPECT_EQ(ctx().windows.hWndDrawArea != nullptr, c.workingFileKept);
    }
}

TEST_F(BatchCommandsTest, AFailedSaveSaysWhereAndWhyAndKeepsTheBatchOpen) {
    SmallDisk disk(64);
    PLACARDO_NEED_DISK(disk);
    ASSERT_NO_FATAL_FAILURE(OpenBatch(std::vector<int>(12, 1)));  // more than the small disk holds
    // The batch was opened from the ordinary folder; from here a save goes to the small disk. The
    // one record put there fits and shows afterwards whether the failed save spoiled the old file.
    ctx().batch.batchFileInfo = disk.path("office.plb");
    PutRecords(ctx().batch.batchFileInfo, {4});
    ctx().batch.batchStamp = StampOf(ctx().batch.batchFileInfo);  // as if opened from there
    boxes.answers = {BoxAnswer::Yes};
    Send(cmd::kCloseBatch);
    // The first box is the question about saving, the second the error.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].caption, "Error");
    EXPECT_NE(boxes.shown[1].text.find(ctx().batch.batchFileInfo), std::string::npos)
        << boxes.shown[1].text;
    EXPECT_NE(boxes.shown[1].text.find("No space left on device"), std::string::npos)
        << boxes.shown[1].text;
    EXPECT_EQ(ctx().shell.batchMode, BatchMode::Open) << "closing now would lose the batch";
    EXPECT_EQ(Numbers(ctx().batch.batchFileInfo), (std::vector<int>{4}));
    // The working file still has all twelve signs, so the save can be tried again.
    EXPECT_EQ(Working().size(), 12u);
}

// Leaving the editor keeps the sign on screen in the working file, where the next start finds
// it, as a step stores it; the batch file stays as it was.
TEST_F(BatchCommandsTest, ExitAndClosingTheWindowStoreTheSignOnScreenFirst) {
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "closing the window" : "Exit");
        ASSERT_NO_FATAL_FAILURE(OpenBatch({1, 2, 3}));
        // Steps to index 1 and edits there without storing, so that leaving has something to
        // write: record 2 becomes 7 in the working file while the batch file keeps 2.
        Send(cmd::kNext);
        CopyText(ctx().sign.lineText[0], "sign 7");
        EXPECT_TRUE(Leave(closing));
        EXPECT_EQ(Working(), (std::vector<int>{1, 7, 3}));
        EXPECT_EQ(Numbers(batchFile), (std::vector<int>{1, 2, 3}));
        // Leaving did not really end the editor, so the batch is closed without saving before the
        // next round opens its own.
        boxes.answers = {BoxAnswer::No};
        Send(cmd::kCloseBatch);
    }

    // Typed by hand, the sign is added as "&Next" adds it.
    ctx().shell.batchMode = BatchMode::Typed;
    ctx().shell.curPart = -1;
    PutRecords(ctx().batch.workFilePath, {});
    Send(cmd::kFirstPart + 6);
    // At this point the gallery is shown and no sign has been made, so leaving must not append a
    // record.
    EXPECT_TRUE(Leave(true));
    EXPECT_EQ(Working(), std::vector<int>{}) << "the gallery covers no sign";
    ASSERT_NO_FATAL_FAILURE(ChooseFormat(0));
    CopyText(ctx().sign.lineText[0], "sign 4");
    // Once a format is chosen there is a sign on screen, and leaving appends it to the empty
    // working file.
    EXPECT_TRUE(Leave(false));
    EXPECT_EQ(Working(), std::vector<int>{4});

    // A sign that cannot be stored is said, and the editor stays to save the batch elsewhere.
    Send(cmd::kCloseBatch);
    ASSERT_NO_FATAL_FAILURE(OpenBatch({1, 2}));
    // Points into a folder the test has not made, so the sign cannot be written.
    ctx().batch.workFilePath = Path("gone/signtemp.tmp");
    boxes.shown.clear();
    // Both ways of leaving are refused with one message each, which gives the two boxes counted
    // below.
    for (const bool closing : {false, true}) EXPECT_FALSE(Leave(closing));
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_NE(boxes.shown[1].text.find(ctx().batch.workFilePath), std::string::npos)
        << boxes.shown[1].text;
}

TEST_F(BatchCommandsTest, CreateBatchFillsTheWorkingFileAndOpensItsFirstSign) {
    ctx().shell.batchMode = BatchMode::TextFile;
    ctx().batch.textFileInfo = dir.filePath("rooms.txt").toStdString();
    PutRecords(ctx().batch.workFilePath, {});
    // Three short lines and one of 60 characters, more than the sign's line takes. The long one
    // still becomes a record, read back as -1 because its text is no "sign N", and is reported as
    // "1 line of".
    Put(ctx().batch.textFileInfo, "sign 1\nsign 2\nsign 3\n" + std::string(60, 'x') + "\n");
    Send(cmd::kFirstPart + 6);
    ASSERT_NO_FATAL_FAILURE(ChooseFormat(0));
    ASSERT_NE(ctx().windows.hButtonBar, nullptr);
    ctx().sign.numLines = 1;
    // A mark on the design that must turn up in the signs made from it.
    CopyText(ctx().sign.background, "08 Fire Red");

    // A text file gone since it was chosen: said, and the design stays to try again.
    QFile::rename(QString::fromStdString(ctx().batch.textFileInfo), dir.filePath("away.txt"));
    // The whole design as bytes, so that a change to any stored field by the failed attempt would
    // show.
    const SignBytes design = SerializeSign(ctx().sign);
    Send(cmd::kCreateBatch);
    std::vector<std::string> shown = TakeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find(ctx().batch.textFileInfo), std::string::npos) << shown[0];
    EXPECT_EQ(ctx().shell.batchMode, BatchMode::TextFile);
    EXPECT_EQ(SerializeSign(ctx().sign), design);
    QFile::rename(dir.filePath("away.txt"), QString::fromStdString(ctx().batch.textFileInfo));

    // The file is back under its name, and the same command now works without the design being
    // made again.
    Send(cmd::kCreateBatch);
    EXPECT_EQ(ctx().shell.batchMode, BatchMode::Open);
    EXPECT_EQ(Working(), (std::vector<int>{1, 2, 3, -1}));
    EXPECT_EQ(Current(), "sign 1");
    EXPECT_EQ(FieldText(ctx().sign.background), "08 Fire Red");
    shown = TakeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("1 line of"), std::string::npos) << shown[0];
    EXPECT_TRUE(ctx().windows.ghMenu->At(4).grayed) << "For&mat is off in an open batch";
}

TEST_F(BatchCommandsTest, ACsvFileFillsTheColumnsChosenAndMakesTheBytesTheToolMakes) {
    // The rows hold a quoted field with the delimiter inside it and a blank line, and the file's
    // extension is in capitals.
    DesignFor("staff.CSV", "Room;Name;Phone\n101;\"Miller; Ann\";55\n\n102;Bo;56\n", 2);
    CopyText(ctx().sign.lineText[1], "Reception");
    // Creating the batch replaces the sign on screen with the first record, so the design is
    // copied now for the batch tool further down.
    const Sign designed = ctx().sign;

    const std::string rows = Slurp(ctx().batch.textFileInfo);
    // The length is given because the text contains a zero byte, which would otherwise end the
    // string: five bytes for "Room" and its line end, then three control bytes.
    Put(ctx().batch.textFileInfo, std::string("Room\n\0\x01\x02", 8));
    Send(410);
    std::vector<std::string> shown = TakeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("does not look like a text file"), std::string::npos) << shown[0];
    EXPECT_TRUE(dialogs.shown.empty()) << "no columns to choose from";
    Put(ctx().batch.textFileInfo, rows);

    // Cancel must leave the mode and the empty working file alone, so the same command can be sent
    // again below.
    dialogs.Then("CsvColumnsDialog", [](DialogDriver& d) { d.Click(dlg::kCsvCancel); });
    Send(410);
    EXPECT_EQ(ctx().shell.batchMode, BatchMode::TextFile)
        << "cancelled: the design stays to try again";
    EXPECT_EQ(Working(), std::vector<int>{});

    dialogs.Then("CsvColumnsDialog", [](DialogDriver& d) {
        // The heading and two people make three rows; the blank line is not counted.
        ASSERT_EQ(d.Count(dlg::kCsvRows), 3);
        EXPECT_EQ(d.ItemText(dlg::kCsvRows, 1), "101 | Miller; Ann | 55");
        EXPECT_TRUE(d.Checked(dlg::kCsvHeader));
        EXPECT_EQ(d.ItemText(dlg::kCsvLines, 1), "Line 2: Name, column 2");
        // Switched off and on again: without a heading row the columns have numbers but no names.
        d.Click(dlg::kCsvHeader);
        EXPECT_EQ(d.ItemText(dlg::kCsvLines, 1), "Line 2: column 2");
        d.Click(dlg::kCsvHeader);
        // A line is picked first, then its column. Entry 0 of the column list is the design's own
        // text, so entry 3 is column 3.
        d.Choose(dlg::kCsvLines, 0);
        d.Choose(dlg::kCsvColumn, 3);
        d.Choose(dlg::kCsvLines, 1);
        d.Choose(dlg::kCsvColumn, 0);
        EXPECT_EQ(d.ItemText(dlg::kCsvLines, 0), "Line 1: Phone, column 3");
        EXPECT_EQ(d.ItemText(dlg::kCsvLines, 1), "Line 2: the design's text");
        d.Click(dlg::kCsvOk);
    });
    Send(410);
    ExpectAllDialogsScripted();
    ASSERT_EQ(ctx().shell.batchMode, BatchMode::Open);
    EXPECT_EQ(Current(), "55");
    EXPECT_EQ(FieldText(ctx().sign.lineText[1]), "Reception");

    const std::string design = Path("design.tpl");
    const SignBytes bytes = SerializeSign(designed);
    // The serialized sign alone makes a template file that the batch tool can read.
    Put(design, std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    const std::string tool = Path("tool.plb");
    QProcess import;
    import.start(PLACARDO_BATCH_TOOL, {"import", QString::fromStdString(design),
                                       QString::fromStdString(ctx().batch.textFileInfo), "--csv",
                                       "--columns", "3,", "-o", QString::fromStdString(tool)});
    ASSERT_TRUE(import.waitForFinished(30000));
    EXPECT_EQ(Slurp(tool), Slurp(ctx().batch.workFilePath)) << import.readAllStandardError().data();
    // Two records for three rows, since the heading becomes no sign.
    EXPECT_EQ(Slurp(tool).size(), 2 * kSignRecordSize);
}

TEST_F(BatchCommandsTest, CreateBatchSaysWhereAQuoteWasNeverClosed) {
    // The quote before HR in the second row has no partner, so the field runs on over the row
    // after it. The heading counts as row 1 in the message. The design starts with no lines, which
    // is refused before any dialog opens.
    DesignFor("staff.csv", "Room,Name,Dept\r\n101,Ann,\"HR\r\n102,Bob,HR\r\n", 0);
    Send(410);
    std::vector<std::string> shown = TakeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("no text lines"), std::string::npos) << "no columns to choose";

    ctx().sign.numLines = 3;
    // Accepts what the dialog proposes; the message about the quote follows once it is confirmed.
    dialogs.Then("CsvColumnsDialog", [](DialogDriver& d) { d.Click(dlg::kCsvOk); });
    Send(410);
    ExpectAllDialogsScripted();
    shown = TakeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("row 2 of '" + ctx().batch.textFileInfo +
                            "' opens a quote that is never closed, so the line after it"),
              std::string::npos)
        << shown[0];
}

// The columns dialog guesses the delimiter from the first rows together and whether the first
// row names the columns, says which rows become signs, and shows the rows another delimiter gives.
TEST_F(BatchCommandsTest, TheColumnsDialogGuessesTheDelimiterAndTheHeaderAndShowsTheRows) {
    // The first row alone holds as many commas as tabs.
    DesignFor("staff.csv", "301\tLi, Bo, Dr\tSales\n302\tAnn\tHR\n303\tCy\tSales\n", 2);
    dialogs.Then("CsvColumnsDialog", [](DialogDriver& d) {
        // Taken together the rows settle it: the first has two commas and two tabs, but the other
        // two have tabs alone.
        EXPECT_EQ(d.Text(dlg::kCsvDelimiter), "Tab");
        EXPECT_EQ(d.ItemText(dlg::kCsvRows, 0), "301 | Li, Bo, Dr | Sales");
        // Row 1 begins with 301 above 302 and 303, a number over numbers, so it is taken for data.
        EXPECT_FALSE(d.Checked(dlg::kCsvHeader));
        EXPECT_EQ(d.Text(dlg::kCsvSigns), "Every row becomes a sign, row 1 too.");
        d.Choose(dlg::kCsvDelimiter, 0);
        // The tabs now lie inside the fields and are shown as question marks, and the blanks after
        // the commas are dropped.
        EXPECT_EQ(d.ItemText(dlg::kCsvRows, 0), "301?Li | Bo | Dr?Sales") << "split by commas";
        EXPECT_TRUE(d.Checked(dlg::kCsvHeader)) << "guessed again: no numbers under numbers now";
        EXPECT_EQ(d.Text(dlg::kCsvSigns),
                  "Row 1 names the columns; the rows below it become signs.");
        // Back to tabs, which makes the dialog guess the heading once more and again find none.
        d.Choose(dlg::kCsvDelimiter, 2);
        EXPECT_FALSE(d.Checked(dlg::kCsvHeader));
        d.Click(dlg::kCsvOk);
    });
    Send(410);
    ExpectAllDialogsScripted();
    ASSERT_EQ(ctx().shell.batchMode, BatchMode::Open);
    std::string error;
    EXPECT_EQ(RecordCount(ctx().batch.workFilePath, error), 3) << "all three rows, Bo Li's too";
    EXPECT_EQ(Current(), "301");
}

// Long work shows "Working..." with its progress (at once here); its Cancel leaves the batch
// file, the working file and the sign on screen as they were before the command.
TEST_F(BatchCommandsTest, CancelInTheProgressWindowLeavesEverythingAsItWas) {
    const Script cancel = [](DialogDriver& d) { d.Click(dlg::kWorkingCancel); };
    // With no delay the progress window opens even for work this short, so the script has a window
    // to cancel.
    ctx().progressDelayMs = 0;
    PutRecords(Path("office.plb"), {1, 2});
    // Queued in the order they appear: first the file dialog, then the progress window.
    dialogs.Then("#38", Name("office"));
    dialogs.Then("#21000", cancel);
    Send(602);
    ExpectAllDialogsScripted();
    // Opening is finished later by a timer; that it is not running shows that the cancelled
    // command left nothing to come.
    EXPECT_FALSE(editor->main().TimerRunning(kDeferredTimer)) << "the batch is not opened";
    EXPECT_FALSE(QFile::exists(QString::fromStdString(ctx().batch.workFilePath)));
    EXPECT_TRUE(TakeShown().empty());

    // The usual delay is put back while a batch is opened normally, as no script waits for a
    // progress window there.
    ctx().progressDelayMs = kProgressDelayMs;
    OpenBatch({1, 2});
    CopyText(ctx().sign.lineText[0], "sign 7");
    ctx().progressDelayMs = 0;
    std::string said;
    // The text is read inside the script because the window is gone once the command returns.
    dialogs.Then("#21000", [&said](DialogDriver& d) {
        said = d.Text(dlg::kWorkingText);
        d.Click(dlg::kWorkingCancel);
    });
    Send(603);
    ExpectAllDialogsScripted();
    EXPECT_EQ(said, "Saving " + Quoted(batchFile) + ": 0 of 2 signs");
    EXPECT_EQ(Numbers(batchFile), (std::vector<int>{1, 2}));
    // The edit is still on screen but not in the working file, so the cancelled save stored
    // nothing halfway.
    EXPECT_EQ(Working(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Current(), "sign 7");
    EXPECT_TRUE(TakeShown().empty());

    // A script that does nothing lets the work run to its end, and the same edit now reaches the
    // batch file as 7.
    dialogs.Then("#21000", [](DialogDriver&) {});
    Send(603);
    EXPECT_EQ(Numbers(batchFile), (std::vector<int>{7, 2})) << "saved when not cancelled";

    // A batch from a text file: the working file keeps what it held, the design stays.
    ctx().shell.batchMode = BatchMode::TextFile;
    ctx().batch.textFileInfo = Path("rooms.txt");
    Put(ctx().batch.textFileInfo, "sign 4\nsign 5\nsign 6\n");
    ctx().sign.numLines = 1;
    const SignBytes design = SerializeSign(ctx().sign);
    dialogs.Then("#21000", cancel);
    Send(410);
    ExpectAllDialogsScripted();
    EXPECT_EQ(ctx().shell.batchMode, BatchMode::TextFile);
    // These are the signs left by the save above; none of the three lines in the text file has
    // replaced them.
    EXPECT_EQ(Working(), (std::vector<int>{7, 2}));
    EXPECT_EQ(SerializeSign(ctx().sign), design);
    EXPECT_TRUE(TakeShown().empty());
}

}  // namespace
}  // namespace placardo::test
