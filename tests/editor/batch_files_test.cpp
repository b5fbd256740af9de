// Batch and template files through the main window's commands: the file dialogs, opening,
// creating from a text file, left-over batches at the start, files named on the command line.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <csignal>

#include "batch/template_file.h"
#include "batch/working_file.h"
#include "editor/batch_commands.h"
#include "editor/main_frame.h"
#include "model/parts.h"
#include "model/text_codec.h"
#include "platform/frame_window.h"
#include "platform/quoted.h"
#include "resources/command_ids.h"
#include "tests/batch/batch_fixture.h"
#include "tests/batch/other_editor.h"
#include "tests/cli/cli_run.h"
#include "tests/editor/batch_editor_fixture.h"
#include "tests/small_disk.h"

namespace placardo::test {
namespace {

using namespace dlg;

using BatchFilesTest = BatchEditorTest;

// Two halves: the first derives names for files that do not exist, the second types a name that is
// taken. Both cancel at the insert size dialog, which comes after the file name is settled and
// before there is a sign to save, so whatever is on disk afterwards is the doing of the file
// dialog alone.
TEST_F(BatchFilesTest, TheSaveDialogAddsTheDefaultExtensionAndNeverEmptiesAFile) {
    // The directory has to exist, because the save dialog refuses a path whose directory is
    // missing and the third case would then stop at an error box.
    QDir(dir.path()).mkdir("old.d");
    const struct {
        const char* typed;
        const char* named;
    } cases[] = {
        {"office", "office.plb"},
        {"office.old", "office.old"},
        {"old.d/office", "old.d/office.plb"},  // a dot in a directory is no extension
    };
    for (const auto& c : cases) {
        // New Batch, typed by hand; the insert size cancelled ends it again.
        dialogs.Then("#37", Source(kManualEntry));
        dialogs.Then("#39", Name(c.typed));
        dialogs.Then("TextPartDialog", [](DialogDriver& d) { d.Click(kPartCancel); });
        // Dialog scripts are queued before the command, since they run while Send handles it. The
        // order of the queue is the order in which New Batch asks: source, file name, insert size.
        Send(cmd::kNewBatch);
        ExpectAllDialogsScripted();
        // The chosen path outlives the cancelled batch, so it can still be read here although the
        // mode is back to Single.
        EXPECT_EQ(ctx().batch.batchFileInfo, Path(c.named));
        EXPECT_FALSE(QFile::exists(QString::fromStdString(Path(c.named))))
            << "nothing written before a save";
        EXPECT_EQ(ctx().shell.batchMode, BatchMode::Single);
    }

    // Any bytes do here. They are compared after both answers to show that agreeing to overwrite
    // does not yet empty the file; that is left to a later save.
    Put(Path("office.plb"), "the previous batch");
    for (const BoxAnswer answer : {BoxAnswer::No, BoxAnswer::Yes}) {
        boxes.answers = {answer};
        bool stayedOpen = false;
        dialogs.Then("#37", Source(kManualEntry));
        // After No the file dialog is still up and the script has to cancel it to let the command
        // end. After Yes it has closed, and a click on Cancel would have no dialog to go to.
        dialogs.Then("#39", [&](DialogDriver& d) {
            Name("office")(d);
            stayedOpen = d.IsOpen();
            if (stayedOpen) d.Click(kFileCancel);
        });
        // The insert size is asked for after an accepted name. Queued for the No pass as well,
        // this script would be left over and answer a dialog of the next pass.
        if (answer == BoxAnswer::Yes)
            dialogs.Then("TextPartDialog", [](DialogDriver& d) { d.Click(kPartCancel); });
        Send(cmd::kNewBatch);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, "Overwrite office.plb?");
        EXPECT_EQ(boxes.shown[0].caption, "File Already Exists");
        EXPECT_EQ(boxes.shown[0].buttons, BoxButtons::YesNo);
        boxes.shown.clear();
        EXPECT_EQ(stayedOpen, answer == BoxAnswer::No);
        EXPECT_EQ(Slurp(Path("office.plb")), "the previous batch");
    }
}

// The same sign is saved twice, first into the test's directory and then over an older template on
// a full disk. The second save must report the system's reason and leave the older file whole.
TEST_F(BatchFilesTest, SaveWritesTheSignAsATemplateOrSaysWhyNot) {
    // The text has the "sign N" form that Numbers reads back, so the saved file can be told from
    // others by its 6.
    CopyText(ctx().sign.lineText[0], "sign 6");
    dialogs.Then("#38", Name("door"));
    Send(cmd::kSave);
    EXPECT_EQ(Slurp(Path("door.tpl")).size(), kSignRecordSize);
    EXPECT_EQ(Numbers(Path("door.tpl")), std::vector<int>{6});

    SmallDisk disk(16);
    PLACARDO_NEED_DISK(disk);
    // The dialog resolves a typed name against this directory, so the same "door" now means a file
    // on the small disk.
    ctx().batch.directory = disk.path("");
    Put(disk.path("door.tpl"), "the previous template");
    // The older template is written before the disk is filled, as there would be no room for it
    // afterwards. From here on a write that needs new space fails.
    disk.Fill();
    boxes.answers = {BoxAnswer::Yes};
    dialogs.Then("#38", Name("door"));
    Send(cmd::kSave);
    ExpectAllDialogsScripted();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, "Overwrite door.tpl?");
    // rfind with position 0 can match at the start and nowhere else, so comparing its result with
    // 0 is a test for a prefix. The system's reason follows later in the text and is looked for
    // separately.
    EXPECT_EQ(boxes.shown[1].text.rfind("Failure in Access templete...\n", 0), 0u);
    EXPECT_NE(boxes.shown[1].text.find("No space left on device"), std::string::npos)
        << boxes.shown[1].text;
    EXPECT_EQ(Slurp(disk.path("door.tpl")), "the previous template");
}

