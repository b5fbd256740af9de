// Print, Print Preview, Print Batch and Page Alignment from the editor's window: the dialogs
// answered by control id, the pages made on a real print server's queue or, without a printer,
// in a PDF file in the documents folder.

#include <unistd.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "editor/main_frame.h"
#include "model/parts.h"
#include "model/text_codec.h"
#include "platform/profile.h"
#include "print/settings_file.h"
#include "resources/command_ids.h"
#include "tests/batch/batch_fixture.h"
#include "tests/editor/batch_editor_fixture.h"
#include "tests/editor/editor_fixture.h"
#include "tests/print/pdf_tools.h"
#include "tests/print/print_server.h"
#include "tests/small_disk.h"

namespace placardo::test {
namespace {

using namespace dlg;

// An environment variable set for one test and put back after it.
class ScopedEnv {
public:
    // Members are initialised in the order they are declared, before the body runs, so the old
    // value is read before qputenv replaces it. had_ is kept apart from old_ because qgetenv
    // returns an empty array both for an unset variable and for one set to nothing.
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        // A variable that did not exist is removed rather than set to an empty text, which
        // programs can tell apart.
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name has to outlive the object; the string literals used
    // here do.
    const char* name_;
    bool had_;
    QByteArray old_;
};

// No print server answers, and the user's documents folder is a fresh one.
struct NoPrinter {
    QString Document(const char* name) const {
        return QDir(home.path()).filePath("Documents/") + name;
    }

    // Declared first because the HOME and XDG_CONFIG_HOME members below read its path when they
    // are built. Members are destroyed in reverse, so the environment is put back before the
    // folder is deleted.
    QTemporaryDir home;
    // The address is port 1 of this machine, where normally nothing listens, so a CUPS client's
    // connection is refused at once instead of reaching a real queue.
    ScopedEnv server{"CUPS_SERVER", "127.0.0.1:1"};
    ScopedEnv user{"HOME", home.path().toUtf8()};
    // On Linux a user-dirs.dirs file in the configuration folder can move the documents folder
    // elsewhere. The fresh home has no such file, so the folder stays at Documents under HOME,
    // where Document looks.
    ScopedEnv config{"XDG_CONFIG_HOME", home.filePath("config").toUtf8()};
};

class PrintCommands : public EditorTest {
protected:
    void SetUp() override {
        // GTEST_SKIP in SetUp also keeps the test body from running, so a machine without the
        // Poppler tools reports a skip and not a failure.
        if (const std::string missing = MissingPopplerTools(); !missing.empty())
            GTEST_SKIP() << missing;
    }

    // PLS44 with a line the PDF's text must show.
    void OpenDoorSign() {
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_NO_FATAL_FAILURE(Dismiss(1));
        ASSERT_EQ(ctx().sign.part, 1);
        Sign& s = ctx().sign;
        s.numLines = 1;
        CopyText(s.lineText[0], "Office 12");
        s.lineMargin[0] = 0.5f;
        s.lineBaseline[0] = 1.0f;
        s.lineSize[0] = 0.5f;
        // Start and Dismiss leave their own boxes and dialogs in the records. Emptying them lets
        // the tests count from zero, as in "exactly one box".
        boxes.shown.clear();
        dialogs.shown.clear();
    }

