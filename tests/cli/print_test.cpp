// placardo-batch print: a template or a batch into a real PDF with the sheet layout, and every
// wrong command line refused with status 2 before anything is written.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include "model/palette.h"
#include "model/parts.h"
#include "model/sign.h"
#include "model/text_codec.h"
#include "tests/cli/cli_run.h"
#include "tests/file_bytes.h"
#include "tests/print/pdf_tools.h"

namespace placardo::test {
namespace {

using test::Put;
using test::Slurp;

Sign Plate(int16_t part, const std::string& text, const char* background) {
    Sign s = EmptySign();
    InitSign(s, "Arial");
    ApplyStartupColors(s);
    s.part = part;
    CopyText(s.background, background);
    s.numLines = 1;
    CopyText(s.lineText[0], text.c_str());
    s.lineMargin[0] = 0.2f;
    s.lineBaseline[0] = 0.5f;
    s.lineSize[0] = 0.3f;
    return s;
}

std::string Bytes(const Sign& s) {
    const SignBytes b = SerializeSign(s);
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

class CliPrint : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string missing = MissingPopplerTools(); !missing.empty())
            GTEST_SKIP() << missing;
        // The settings file of a fresh program directory: no margins yet.
        qputenv("PLACARDO_HOME", home_.path().toUtf8());
    }
    void TearDown() override { qunsetenv("PLACARDO_HOME"); }
    std::string Path(const char* name) const { return dir_.filePath(name).toStdString(); }
    QTemporaryDir dir_;
    QTemporaryDir home_;
};