// Every row types one name, expects one box and finds the dialog still open for another try.
// Opening fails on the file itself, while Save As fails on the directory it would create the file
// in, hence the different texts and icons.
TEST_F(BatchFilesTest, TheDialogsRefuseNamesTheyCannotUse) {
    const struct {
        int command;
        const char* dialog;
        const char* typed;
        BoxRequest says;
    } cases[] = {
        {cmd::kOpenBatch,
         "#38",
         "missing",
         {"Can not open file: missing.plb\nNo such file or directory", "Error", BoxIcon::Stop}},
        {cmd::kOpenBatch,
         "#38",
         "folder.plb",
         {"Can not open file: folder.plb\nIs a directory", "Error", BoxIcon::Stop}},
        {cmd::kOpenBatch, "#38", "", {"No filename specified.", "Error", BoxIcon::Stop}},
        {cmd::kSaveBatchAs,
         "#39",
         "no/such/dir/x",
         {"Can not create file!\nNo such file or directory", "ERROR", BoxIcon::Exclamation}},
        {cmd::kSaveBatchAs,
         "#39",
         "plain.plb/x",
         {"Can not create file!\nNot a directory", "ERROR", BoxIcon::Exclamation}},
    };
    // The directory bears the .plb extension so that the name typed is found as it stands and the
    // refusal comes from its being a directory. Likewise plain.plb below is a regular file, which
    // makes plain.plb/x fail with "Not a directory" instead of "No such file".
    QDir(dir.path()).mkdir("folder.plb");
    PutRecords(Path("plain.plb"), {2});
    for (const auto& c : cases) {
        bool stayedOpen = false;
        // The state is noted before Cancel, because the click closes the dialog and would hide
        // whether the refused OK had closed it already.
        dialogs.Then(c.dialog, [&](DialogDriver& d) {
            Name(c.typed)(d);
            stayedOpen = d.IsOpen();
            d.Click(kFileCancel);
        });
        Send(c.command);
        EXPECT_TRUE(stayedOpen) << c.typed;
        ASSERT_EQ(boxes.shown.size(), 1u) << c.typed;
        EXPECT_EQ(boxes.shown[0].text, c.says.text);
        EXPECT_EQ(boxes.shown[0].caption, c.says.caption);
        EXPECT_EQ(boxes.shown[0].icon, c.says.icon);
        boxes.shown.clear();
    }
    // An accepted batch is opened by the deferred timer and not inside the command, so a timer at
    // rest shows that none of the refused names left an opening pending.
    EXPECT_FALSE(editor->main().TimerRunning(kDeferredTimer)) << "nothing opened";
}