    // Queues the answers to the position dialog and then the paper dialog. It has to run before
    // the command is sent, because the results are read as soon as SendCommand returns, and again
    // before each further print, since a script answers one dialog.
    void AnswerPositionTwoWithCropLines() {
        dialogs.Then("#32", [](DialogDriver& d) {
            d.Click(115);
            d.Click(kPaperOk);
        });
        dialogs.Then("Text1Dialog", [](DialogDriver& d) {
            d.Click(kCropYes);
            d.Click(kPaperOk);
        });
    }
};

TEST_F(PrintCommands, PrintGoesThroughTheDefaultPrinterOfThePrintServer) {
    PrintServer server;
    // A machine where no print server can be started skips the test; the reason is part of the
    // message.
    if (const std::string why = server.Start(); !why.empty())
        GTEST_SKIP() << "no print server: " << why;
    ASSERT_NO_FATAL_FAILURE(OpenDoorSign());
    AnswerPositionTwoWithCropLines();
    editor->main().SendCommand(cmd::kPrint);
    EXPECT_TRUE(dialogs.unexpected.empty() && dialogs.leftOpen.empty());
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown[0].text;
    EXPECT_EQ(ctx().sign.cropLines, 1) << "the crop choice is kept in the sign";

    // The finished files are read back from the server's side, so the check covers the whole way
    // through the queue and not just what the editor sent.
    const std::vector<std::string> pdfs = server.FinishedPdfs();
    ASSERT_EQ(pdfs.size(), 1u) << server.ErrorLog();
    const PdfInfo info = PdfInfoOf(pdfs[0]);
    EXPECT_EQ(info.pages, 1);
    // Letter in points, 72 to the inch: 8.5 * 72 = 612 wide and 11 * 72 = 792 high.
    EXPECT_EQ(info.pageSize, QSizeF(612, 792));
    EXPECT_NE(PdfText(pdfs[0]).find("Office 12"), std::string::npos);
    EXPECT_EQ(server.CompletedJobTitles(), std::vector<std::string>{"Placardo Print"});
}

TEST_F(PrintCommands, WithoutAPrinterTheSheetGoesIntoAPdfFileAndTheUserIsToldWhere) {
    const NoPrinter none;
    ASSERT_NO_FATAL_FAILURE(OpenDoorSign());
    AnswerPositionTwoWithCropLines();
    editor->main().SendCommand(cmd::kPrint);
    const QString pdf = none.Document("Placardo Print.pdf");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(
        boxes.shown[0].text,
        "There is no printer, so the signs were printed into the PDF file\n" + pdf.toStdString());
    const PdfInfo info = PdfInfoOf(pdf.toStdString());
    EXPECT_EQ(info.pages, 1);
    EXPECT_EQ(info.title, "Placardo Print");
    // The insert lands at position 2 of the sheet: its line is there, position 1 is empty.
    const QImage page = PdfPage(pdf.toStdString(), 1, 50);
    EXPECT_NE(PdfText(pdf.toStdString()).find("Office 12"), std::string::npos);
    // The page is rendered at 50 pixels an inch, so the probe is pixel 134, 146: (2.1875 + 0.5) *
    // 50 = 134.375 and (0.9375 + 2.0) * 50 = 146.875, both cut to whole numbers. The mask drops
    // the alpha byte, leaving only the colour to compare with white.
    EXPECT_EQ(page.pixel(int((2.1875 + 0.5) * 50), int((0.9375 + 2.0) * 50)) & 0xFFFFFF, 0xFFFFFFu);

    // A second print takes the next free name; Cancel in a dialog prints nothing.
    boxes.shown.clear();
    AnswerPositionTwoWithCropLines();
    editor->main().SendCommand(cmd::kPrint);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("Placardo Print 2.pdf"), std::string::npos);
    boxes.shown.clear();
    // Only the position dialog gets an answer, since Cancel there has to end the command before
    // the paper is asked for. The missing third file and the absence of a box show that no job was
    // made.
    dialogs.Then("#32", [](DialogDriver& d) { d.Click(kPaperCancel); });
    editor->main().SendCommand(cmd::kPrint);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(QFile::exists(none.Document("Placardo Print 3.pdf")));
}

TEST_F(PrintCommands, PageAlignmentAsksInTheUnitOfTheView) {
    // IsInch=0 in the settings makes the view metric, which is why the command opens
    // PageSetUpMDialog here and PageSetUpDialog in the test after this one. The two bases stay in
    // inches in either case.
    ASSERT_NO_FATAL_FAILURE(
        Start("[PageSetUp]\nWidthBase=0.250000\nHeightBase=0.250000\n\n[View]\nIsInch=0"));
    ASSERT_NO_FATAL_FAILURE(Dismiss(1));
    dialogs.Then("PageSetUpMDialog", [](DialogDriver& d) {
        // The typed millimetres are converted and taken off the stored base: -2.54 mm is -0.1 in,
        // and 0.25 - (-0.1) = 0.35. A negative offset therefore raises HeightBase.
        d.Type(kAlignY, "-2.54");
        d.Click(kAlignOk);
    });
    editor->main().SendCommand(cmd::kPageAlignment);
    EXPECT_TRUE(dialogs.unexpected.empty());
    EXPECT_EQ(Profile::Read(SettingsFile()).Get("PageSetUp", "HeightBase", "", 20), "0.350000");
    // The field that was not touched is written back without drifting through the conversion to
    // millimetres.
    EXPECT_EQ(Profile::Read(SettingsFile()).Get("PageSetUp", "WidthBase", "", 20), "0.250000");
}

TEST_F(PrintCommands, PageAlignmentPrintsTheTestSheetOfThePartAndStaysOpen) {
    const NoPrinter none;
    OpenDoorSign();
    dialogs.Then("PageSetUpDialog", [](DialogDriver& d) {
        // The test sheet is printed from inside the dialog, which has to stay open for another
        // try; Cancel then closes it without undoing the print.
        d.Click(kAlignTestSheet);
        EXPECT_TRUE(d.IsOpen());
        d.Click(kAlignCancel);
    });
    editor->main().SendCommand(cmd::kPageAlignment);
    EXPECT_TRUE(dialogs.unexpected.empty() && dialogs.leftOpen.empty());
    const std::string pdf = none.Document("Placardo Print.pdf").toStdString();
    // The single box is the notice about the PDF file, so the test sheet takes the same way out as
    // a sign when there is no printer.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find(pdf), std::string::npos);
    EXPECT_EQ(PdfInfoOf(pdf).pageSize, QSizeF(612, 792)) << "PLS44's letter, portrait";
    EXPECT_NE(PdfText(pdf).find("in"), std::string::npos) << "the ruler in the view's inches";
}

// Print Batch: a batch file chosen in the file dialog, printed sheet by sheet.
class PrintBatchCommand : public BatchEditorTest {
protected:
    void SetUp() override {
        // The check comes before the base class's SetUp, so nothing of the editor is prepared for
        // a test that is going to be skipped.
        if (const std::string missing = MissingPopplerTools(); !missing.empty())
            GTEST_SKIP() << missing;
        BatchEditorTest::SetUp();
        // Five signs of PLS158, four to a sheet.
        PutRecords(Path("desks.plb"), {0, 1, 2, 3, 4});
    }
    // The batch file, then the first position, the paper and the signs and copies.
    void AskFor(const std::string& batch, int position, ScriptedDialogs::Script signs) {
        // Answers are queued in the order the command opens its dialogs: file, position, paper,
        // then signs and copies. The last one differs from test to test and is handed in as a
        // script.
        dialogs.Then("#38", Name(batch));
        // The script runs when the command is sent, after AskFor has returned, so position is
        // captured by value; a reference would dangle.
        dialogs.Then("#31", [position](DialogDriver& d) {
            // position counts from 1 while the ids count from the first button, so position 3
            // clicks kPosition4First + 2.
            d.Click(kPosition4First + position - 1);
            d.Click(kPaperOk);
        });
        dialogs.Then("Text1Dialog", [](DialogDriver& d) { d.Click(kPaperOk); });
        dialogs.Then("PrintBatchDialog", std::move(signs));
    }
    // Prints the whole of desks.plb with the dialog left as it opened. The sign on screen is
    // changed first and its bytes kept in edited, so that loading the batch's signs over it would
    // be noticed.
    void PrintDesks() {
        CopyText(ctx().sign.lineText[0], "unsaved work");
        edited = SerializeSign(ctx().sign);
        AskFor("desks.plb", 1, [](DialogDriver& d) {
            EXPECT_EQ(d.Text(kBatchCount), "The batch holds 5 signs.");
            EXPECT_TRUE(d.Checked(kBatchAllSigns));
            EXPECT_EQ(d.Text(kBatchCopies), "1");
            // Return presses the default button, so all signs are printed once without a further
            // click.
            d.Key(Qt::Key_Return);
        });
        Send(cmd::kPrintBatch);
        ExpectAllDialogsScripted();
    }
    void ExpectFiveSignsOnTwoSheets(const std::string& pdf) {
        // Five signs from position 1, four to a sheet, fill the first sheet and put one on the
        // second.
        EXPECT_EQ(PdfInfoOf(pdf).pages, 2);
        const std::string text = PdfText(pdf);
        for (int k = 0; k < 5; ++k)
            EXPECT_NE(text.find("sign " + std::to_string(k)), std::string::npos) << k;
        EXPECT_EQ(SerializeSign(ctx().sign), edited) << "the sign being edited stays as it was";
        // The path is read from the editor's own batch state, so that exact file is looked for on
        // disk.
        EXPECT_FALSE(QFile::exists(QString::fromStdString(ctx().batch.workFilePath)))
            << "the working file is given up";
    }
    // Holds the bytes of the edited sign from PrintDesks; ExpectFiveSignsOnTwoSheets compares
    // against them and so makes sense only after it.
    SignBytes edited{};
};

TEST_F(PrintBatchCommand, PrintBatchGoesThroughTheDefaultPrinterOfThePrintServer) {
    PrintServer server;
    if (const std::string why = server.Start(); !why.empty())
        GTEST_SKIP() << "no print server: " << why;
    PrintDesks();
    EXPECT_TRUE(TakeShown().empty());
    const std::vector<std::string> pdfs = server.FinishedPdfs();
    // One file for the whole batch: the two sheets are pages of a single job, not a job each.
    ASSERT_EQ(pdfs.size(), 1u) << server.ErrorLog();
    ExpectFiveSignsOnTwoSheets(pdfs[0]);
}

TEST_F(PrintBatchCommand, WithoutAPrinterTheBatchGoesIntoAPdfFile) {
    const NoPrinter none;
    PrintDesks();
    const QString pdf = none.Document("Placardo Print.pdf");
    EXPECT_EQ(TakeShown(),
              std::vector<std::string>{
                  "There is no printer, so the signs were printed into the PDF file\n" +
                  pdf.toStdString()});
    EXPECT_EQ(PdfInfoOf(pdf.toStdString()).pageSize, QSizeF(792, 612)) << "letter, landscape";
    ExpectFiveSignsOnTwoSheets(pdf.toStdString());

    // A cancelled file dialog prints nothing, and so does a cancelled Print Batch, which leaves
    // the sign on screen as it was too.
    dialogs.Then("#38", [](DialogDriver& d) { d.Click(dlg::kFileCancel); });
    Send(cmd::kPrintBatch);
    // The first three dialogs are answered in full here, so Cancel comes at the last step, after
    // the batch file has been chosen and the position and paper settled.
    AskFor("desks.plb", 2, [](DialogDriver& d) { d.Click(kBatchCancel); });
    Send(cmd::kPrintBatch);
    ExpectAllDialogsScripted();
    EXPECT_EQ(SerializeSign(ctx().sign), edited);
    EXPECT_TRUE(TakeShown().empty());
    // The first job's file is still there, so a further job would have taken the number 2; its
    // absence shows that neither cancelled run wrote anything.
    EXPECT_FALSE(QFile::exists(none.Document("Placardo Print 2.pdf")));
}

// A documents folder on a full disk: the job ends where the disk refused it, the editor says so
// and carries on, and nothing is left in the folder.
TEST_F(PrintBatchCommand, AFullDocumentsFolderFailsTheJobAndTheEditorCarriesOn) {
    SmallDisk disk(256);
    PLACARDO_NEED_DISK(disk);
    const NoPrinter none;
    // The documents folder becomes a symbolic link to the small disk, so the editor writes there
    // through its usual path. The link can be made because the fresh home has no Documents entry
    // yet; QFile::link does not replace one.
    ASSERT_TRUE(QFile::link(QString::fromStdString(disk.path("")).chopped(1),
                            none.home.filePath("Documents")));
    // At four signs to a sheet this makes a job of 100 sheets.
    std::vector<int> many(400);
    for (int k = 0; k < 400; ++k) many[static_cast<std::size_t>(k)] = k;
    PutRecords(Path("many.plb"), many);
    disk.Fill();
    AskFor("many.plb", 1, [](DialogDriver& d) { d.Key(Qt::Key_Return); });
    Send(cmd::kPrintBatch);
    ExpectAllDialogsScripted();
    const std::vector<std::string> shown = TakeShown();
    ASSERT_EQ(shown.size(), 1u);
    // The message names the path the user knows, through the link, followed by the system's own
    // text for a full disk.
    EXPECT_NE(shown[0].find("cannot write '" + none.Document("Placardo Print.pdf").toStdString() +
                            "': No space left on device"),
              std::string::npos)
        << shown[0];
    // Hidden files are listed as well, so a partly written file under a dotted name would also be
    // found. Only the file that filled the disk may remain.
    EXPECT_EQ(QDir(QString::fromStdString(disk.path(""))).entryList(QDir::Files | QDir::Hidden),
              QStringList{"filler"});
    // The editor is still there, and prints once there is room.
    ASSERT_EQ(::unlink(disk.path("filler").c_str()), 0);
    PrintDesks();
    const std::vector<std::string> printed = TakeShown();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_TRUE(printed[0].starts_with("There is no printer, so the signs were printed"))
        << printed[0];
    // The name carries no number because the failed job left no file behind that would have taken
    // it.
    ExpectFiveSignsOnTwoSheets(none.Document("Placardo Print.pdf").toStdString());
}

// The sign numbers of the "sign N" lines on each page, and at which insert position of PLS158
// each lies.
std::vector<std::string> SignsOnPages(const std::string& pdf, const Margins& m) {
    std::vector<std::string> out;
    for (const PdfWord& w : PdfWords(pdf)) {
        // Every "sign N" line comes back as two words; the first is the same throughout, and only
        // the number is of use.
        if (w.text == "sign") continue;
        int position = -1;
        // Only the height on the page is compared. That is enough for part 0, whose inserts are
        // 8.125 in wide, so two cannot lie side by side on an 11 in sheet. A word inside none of
        // them keeps -1, which no expected list contains.
        for (int p = 0; p < 4; ++p) {
            // The table gives inches and the PDF words are in points, hence the 72. The margin's
            // gap is taken off because the printed sheet is shifted by it.
            const double top = (partbase[0][p][1] - m.yGap) * 72;
            if (w.yMin > top && w.yMax < top + PartHeight(0) * 72) position = p + 1;
        }
        // An entry reads page, position, number: "2:1:3" is the text "sign 3" at position 1 of the
        // second page.
        out.push_back(std::to_string(w.page) + ":" + std::to_string(position) + ":" + w.text);
    }
    return out;
}

TEST_F(PrintBatchCommand, AUsedSheetSomeSignsAndCopies) {
    const NoPrinter none;
    AskFor("desks.plb", 3, [](DialogDriver& d) {
        // Typing the list chooses "Only signs:", with "All signs" as it opened.
        d.Type(kBatchSignList, "9");
        EXPECT_TRUE(d.Checked(kBatchSomeSigns));
        d.Type(kBatchSignList, "");
        EXPECT_TRUE(d.Checked(kBatchAllSigns)) << "an emptied list is all signs again";
        d.Type(kBatchSignList, "9");
        d.Click(kBatchPrint);
        EXPECT_TRUE(d.IsOpen()) << "a sign past the end is refused";
        d.Type(kBatchSignList, "4,2");
        // The valid list is in place by now, so the refusal of this attempt can only be about the
        // copies.
        d.Type(kBatchCopies, "0");
        d.Click(kBatchPrint);
        EXPECT_TRUE(d.IsOpen());
        d.Type(kBatchCopies, "2");
        d.Click(kBatchPrint);
    });
    Send(606);
    ExpectAllDialogsScripted();
    const std::vector<std::string> shown = TakeShown();
    // Two refusals from the dialog, in the order they were provoked, and then the notice about the
    // PDF file.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], "There is no sign 9: the batch holds 5 signs.");
    EXPECT_EQ(shown[1], "Copies of each sign are a number from 1 to 1000.");
    const std::string pdf = none.Document("Placardo Print.pdf").toStdString();
    // The list was typed as "4,2" but prints in batch order, with the copies of a sign next to
    // each other: 2, 2, 4, 4. Starting at position 3 the first two fill the sheet, and the other
    // two go to positions 1 and 2 of the next.
    EXPECT_EQ(SignsOnPages(pdf, ReadMargins(SettingsFile())),
              (std::vector<std::string>{"1:3:1", "1:4:1", "2:1:3", "2:2:3"}))
        << "signs 2 and 4 are the records of sign 1 and sign 3";
}

// On Seiko Legal paper a PLS158 sheet's fourth insert runs off the paper's bottom edge: the
// editor says so before printing, and No prints nothing.
TEST_F(PrintBatchCommand, AJobThatRunsOffThePaperIsQuestionedFirst) {
    const NoPrinter none;
    // No comes first, while no PDF exists yet, so a missing file proves that nothing was printed.
    // The Yes round then creates it.
    for (const BoxAnswer answer : {BoxAnswer::No, BoxAnswer::Yes}) {
        dialogs.Then("#38", Name("desks.plb"));
        dialogs.Then("#31", [](DialogDriver& d) { d.Click(kPaperOk); });
        dialogs.Then("Text1Dialog", [](DialogDriver& d) {
            d.Click(kSeikoLegal);
            d.Click(kPaperOk);
        });
        dialogs.Then("PrintBatchDialog", [](DialogDriver& d) { d.Click(kBatchPrint); });
        boxes.answers.push_back(answer);
        Send(cmd::kPrintBatch);
        ExpectAllDialogsScripted();
        const std::vector<std::string> shown = TakeShown();
        // Guards the index below. Only the first box is compared, since after Yes the job goes on
        // and may report more.
        ASSERT_FALSE(shown.empty());
        // Five signs from position 1 fill positions 1 to 4 and then position 1 of a second sheet,
        // so just one of them lies at position 4.
        EXPECT_EQ(shown[0],
                  "1 sign would run off the paper, the first at position 4 of PLS158 on Seiko "
                  "Legal paper, which reaches 9.54 in down a page 8.50 in high.\n\nPrint anyway?");
        EXPECT_EQ(QFile::exists(none.Document("Placardo Print.pdf")), answer == BoxAnswer::Yes);
    }
}

TEST_F(PrintBatchCommand, CollatedCopiesPrintTheWholeListOverAgain) {
    const NoPrinter none;
    AskFor("desks.plb", 1, [](DialogDriver& d) {
        d.Type(kBatchSignList, "2-3");
        d.Type(kBatchCopies, "2");
        d.Click(kBatchCollate);
        d.Click(kBatchPrint);
    });
    Send(cmd::kPrintBatch);
    ExpectAllDialogsScripted();
    const std::string pdf = none.Document("Placardo Print.pdf").toStdString();
    // Signs 2-3 are the records "sign 1" and "sign 2". Collated they run 1, 2, 1, 2 over the four
    // positions; without it they would run 1, 1, 2, 2.
    EXPECT_EQ(SignsOnPages(pdf, ReadMargins(SettingsFile())),
              (std::vector<std::string>{"1:1:1", "1:2:2", "1:3:1", "1:4:2"}));
}

// Mirrored for the back of a clear insert: each sign's words land mirrored about its insert's
// middle, at the insert's own position.
TEST_F(PrintBatchCommand, MirroredInsertsPrintAtTheirOwnPositions) {
    const NoPrinter none;
    std::vector<PdfWord> words[2];
    for (const bool mirror : {false, true}) {
        // Position 1 is chosen explicitly in both rounds. The first job leaves position 2 as the
        // next free one, and without the click the mirrored sign could land on another insert than
        // the plain one.
        AskFor("desks.plb", 1, [mirror](DialogDriver& d) {
            d.Type(kBatchSignList, "1");
            if (mirror) d.Click(kBatchMirror);
            d.Click(kBatchPrint);
        });
        Send(cmd::kPrintBatch);
        ExpectAllDialogsScripted();
        TakeShown();
        // The bool serves as index, plain words in 0 and mirrored in 1. The second job finds the
        // first one's file and takes the name with a 2.
        words[mirror] = PdfWords(
            none.Document(mirror ? "Placardo Print 2.pdf" : "Placardo Print.pdf").toStdString());
    }
    // Where the text's ink lies across the page (mirrored glyphs read back one by one).
    const auto across = [](const std::vector<PdfWord>& on) {
        // The span starts inside out, so the first word sets both ends and later ones only widen
        // it.
        std::pair<double, double> span{1e9, -1e9};
        for (const PdfWord& w : on)
            span = {std::min(span.first, w.xMin), std::max(span.second, w.xMax)};
        return span;
    };
    ASSERT_FALSE(words[0].empty());
    ASSERT_FALSE(words[1].empty());
    const auto [left, right] = across(words[0]);
    const auto [mirroredLeft, mirroredRight] = across(words[1]);
    const Margins m = ReadMargins(SettingsFile());
    // The insert's left edge on the paper, less the margin's gap, plus half its width, in points.
    const double middle = (partbase[0][0][0] - m.xGap + PartWidth(0) / 2) * 72;
    // Mirroring sends x to 2 * middle - x, which swaps the ends: with the middle at 300, text from
    // 100 to 220 comes to lie from 380 to 500. So the new left end is checked against the old
    // right one, within 2 points.
    EXPECT_NEAR(mirroredLeft, 2 * middle - right, 2.0);
    EXPECT_NEAR(mirroredRight, 2 * middle - left, 2.0);
    // Text centred in the insert would be its own mirror image, and the two checks above would
    // pass without any mirroring.
    EXPECT_GT(std::abs(mirroredLeft - left), 10.0) << "the line is not in the insert's middle";
}

// Two signs from position 1 leave the PLS158 sheet free from position 3: the next job on the
// part offers it, and the user can still choose another.
TEST_F(PrintBatchCommand, TheNextJobOffersTheSheetsNextFreePosition) {
    const NoPrinter none;
    AskFor("desks.plb", 1, [](DialogDriver& d) {
        d.Type(kBatchSignList, "1-2");
        d.Click(kBatchPrint);
    });
    Send(cmd::kPrintBatch);
    dialogs.Then("#38", Name("desks.plb"));
    dialogs.Then("#31", [](DialogDriver& d) {
        // The buttons count from position 1, so + 2 is position 3, ticked before the script has
        // clicked anything.
        EXPECT_TRUE(d.Checked(kPosition4First + 2)) << "position 3 offered";
        d.Click(kPaperCancel);
    });
    Send(cmd::kPrintBatch);
    ExpectAllDialogsScripted();
    // The free position is kept in the settings under the part's name, and the cancelled second
    // job leaves it alone.
    EXPECT_EQ(Profile::Read(SettingsFile()).Get("NextPosition", "PLS158", "", 8), "3");
}

TEST_F(PrintBatchCommand, ThePreviewStepsThroughTheSheetsAndPrintsFromThere) {
    const NoPrinter none;
    // Capturing by reference is fine here because the scripts run inside Send, while the test's
    // locals still exist.
    AskFor("desks.plb", 4, [&](DialogDriver& d) {
        d.Click(kBatchPreview);
        EXPECT_TRUE(d.IsOpen()) << "closing the preview comes back here";
        d.Click(kBatchPreview);
    });
    // Position 4, then the next sheet from 1: two sheets.
    QImage first;
    // The two preview scripts are used in turn, one for each click on Preview. This one keeps the
    // picture of sheet 1 in first and leaves with Escape, which prints nothing and returns to the
    // batch dialog.
    dialogs.Then("PrintPreviewDialog", [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(kPreviewNumber), "Sheet 1 of 2");
        EXPECT_FALSE(d.Enabled(kPreviewPrevious));
        first = d.dialog().ItemPicture(kPreviewSheet);
        d.Click(kPreviewNext);
        EXPECT_EQ(d.Text(kPreviewNumber), "Sheet 2 of 2");
        EXPECT_FALSE(d.Enabled(kPreviewNext));
        EXPECT_NE(d.dialog().ItemPicture(kPreviewSheet), first);
        d.Key(Qt::Key_Escape);
    });
    dialogs.Then("PrintPreviewDialog", [&](DialogDriver& d) {
        d.Click(kPreviewNext);
        d.Click(kPreviewPrevious);
        EXPECT_EQ(d.Text(kPreviewNumber), "Sheet 1 of 2");
        // Going forward and back has to give exactly the picture seen in the first preview, pixel
        // for pixel.
        EXPECT_EQ(d.dialog().ItemPicture(kPreviewSheet), first);
        // Return prints from the preview and ends the batch dialog as well, which is why its
        // script clicks nothing more.
        d.Key(Qt::Key_Return);
    });
    Send(606);
    ExpectAllDialogsScripted();
    // The paper in its proportions: letter, the part's landscape.
    EXPECT_NEAR(double(first.width()) / first.height(), 11.0 / 8.5, 0.01);
    const std::string pdf = none.Document("Placardo Print.pdf").toStdString();
    EXPECT_EQ(PdfInfoOf(pdf).pages, 2);
    // Position 4 takes only the first sign, and the other four fill the second sheet from position
    // 1.
    EXPECT_EQ(SignsOnPages(pdf, ReadMargins(SettingsFile())),
              (std::vector<std::string>{"1:4:0", "2:1:1", "2:2:2", "2:3:3", "2:4:4"}));
}