TEST_F(CliPrint, ATemplatePrintsAtItsPositionLessTheMargins) {
    const std::string tpl =
        WriteFile(dir_, "door.tpl", Bytes(Plate(1, "Office 12", "11 Cobalt Blue")));
    const std::string pdf = Path("door.pdf");
    const CliResult r =
        RunCli({"print", tpl, "--pdf", pdf, "--position", "2", "--crop", "--margins", "0.25,0.5"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "1 sign on 1 sheet: " + pdf + "\n");
    const PdfInfo info = PdfInfoOf(pdf);
    EXPECT_EQ(info.pages, 1);
    EXPECT_EQ(info.pageSize, QSizeF(612, 792)) << "letter, portrait";
    EXPECT_NE(PdfText(pdf).find("Office 12"), std::string::npos);

    const QImage page = PdfPage(pdf, 1, 50);
    const double x = partbase[1][1][0] - 0.25, y = partbase[1][1][1] - 0.5;
    EXPECT_EQ(page.pixel(int((x + 3.0) * 50), int((y + 3.0) * 50)) & 0xFFFFFF,
              PaletteRgb("11 Cobalt Blue"));
    EXPECT_EQ(page.pixel(int((x + 3.0) * 50), int((y - 0.5) * 50)) & 0xFFFFFF, 0xFFFFFFu)
        << "position 1 stays empty";

    // Without --margins, those of Placardo.ini.
    QFile ini(home_.filePath("Placardo.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[PageSetUp]\nWidthBase=2.000000\nHeightBase=0.000000\n");
    ini.close();
    ASSERT_EQ(RunCli({"print", tpl, "--pdf", pdf}).exitCode, 0);
    const QImage shifted = PdfPage(pdf, 1, 50);
    EXPECT_EQ(shifted.pixel(int((partbase[1][0][0] - 2.0 + 0.1) * 50), 100) & 0xFFFFFF,
              PaletteRgb("11 Cobalt Blue"));
    EXPECT_EQ(shifted.pixel(int((partbase[1][0][0] + 4.1 - 2.0 + 0.3) * 50), 100) & 0xFFFFFF,
              0xFFFFFFu);
}

TEST_F(CliPrint, ABatchPrintsSheetBySheetAndTellsItsProgress) {
    std::string bytes;
    for (int k = 0; k < 5; ++k)
        bytes += Bytes(Plate(0, "Desk " + std::to_string(k), "08 Fire Red"));
    const std::string plb = WriteFile(dir_, "desks.plb", bytes);
    const std::string pdf = Path("desks.pdf");
    const CliResult r =
        RunCli({"print", plb, "--pdf", pdf, "--paper", "seiko", "--source", "manual"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "5 signs on 2 sheets: " + pdf + "\n");
    EXPECT_NE(r.err.find("sheet 1 of 2 (4 signs)"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("sheet 2 of 2 (5 signs)"), std::string::npos) << r.err;
    const PdfInfo info = PdfInfoOf(pdf);
    EXPECT_EQ(info.pages, 2);
    EXPECT_EQ(info.pageSize, QSizeF(1008, 612)) << "Seiko Legal: legal paper, the part's landscape";
    const std::string text = PdfText(pdf);
    for (int k = 0; k < 5; ++k)
        EXPECT_NE(text.find("Desk " + std::to_string(k)), std::string::npos);
}

// A name that is not UTF-8 must reach the PDF writer as the bytes it is: read as text, "\xff"
// would become U+FFFD, whose UTF-8 is the name of the batch being printed.
TEST_F(CliPrint, ANameThatIsNotUtf8IsTheFileWritten) {
    std::string bytes;
    for (int k = 0; k < 2; ++k) bytes += Bytes(Plate(0, "Desk", "01 White"));
    const std::string plb = dir_.path().toStdString() + "/\xef\xbf\xbd.plb";
    const std::string pdf = dir_.path().toStdString() + "/\xff.plb";
    Put(plb, bytes);
    const CliResult r = RunCli({"print", plb, "--pdf", pdf});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Slurp(plb), bytes);
    EXPECT_EQ(Slurp(pdf).substr(0, 5), "%PDF-");
    ::unlink(pdf.c_str());  // a name the temporary folder's clean-up, through QString, misses
}

TEST_F(CliPrint, AWrongCommandLineIsRefusedAndNothingIsWritten) {
    const std::string tpl = WriteFile(dir_, "t.tpl", Bytes(Plate(1, "x", "01 White")));
    const std::string plb = WriteFile(
        dir_, "b.plb", Bytes(Plate(7, "a", "01 White")) + Bytes(Plate(7, "b", "01 White")));
    const std::string pdf = Path("out.pdf");
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    } cases[] = {
        {{"print", tpl}, 2, "usage: placardo-batch print"},
        {{"print", tpl, "--pdf", pdf, "--printer", "x"}, 2, "usage"},
        {{"print", tpl, "--pdf", pdf, "--position", "0"}, 2, "--position takes an insert position"},
        {{"print", tpl, "--pdf", pdf, "--position", "3"},
         2,
         "Position 3 is not on a sheet of PLS44, which has positions 1 to 2."},
        {{"print", plb, "--pdf", pdf, "--position", "2"}, 2, "--position is for one sign"},
        {{"print", tpl, "--pdf", pdf, "--paper", "a4"}, 2, "--paper takes orin"},
        {{"print", tpl, "--pdf", pdf, "--source", "tray"}, 2, "--source takes bin"},
        {{"print", tpl, "--pdf", pdf, "--margins", "0.25"}, 2, "--margins takes X,Y"},
        {{"print", tpl, "--printer", "no-such-printer"}, 2, "no printer named 'no-such-printer'"},
        {{"print", tpl, "--pdf", tpl}, 2, "is the input"},
        {{"print", Path("missing.tpl"), "--pdf", pdf}, 1, "missing.tpl"},
        {{"print", tpl, "--pdf", Path("no/such/dir/out.pdf")}, 1, "no/such/dir/out.pdf"},
    };
    for (const Case& c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.message << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf))) << c.message;
    }
    EXPECT_EQ(ReadFile(tpl), Bytes(Plate(1, "x", "01 White")));
}

}  // namespace
}  // namespace placardo::test