// A name that can only be a directory is entered, in either dialog, and never becomes a file
// named by the extension alone.
TEST_F(BatchFilesTest, ADirectoryNameEntersThatDirectory) {
    QDir(dir.path()).mkdir("sub");
    PutRecords(Path("sub/a.plb"), {2});
    std::vector<std::string> where, listed;
    // Types a name that must be taken as a directory: OK keeps the dialog open, the name field
    // goes back to the pattern and the path shown is recorded. A name wrongly taken as a file
    // would close the dialog and fail the first check.
    const auto typed = [&](DialogDriver& d, const std::string& name) {
        d.Type(kFileName, name);
        d.Click(kFileOk);
        EXPECT_TRUE(d.IsOpen()) << name;
        EXPECT_EQ(d.Text(kFileName), "*.plb") << name;
        where.push_back(d.Text(kDirectoryPath));
    };
    dialogs.Then("#38", [&](DialogDriver& d) {
        typed(d, "sub/");
        for (int i = 0; i < d.Count(kFileList); ++i) listed.push_back(d.ItemText(kFileList, i));
        typed(d, "..");
        // This one bypasses the helper, since a missing directory is refused with a box and is not
        // entered. That is why the list of recorded paths has two entries for three names.
        d.Type(kFileName, "nowhere/");
        d.Click(kFileOk);
        EXPECT_TRUE(d.IsOpen());
        d.Click(kFileCancel);
    });
    Send(cmd::kOpenBatch);
    EXPECT_EQ(where, (std::vector<std::string>{Path("sub"), dir.path().toStdString()}));
    EXPECT_EQ(listed, std::vector<std::string>{"a.plb"});
    EXPECT_EQ(TakeShown(),
              std::vector<std::string>{"Can not open file: nowhere/\nNo such file or directory"});

    // New Batch names its file in the directory entered.
    dialogs.Then("#37", Source(kManualEntry));
    // The earlier dialog went back up with ".." before it was cancelled, so "sub/" is found from
    // the test's directory again. The name typed next in the same dialog is resolved against the
    // directory just entered and becomes sub/office.plb.
    dialogs.Then("#39", [&](DialogDriver& d) {
        typed(d, "sub/");
        Name("office")(d);
    });
    dialogs.Then("TextPartDialog", [](DialogDriver& d) { d.Click(kPartCancel); });
    Send(cmd::kNewBatch);
    ExpectAllDialogsScripted();
    EXPECT_EQ(ctx().batch.batchFileInfo, Path("sub/office.plb"));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(BatchFilesTest, AWildcardChangesTheDirectoryAndTheKindsPatternForTheRun) {
    QDir(dir.path()).mkpath("signs/deeper");
    PutRecords(Path("signs/a.plb"), {1});
    // The capitals show that neither matching nor sorting minds the case: B.PLB fits *.?lb, and it
    // is listed after a.plb although a comparison by byte values would put B before a.
    PutRecords(Path("signs/B.PLB"), {2});
    Put(Path("signs/notes.txt"), "x");
    PutRecords(Path("top.plb"), {3});
    std::vector<std::string> listed, dirs;
    std::string where;
    dialogs.Then("#38", [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(kFileName), "*.plb");
        d.Type(kFileName, "signs/*.?lb");
        d.Click(kFileOk);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.Text(kFileName), "*.?lb");
        where = d.Text(kDirectoryPath);
        for (int i = 0; i < d.Count(kFileList); ++i) listed.push_back(d.ItemText(kFileList, i));
        for (int i = 0; i < d.Count(kDirectoryList); ++i)
            dirs.push_back(d.ItemText(kDirectoryList, i));
        d.Click(kFileCancel);
    });
    Send(cmd::kOpenBatch);
    EXPECT_EQ(where, Path("signs"));
    EXPECT_EQ(listed, (std::vector<std::string>{"a.plb", "B.PLB"}));
    EXPECT_EQ(dirs, (std::vector<std::string>{"[..]", "[deeper]"}));

    // The next batch dialog starts there with that pattern; a double click on "[..]" goes up.
    dialogs.Then("#38", [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(kFileName), "*.?lb");
        EXPECT_EQ(d.Text(kDirectoryPath), Path("signs"));
        // Entry 0 is "[..]", as the list read in the first dialog shows. One level up, top.plb is
        // the one file that fits the pattern, so the count checked below is 1 and entry 0 of the
        // file list is that batch.
        d.DoubleClick(kDirectoryList, 0);
        EXPECT_EQ(d.Text(kDirectoryPath), dir.path().toStdString());
        ASSERT_EQ(d.Count(kFileList), 1);
        // A double click on a file chooses it and closes the dialog, so the script ends without
        // pressing OK.
        d.DoubleClick(kFileList, 0);
    });
    Send(cmd::kOpenBatch);
    // The batch is opened when the deferred timer runs out. Without this step the mode and the
    // sign would be checked too early.
    ASSERT_NO_FATAL_FAILURE(ExpireDeferredTimer());
    ExpectAllDialogsScripted();
    EXPECT_EQ(ctx().shell.batchMode, BatchMode::Open);
    EXPECT_EQ(Current(), "sign 3");
}

