// Print and Page Alignment from the editor's window: the dialogs answered by
// control id, the pages made on a real print server's queue or, without a printer, in a PDF
// file in the documents folder.

#include <QDir>
#include <QTemporaryDir>

#include "editor/main_frame.h"
#include "model/text_codec.h"
#include "platform/profile.h"
#include "resources/command_ids.h"
#include "tests/batch/batch_fixture.h"
#include "tests/editor/batch_editor_fixture.h"
#include "tests/editor/editor_fixture.h"
#include "tests/print/pdf_tools.h"
#include "tests/print/print_server.h"

namespace placardo::test {
namespace {

using namespace dlg;

// An environment variable set for one test and put back after it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// No print server answers, and the user's documents folder is a fresh one.
struct NoPrinter {
    QString Document(const char* name) const {
        return QDir(home.path()).filePath("Documents/") + name;
    }

    QTemporaryDir home;
    ScopedEnv server{"CUPS_SERVER", "127.0.0.1:1"};
    ScopedEnv user{"HOME", home.path().toUtf8()};
    ScopedEnv config{"XDG_CONFIG_HOME", home.filePath("config").toUtf8()};
};

class PrintCommands : public EditorTest {
protected:
    void SetUp() override {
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
        boxes.shown.clear();
        dialogs.shown.clear();
    }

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
    if (const std::string why = server.Start(); !why.empty())
        GTEST_SKIP() << "no print server: " << why;
    ASSERT_NO_FATAL_FAILURE(OpenDoorSign());
    AnswerPositionTwoWithCropLines();
    editor->main().SendCommand(cmd::kPrint);
    EXPECT_TRUE(dialogs.unexpected.empty() && dialogs.leftOpen.empty());
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown[0].text;
    EXPECT_EQ(ctx().sign.cropLines, 1) << "the crop choice is kept in the sign";

    const std::vector<std::string> pdfs = server.FinishedPdfs();
    ASSERT_EQ(pdfs.size(), 1u) << server.ErrorLog();
    const PdfInfo info = PdfInfoOf(pdfs[0]);
    EXPECT_EQ(info.pages, 1);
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
    EXPECT_EQ(page.pixel(int((2.1875 + 0.5) * 50), int((0.9375 + 2.0) * 50)) & 0xFFFFFF, 0xFFFFFFu);

    // A second print takes the next free name; Cancel in a dialog prints nothing.
    boxes.shown.clear();
    AnswerPositionTwoWithCropLines();
    editor->main().SendCommand(cmd::kPrint);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("Placardo Print 2.pdf"), std::string::npos);
    boxes.shown.clear();
    dialogs.Then("#32", [](DialogDriver& d) { d.Click(kPaperCancel); });
    editor->main().SendCommand(cmd::kPrint);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(QFile::exists(none.Document("Placardo Print 3.pdf")));
}

TEST_F(PrintCommands, PageAlignmentAsksInTheUnitOfTheView) {
    ASSERT_NO_FATAL_FAILURE(
        Start("[PageSetUp]\nWidthBase=0.250000\nHeightBase=0.250000\n\n[View]\nIsInch=0"));
    ASSERT_NO_FATAL_FAILURE(Dismiss(1));
    dialogs.Then("PageSetUpMDialog", [](DialogDriver& d) {
        d.Type(kAlignY, "-2.54");
        d.Click(kAlignOk);
    });
    editor->main().SendCommand(cmd::kPageAlignment);
    EXPECT_TRUE(dialogs.unexpected.empty());
    EXPECT_EQ(GetProfileString(SettingsFile(), "PageSetUp", "HeightBase", "", 20), "0.350000");
    EXPECT_EQ(GetProfileString(SettingsFile(), "PageSetUp", "WidthBase", "", 20), "0.250000");
}

// Print Batch: a batch file chosen in the file dialog, printed sheet by sheet.
class PrintBatchCommand : public BatchEditorTest {
protected:
    void SetUp() override {
        if (const std::string missing = MissingPopplerTools(); !missing.empty())
            GTEST_SKIP() << missing;
        BatchEditorTest::SetUp();
        // Five signs of PLS158, four to a sheet.
        PutRecords(Path("desks.plb"), {0, 1, 2, 3, 4});
    }
    void PrintDesks() {
        dialogs.Then("#38", Name("desks.plb"));
        dialogs.Then("Text1Dialog", [](DialogDriver& d) { d.Click(kPaperOk); });
        Send(cmd::kPrintBatch);
        ExpectAllDialogsScripted();
    }
    void ExpectFiveSignsOnTwoSheets(const std::string& pdf) {
        EXPECT_EQ(PdfInfoOf(pdf).pages, 2);
        const std::string text = PdfText(pdf);
        for (int k = 0; k < 5; ++k)
            EXPECT_NE(text.find("sign " + std::to_string(k)), std::string::npos) << k;
        EXPECT_EQ(Current(), "sign 4") << "the working sign ends as the batch's last";
        EXPECT_FALSE(QFile::exists(QString::fromStdString(ctx().batch.workFilePath)))
            << "the working file is given up";
    }
};

TEST_F(PrintBatchCommand, PrintBatchGoesThroughTheDefaultPrinterOfThePrintServer) {
    PrintServer server;
    if (const std::string why = server.Start(); !why.empty())
        GTEST_SKIP() << "no print server: " << why;
    PrintDesks();
    EXPECT_TRUE(TakeShown().empty());
    const std::vector<std::string> pdfs = server.FinishedPdfs();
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

    // A cancelled file dialog prints nothing.
    dialogs.Then("#38", [](DialogDriver& d) { d.Click(dlg::kFileCancel); });
    Send(cmd::kPrintBatch);
    EXPECT_TRUE(TakeShown().empty());
    EXPECT_FALSE(QFile::exists(none.Document("Placardo Print 2.pdf")));
}

}  // namespace
}  // namespace placardo::test