TEST_F(PrintCommands, PrintPreviewShowsTheSignAtItsPositionAndPrintsIt) {
    const NoPrinter none;
    OpenDoorSign();
    AnswerPositionTwoWithCropLines();
    dialogs.Then("PrintPreviewDialog", [](DialogDriver& d) {
        EXPECT_EQ(d.Text(kPreviewNumber), "Sheet 1 of 1");
        EXPECT_FALSE(d.Enabled(kPreviewPrevious));
        EXPECT_FALSE(d.Enabled(kPreviewNext));
        const QImage sheet = d.dialog().ItemPicture(kPreviewSheet);
        EXPECT_NEAR(double(sheet.height()) / sheet.width(), 11.0 / 8.5, 0.01);
        // Position 1 stays empty, with its number; position 2 holds the sign.
        const double dpi = sheet.width() / 8.5;
        // Counts the pixels in the colour of an empty position's number. position counts from 0
        // here, so 0 is the sheet's position 1. Two pixels are left out along each side to stay
        // clear of the slot's outline.
        auto numberPixels = [&](int position) {
            const QRect slot(int(partbase[1][position][0] * dpi),
                             int(partbase[1][position][1] * dpi), int(PartWidth(1) * dpi),
                             int(PartHeight(1) * dpi));
            int n = 0;
            for (int y = slot.top() + 2; y < slot.bottom() - 2; ++y)
                for (int x = slot.left() + 2; x < slot.right() - 2; ++x)
                    n += (sheet.pixel(x, y) & 0xFFFFFF) == 0xA0B8D8u;
            return n;
        };
        EXPECT_GT(numberPixels(0), 0);
        EXPECT_EQ(numberPixels(1), 0);
        d.Click(kPreviewPrint);
    });
    editor->main().SendCommand(cmd::kPrintPreview);
    EXPECT_TRUE(dialogs.unexpected.empty() && dialogs.leftOpen.empty());
    // The position and the paper are asked for before the preview opens, so it already shows the
    // sheet as it will print.
    EXPECT_EQ(dialogs.shown,
              (std::vector<std::string>{"#32", "Text1Dialog", "PrintPreviewDialog"}));
    const QString pdf = none.Document("Placardo Print.pdf");
    EXPECT_EQ(PdfInfoOf(pdf.toStdString()).pages, 1);
    EXPECT_NE(PdfText(pdf.toStdString()).find("Office 12"), std::string::npos);

    // Close prints nothing.
    AnswerPositionTwoWithCropLines();
    dialogs.Then("PrintPreviewDialog", [](DialogDriver& d) { d.Click(kPreviewClose); });
    editor->main().SendCommand(cmd::kPrintPreview);
    // The print above took the plain name, so a second job would have shown up under this one.
    EXPECT_FALSE(QFile::exists(none.Document("Placardo Print 2.pdf")));
}

}  // namespace
}  // namespace placardo::test