TEST_F(BatchFilesTest, AnOpenedBatchShowsItsFirstSignAndWarnsOfATrailingPart) {
    // Three whole records are followed by 10 stray bytes, too few for a fourth sign. The batch has
    // to open with the whole records, and the working file must not take the rest over.
    PutRecords(Path("office.plb"), {1, 2, 3}, std::string(10, 'x'));
    ASSERT_NO_FATAL_FAILURE(OpenBatch("office"));
    ExpectAllDialogsScripted();
    const std::vector<std::string> shown = TakeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("the last 10 bytes are ignored"), std::string::npos) << shown[0];
    EXPECT_EQ(ctx().shell.batchMode, BatchMode::Open);
    EXPECT_EQ(ctx().shell.curSign, 0);
    EXPECT_EQ(Current(), "sign 1");
    EXPECT_EQ(Numbers(ctx().batch.workFilePath), (std::vector<int>{1, 2, 3}));
    // With a batch open, opening another is barred and saving becomes possible, so the two menu
    // entries must have opposite states.
    EXPECT_TRUE(ctx().windows.ghMenu->Find(cmd::kOpenBatch)->grayed);
    EXPECT_FALSE(ctx().windows.ghMenu->Find(cmd::kSaveBatch)->grayed);
}

TEST_F(BatchFilesTest, ABatchFromATextFileIsTheOneTheToolMakes) {
    Put(Path("rooms.txt"),
        "\xEF\xBB\xBF"
        "Room 1\nAnna M\xC3\xBCller\nRoom 2\r\nBen\nRoom 3");
    dialogs.Then("#37", Source(kTextFileSource));
    dialogs.Then("#38", Name("rooms"));
    dialogs.Then("#39", Name("rooms"));
    dialogs.Then("TextPartDialog", Part(0));
    Send(cmd::kNewBatch);
    ExpectAllDialogsScripted();
    ASSERT_EQ(ctx().shell.batchMode, BatchMode::TextFile);
    EXPECT_EQ(ctx().batch.textFileInfo, Path("rooms.txt"));
    // The design: the part's standard format with a name over a title.
    ASSERT_NO_FATAL_FAILURE(ChooseFormat(8));
    ASSERT_EQ(ctx().sign.numLines, 2);
    ASSERT_NE(ctx().windows.hButtonBar, nullptr) << "\"&Create Batch\"";

    Send(cmd::kCreateBatch);
    EXPECT_EQ(ctx().shell.batchMode, BatchMode::Open);
    EXPECT_EQ(Current(), "Room 1");
    // The sign holds text in a one-byte encoding, so the two UTF-8 bytes C3 BC of the file have
    // become the single byte FC. The byte order mark is gone too, or the first line would not
    // equal "Room 1".
    EXPECT_EQ(FieldText(ctx().sign.lineText[1]), "Anna M\xFCller");
    Send(cmd::kNext);
    Send(cmd::kNext);
    EXPECT_EQ(Current(), "Room 3");
    EXPECT_EQ(FieldText(ctx().sign.lineText[1]), "Ben")
        << "the short last group keeps the sign before";
    Send(cmd::kSaveBatch);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text;
    boxes.answers = {BoxAnswer::No};
    Send(cmd::kCloseBatch);
    boxes.shown.clear();

    // Opening the saved file again shows that the signs are in it and not just in the working
    // file, which went with the close.
    ASSERT_NO_FATAL_FAILURE(OpenBatch("rooms"));
    EXPECT_EQ(Current(), "Room 1");
    Send(cmd::kNext);
    EXPECT_EQ(FieldText(ctx().sign.lineText[1]), "Ben");

    // The tool has to be given the same design as the editor: this part and format 8 stand for
    // Part(0) and ChooseFormat(8) above. With another design the records would differ and the
    // comparison at the end would mean nothing.
    const CliResult design =
        RunCli({"new", "--part", "PLS158", "--format", "8", "-o", Path("design.tpl")});
    ASSERT_EQ(design.exitCode, 0) << design.err;
    const CliResult tool =
        RunCli({"import", Path("design.tpl"), Path("rooms.txt"), "-o", Path("tool.plb")});
    ASSERT_EQ(tool.exitCode, 0) << tool.err;
    EXPECT_EQ(Slurp(Path("rooms.plb")).size(), 3 * kSignRecordSize);
    // Written as EXPECT_TRUE with ==, so a failure prints the note below instead of two files of
    // binary data.
    EXPECT_TRUE(Slurp(Path("rooms.plb")) == Slurp(Path("tool.plb")))
        << "the editor's batch is the tool's, byte for byte";
}

// While the mode is TextFile, the sign on screen is a pattern for the signs to come. The test
// tries to save in that state and then counts the records, since a design stored by mistake would
// show as a fourth one.
TEST_F(BatchFilesTest, TheDesignOfATextFileBatchIsNoSignOfIt) {
    Put(Path("doors.txt"), "Room 1\nAnna\nRoom 2\nBen\nRoom 3\nCleo\n");
    dialogs.Then("#37", Source(kTextFileSource));
    dialogs.Then("#38", Name("doors"));
    dialogs.Then("#39", Name("doors"));
    dialogs.Then("TextPartDialog", Part(0));
    Send(cmd::kNewBatch);
    ASSERT_NO_FATAL_FAILURE(ChooseFormat(8));
    ExpectAllDialogsScripted();
    ASSERT_EQ(ctx().shell.batchMode, BatchMode::TextFile);
    const Menu& menu = *ctx().windows.ghMenu;
    EXPECT_TRUE(menu.Find(cmd::kSaveBatch)->grayed) << "no batch to save before \"&Create Batch\"";
    EXPECT_TRUE(menu.Find(cmd::kSaveBatchAs)->grayed);

    // Sent all the same, the save stores no design among the batch's signs.
    Send(cmd::kSaveBatch);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text;
    EXPECT_EQ(Slurp(Path("doors.plb")), "");
    Send(cmd::kCreateBatch);
    EXPECT_EQ(Current(), "Room 1");
    EXPECT_EQ(Slurp(ctx().batch.workFilePath).size(), 3 * kSignRecordSize)
        << "three signs, none of them the design";
}

// Two templates are refused, one made for another part and one with the wrong number of records,
// and then a fitting one is loaded. The refusals come first so that the sign they must leave alone
// is still the user's own.
TEST_F(BatchFilesTest, CustomLoadsATemplateOfThePartAndNothingElse) {
    ASSERT_NO_FATAL_FAILURE(ChooseFormat(0));
    CopyText(ctx().sign.lineText[0], "mine");
    // The whole record is kept for comparison, so a refused template that changed any stored
    // field, and not just the text, would be noticed.
    const SignBytes before = SerializeSign(ctx().sign);
    Sign other = Numbered(1);
    other.part = 5;
    Sign same = Numbered(2);
    // Part 0 is the part of the sign on screen, which makes this template acceptable, while part 5
    // above gets the other one refused.
    same.part = 0;
    std::string error;
    ASSERT_TRUE(WriteTemplate(Path("other.tpl"), other, error)) << error;
    ASSERT_TRUE(WriteTemplate(Path("same.tpl"), same, error)) << error;
    // A template is exactly one record. This file holds two that are sound in themselves, so it is
    // the count that gets it refused.
    PutRecords(Path("two.tpl"), {3, 4});

    const struct {
        const char* name;
        BoxRequest says;
    } refused[] = {
        {"other",
         {std::string("Could not load format\nThe selected format was created for part:") +
              partSize[5],
          "Error", BoxIcon::Information}},
        {"two", {"Failure in Access templete...\n", "Error", BoxIcon::Exclamation}},
    };
    for (const auto& r : refused) {
        dialogs.Then("#38", Name(r.name));
        Send(cmd::kCustom);
        ASSERT_EQ(boxes.shown.size(), 1u) << r.name;
        EXPECT_EQ(boxes.shown[0].text.rfind(r.says.text, 0), 0u) << boxes.shown[0].text;
        EXPECT_EQ(boxes.shown[0].caption, r.says.caption);
        EXPECT_EQ(boxes.shown[0].icon, r.says.icon);
        boxes.shown.clear();
        EXPECT_EQ(SerializeSign(ctx().sign), before) << r.name << ": the sign stays as it was";
        EXPECT_NE(ctx().windows.hWndDrawArea, nullptr);
        EXPECT_FALSE(editor->main().TimerRunning(kDeferredTimer));
    }

    dialogs.Then("#38", Name("same"));
    Send(cmd::kCustom);
    ASSERT_NO_FATAL_FAILURE(ExpireDeferredTimer());
    ExpectAllDialogsScripted();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(SerializeSign(ctx().sign), SerializeSign(same));
    EXPECT_FALSE(ctx().shell.isShowControl);
    // The main window's repaint keeps the part's size label, which the draw area's paint writes.
    Settle();
    // The label is looked for as pure blue in the top left 150 by 25 pixels of the painted image.
    // The mask drops the alpha byte, and one such pixel is enough, since the exact shapes depend
    // on the font.
    const QImage& main = editor->main().Backing();
    int blue = 0;
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 150; ++x) blue += (main.pixel(x, y) & 0xFFFFFF) == 0x0000FF;
    EXPECT_GT(blue, 0) << "the blue \"Size: ...\" label";
}

// The answers decide two things separately: Cancel keeps the left-over file for a later start, Yes
// saves its signs under a name and removes it, No removes it without saving.
TEST_F(BatchFilesTest, AKilledEditorsBatchIsOfferedAtTheNextStart) {
    const struct {
        BoxAnswer answer;
        bool leftOverKept;
        bool saved;
    } cases[] = {
        {BoxAnswer::Cancel, true, false},
        {BoxAnswer::Yes, false, true},
        {BoxAnswer::No, false, false},
    };
    for (const auto& c : cases) {
        editor.reset();                            // its own working file and lock go with it
        PutRecords(Path("signtemp.tmp"), {4, 5});  // no lock: its editor is gone
        ASSERT_NO_FATAL_FAILURE(Start());
        // A newly started editor does not have the test's directory set, and the name typed for
        // the rescue is resolved against it. The scripted answer and dialog must be in place
        // before Dismiss as well, because the offer comes up as the title screen goes.
        ctx().batch.directory = dir.path().toStdString();
        EXPECT_NE(ctx().batch.workFilePath, Path("signtemp.tmp")) << "a left-over is never reused";
        boxes.answers = {c.answer};
        if (c.answer == BoxAnswer::Yes) dialogs.Then("#39", Name("rescued"));
        ASSERT_NO_FATAL_FAILURE(Dismiss());
        ExpectAllDialogsScripted();
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_EQ(boxes.shown[0].caption, "Unsaved Batch");
        EXPECT_EQ(boxes.shown[0].text.rfind("An unsaved batch of 2 signs was found in", 0), 0u)
            << "no batch file to name: " << boxes.shown[0].text;
        boxes.shown.clear();
        EXPECT_EQ(QFile::exists(QString::fromStdString(Path("signtemp.tmp"))), c.leftOverKept);
        EXPECT_EQ(QFile::exists(QString::fromStdString(Path("rescued.plb"))), c.saved);
        if (c.saved) {
            EXPECT_EQ(Numbers(Path("rescued.plb")), (std::vector<int>{4, 5}));
        }
        // Without this the file saved in the Yes pass would still be there in the No pass, which
        // expects none.
        QFile::remove(QString::fromStdString(Path("rescued.plb")));
    }
}

// The working file knows the batch file it holds, under its last name; an editor that ends
// with the batch open leaves it with the sign on screen, and the next start names that file.
TEST_F(BatchFilesTest, TheOfferNamesTheBatchFileTheSignsWereFor) {
    PutRecords(Path("office.plb"), {1, 2});
    ASSERT_NO_FATAL_FAILURE(OpenBatch("office"));
    EXPECT_EQ(ReadBatchName(ctx().batch.workFilePath), Path("office.plb"));
    dialogs.Then("#39", Name("moved"));
    Send(cmd::kSaveBatchAs);
    EXPECT_EQ(ReadBatchName(ctx().batch.workFilePath), Path("moved.plb"));
    // The change is made on screen and no save command follows. It can reach the working file only
    // when the editor, on closing, stores the current sign back into its record.
    CopyText(ctx().sign.lineText[0], "sign 7");
    ASSERT_TRUE(editor->frame().close());
    editor.reset();

    ASSERT_NO_FATAL_FAILURE(Start());
    ctx().batch.directory = dir.path().toStdString();
    // Cancel keeps the left-over, whose records are read below.
    boxes.answers = {BoxAnswer::Cancel};
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(
        boxes.shown[0].text.rfind("An unsaved batch of 2 signs for " + Quoted(Path("moved.plb")) +
                                      " was found in " + Quoted(Path("signtemp.tmp")) + ",",
                                  0),
        0u)
        << boxes.shown[0].text;
    // The batch was opened with signs 1 and 2. The first record now says 7 because that sign was
    // on screen when the editor closed; the second was not touched.
    EXPECT_EQ(Numbers(Path("signtemp.tmp")), (std::vector<int>{7, 2}));

    // Closing the batch takes the name with the working file.
    boxes.shown.clear();
    PutRecords(Path("office.plb"), {1});
    ASSERT_NO_FATAL_FAILURE(OpenBatch("office"));
    // A copy of the path, so the name file can still be looked for after the close, whatever that
    // does to the context's own path.
    const std::string work = ctx().batch.workFilePath;
    boxes.answers = {BoxAnswer::No};
    Send(cmd::kCloseBatch);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(BatchNamePath(work))));
}

TEST_F(BatchFilesTest, AWorkingFileThatCannotBeLockedIsReportedAtTheStart) {
    editor.reset();
    boxes.shown.clear();
    PutRecords(Path("plain"), {});
    // The working file lives beside the settings file. Here "plain" is a regular file, so a lock
    // below it cannot be created and the start has to go on without a working file, leaving the
    // pointer null.
    settingsPath = dir.filePath("plain/Placardo.ini");
    Start();
    EXPECT_EQ(ctx().workFile, nullptr);
    const std::string lock = Quoted(Path("plain/signtemp.tmp.lock")) + ": Not a directory.";
    ASSERT_FALSE(boxes.shown.empty());
    // The last box is taken, as earlier ones may concern other files that cannot be used under
    // this path.
    EXPECT_NE(boxes.shown.back().text.find(lock), std::string::npos) << boxes.shown.back().text;
}

// Saved over by another editor or program since it was opened, the batch file is replaced only
// when the user says so; No keeps the batch open.
TEST_F(BatchFilesTest, SavingOverABatchChangedOnDiskAsksFirst) {
    const std::string changed = Quoted(Path("office.plb")) +
                                " has changed on disk since it was opened. Replace it with the "
                                "batch in this editor?";
    PutRecords(Path("office.plb"), {1, 2});
    OpenBatch("office");
    TakeShown();
    // Three records replace the two that were opened, so this change shows in the size of the
    // file. The harder case, with the size unchanged, comes at the end of the test.
    PutRecords(Path("office.plb"), {8, 9, 10});  // another editor's save
    Send(603);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].defaultNo);
    EXPECT_EQ(TakeShown(), std::vector<std::string>{changed});
    EXPECT_EQ(Numbers(Path("office.plb")), (std::vector<int>{8, 9, 10})) << "No is the default";

    boxes.answers = {BoxAnswer::Yes, BoxAnswer::No};  // save before closing; then not over it
    Send(604);
    EXPECT_EQ(TakeShown(), (std::vector<std::string>{"Save Batch before closing?", changed}));
    EXPECT_EQ(ctx().shell.batchMode, BatchMode::Open) << "the batch stays open";
    EXPECT_EQ(Numbers(Path("office.plb")), (std::vector<int>{8, 9, 10}));

    boxes.answers = {BoxAnswer::Yes};
    Send(603);
    EXPECT_EQ(TakeShown(), std::vector<std::string>{changed});
    EXPECT_EQ(Numbers(Path("office.plb")), (std::vector<int>{1, 2}));
    // The save just made counts as the new known state of the file. If the editor still compared
    // with the state at opening, it would take its own save for a foreign change and ask again.
    Send(603);
    EXPECT_TRUE(TakeShown().empty()) << "the file is the one this editor saved";

    // A change of the same size written in place, its modification time then set back.
    struct stat before {};
    ASSERT_EQ(::stat(Path("office.plb").c_str(), &before), 0);
    // The first record is to be written over the second, which turns signs 1 and 2 into 1 and 1
    // while the size stays at two records.
    const std::string record = Slurp(Path("office.plb")).substr(0, kSignRecordSize);
    {
        // The block closes the file before its times are set. A write still buffered would
        // otherwise reach the disk later and move the modification time again.
        QFile file(QString::fromStdString(Path("office.plb")));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(kSignRecordSize);
        file.write(record.data(), static_cast<qint64>(record.size()));
    }
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    // Size and modification time are now what they were, so a comparison of these two alone would
    // miss the change. The content differs, and so does the status change time, which this call
    // cannot set back.
    ASSERT_EQ(::utimensat(AT_FDCWD, Path("office.plb").c_str(), times, 0), 0);
    boxes.answers = {BoxAnswer::No};
    Send(603);
    EXPECT_EQ(TakeShown(), std::vector<std::string>{changed});
    EXPECT_EQ(Numbers(Path("office.plb")), (std::vector<int>{1, 1}));
}

// The other editor is a process of its own, holding its working file for the same batch.
TEST_F(BatchFilesTest, OpeningABatchAnotherRunningEditorHasOpenSaysSo) {
    PutRecords(Path("office.plb"), {1, 2});
    OtherEditor other(dir.path(), Path("office.plb"));
    ASSERT_TRUE(other.running());
    OpenBatch("office");
    const std::vector<std::string> shown = TakeShown();
    // The other process is ended once the warning has been taken, because the last check of the
    // test needs it gone. Being open elsewhere is a warning and no refusal, so the batch has been
    // opened all the same.
    other.Kill();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind(Quoted(Path("office.plb")) + " is open in another editor too.", 0), 0u)
        << shown[0];
    EXPECT_EQ(Working(), (std::vector<int>{1, 2})) << "and it opens";
    EXPECT_FALSE(OpenInAnotherEditor(ctx().batch.workFilePath, Path("office.plb")))
        << "an editor that has ended holds nothing";
}

TEST_F(BatchFilesTest, ASecondEditorHasAWorkingFileOfItsOwn) {
    ScriptedMessageBoxes otherBoxes;
    ScriptedDialogs otherDialogs;
    // Both editors are given the same settings file and therefore the same directory, so the
    // second has to pick another file name. Its boxes and dialogs are declared before it and so
    // outlive it.
    Editor other(otherBoxes, otherDialogs, SettingsFile());
    EXPECT_NE(other.ctx().batch.workFilePath, ctx().batch.workFilePath);
    EXPECT_EQ(QFileInfo(QString::fromStdString(other.ctx().batch.workFilePath)).absolutePath(),
              dir.path());
}

TEST_F(BatchFilesTest, AFileOnTheCommandLineOpensAsCustomAndOpenBatchDo) {
    // A template: the working sign on its own part, without the gallery.
    Sign door = Numbered(9);
    door.part = 3;
    std::string error;
    ASSERT_TRUE(WriteTemplate(Path("door.tpl"), door, error)) << error;
    editor.reset();
    ASSERT_NO_FATAL_FAILURE(Start());
    // This takes the place of Dismiss: the title screen goes and the file is opened in one step.
    // The template's own part replaces the question for the insert size, so no dialog is scripted
    // here.
    OpenFileAtStart(ctx(), Path("door.tpl"));
    Settle();
    EXPECT_EQ(ctx().windows.hWndFirstScreen, nullptr);
    EXPECT_EQ(ctx().sign.part, 3);
    EXPECT_EQ(Current(), "sign 9");
    EXPECT_NE(ctx().windows.hWndDrawArea, nullptr);

    // A batch.
    PutRecords(Path("office.plb"), {1, 2});
    editor.reset();
    ASSERT_NO_FATAL_FAILURE(Start());
    OpenFileAtStart(ctx(), Path("office.plb"));
    // Unlike the template above, a batch is opened through the deferred timer, which has to run
    // out before its first sign is there.
    ASSERT_NO_FATAL_FAILURE(ExpireDeferredTimer());
    EXPECT_EQ(ctx().shell.batchMode, BatchMode::Open);
    EXPECT_EQ(Current(), "sign 1");
    boxes.answers = {BoxAnswer::No};
    Send(cmd::kCloseBatch);  // closed, so the next start finds no left-over
    boxes.shown.clear();

    // A damaged one says why, and the editor goes on to ask for the insert size.
    Put(Path("short.tpl"), std::string(100, '\0'));
    editor.reset();
    ASSERT_NO_FATAL_FAILURE(Start());
    // The fallback dialog is scripted before the call that may bring it up. The 100 bytes written
    // above are no whole record, so the template is refused and the part comes from this choice:
    // index 2, checked as part 2 below.
    dialogs.Then("TextPartDialog", Part(2));
    OpenFileAtStart(ctx(), Path("short.tpl"));
    Settle();
    ExpectAllDialogsScripted();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text.rfind("Failure in Access templete...\n", 0), 0u)
        << boxes.shown[0].text;
    EXPECT_NE(boxes.shown[0].text.find("short.tpl"), std::string::npos);
    EXPECT_EQ(ctx().sign.part, 2);
    EXPECT_TRUE(ctx().shell.isShowControl) << "the new part's gallery";
}

}  // namespace
}  // namespace placardo::test
