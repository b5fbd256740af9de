// placardo-batch export: a sign or a whole batch as files of the inserts' real size, a wrong
// command line refused with status 2 before anything is written, and the rules of every output.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>

#include "cli/numbered_name.h"
#include "model/palette.h"
#include "model/parts.h"
#include "model/sign.h"
#include "model/text_codec.h"
#include "tests/cli/cli_run.h"
#include "tests/print/pdf_tools.h"
#include "tests/small_disk.h"

namespace placardo::test {
namespace {

// One sign with a single line of text on a green ground. The text is what the tests look for in
// the PDF and SVG, and the ground is what they look for in the bleed of the PNG.
std::string Plate(int16_t part, const std::string& text) {
    Sign s = EmptySign();
    InitSign(s, "Arial");
    ApplyStartupColors(s);
    s.part = part;
    CopyText(s.background, "27 Deep Green");
    s.numLines = 1;
    CopyText(s.lineText[0], text.c_str());
    s.lineMargin[0] = 0.2f;
    s.lineBaseline[0] = 0.4f;
    s.lineSize[0] = 0.3f;
    return RecordBytes(s);
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class CliExport : public ::testing::Test {
protected:
    // A skip in SetUp returns at once and keeps the test body from running, so batch_ is set in
    // every test that runs. The tools are needed to read the PDF, but the whole fixture depends on
    // them.
    void SetUp() override {
        if (const std::string missing = MissingPopplerTools(); !missing.empty())
            GTEST_SKIP() << missing;
        // The middle sign has another part than its neighbours, so a page size carried over from
        // the sign before would show.
        batch_ = WriteFile(dir_, "desks.plb",
                           Plate(1, "Desk 1") + Plate(0, "Desk 2") + Plate(1, "Desk 3"));
    }
    // The name is joined to the directory as it is, so patterns such as %03d reach the command
    // unchanged.
    std::string Path(const std::string& name) const {
        return dir_.filePath(QString::fromStdString(name)).toStdString();
    }
    QTemporaryDir dir_;
    std::string batch_;
};

TEST_F(CliExport, ABatchOfThreeGivesThreePagesOrThreeFiles) {
    const std::string pdf = Path("desks.pdf");
    const CliResult all = RunCli({"export", batch_, "-o", pdf});
    ASSERT_EQ(all.exitCode, 0) << all.err;
    // One output file gives one line with the number of signs in it; a numbered name gives a line
    // for each file, as checked below.
    EXPECT_EQ(all.out, "3 signs: " + pdf + "\n");
    EXPECT_EQ(PdfPageSizes(pdf), (std::vector<QSizeF>{{296, 296}, {585, 116}, {296, 296}}))
        << "each page its own insert's, in whole points";
    const std::string text = PdfText(pdf);
    for (const char* line : {"Desk 1", "Desk 2", "Desk 3"}) EXPECT_TRUE(Contains(text, line));

    const CliResult svgs = RunCli({"export", batch_, "-o", Path("desk-%03d.svg")});
    ASSERT_EQ(svgs.exitCode, 0) << svgs.err;
    // File numbers start at 1 while --index starts at 0, and %03d pads them to three digits.
    EXPECT_EQ(svgs.out, "1 sign: " + Path("desk-001.svg") + "\n1 sign: " + Path("desk-002.svg") +
                            "\n1 sign: " + Path("desk-003.svg") + "\n");
    // The two zeros are part of the literal, so this holds for one-digit numbers only.
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(Contains(ReadFile(Path("desk-00" + std::to_string(n) + ".svg")),
                             ">Desk " + std::to_string(n) + "</text>"));

    // A chosen sign keeps its number in the batch; the PNG is its insert at the dpi asked.
    const CliResult one = RunCli(
        {"export", batch_, "--index", "1", "-o", Path("desk-%d.png"), "--dpi", "50", "--bleed"});
    ASSERT_EQ(one.exitCode, 0) << one.err;
    // Index 1 is the second sign, so the file is number 2, and no other PNG may appear.
    EXPECT_EQ(QDir(dir_.path()).entryList({"*.png"}), QStringList{"desk-2.png"});
    const QImage png(QString::fromStdString(Path("desk-2.png")));
    // The bleed adds a third of an inch to each dimension before the result is rounded to pixels.
    // A part 1 inch wide would give (1 + 1/3) * 50 = 66.67, so 67 pixels.
    EXPECT_EQ(png.size(), QSize(static_cast<int>(std::lround((PartWidth(0) + 1 / 3.0) * 50)),
                                static_cast<int>(std::lround((PartHeight(0) + 1 / 3.0) * 50))));
    // The mask drops the alpha byte of QRgb, leaving the colour alone for the comparison.
    EXPECT_EQ(png.pixel(0, 0) & 0xFFFFFF, PaletteRgb("27 Deep Green")) << "the bleed's ground";
}

TEST_F(CliExport, AWrongCommandLineIsRefusedAndNothingIsWritten) {
    const std::string tpl = WriteFile(dir_, "door.tpl", Plate(1, "Door"));
    // An output that is the input under another name.
    ASSERT_TRUE(
        QFile::link(QString::fromStdString(batch_), QString::fromStdString(Path("in.svg"))));
    const std::string svg = Path("out.svg");
    // Status 2 stands for a command line that cannot be right, 1 for one that fails on the files
    // it names: a missing input, a record that is not there or a directory that does not exist.
    // The dpi rows use 35 and 601, the first values outside the range on each side.
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    } cases[] = {
        {{"export", tpl}, 2, "one FILE and -o are needed"},
        {{"export", tpl, "-o", "-"}, 2, "export writes files"},
        {{"export", tpl, "-o", Path("door.jpg")}, 2, "-o names the type by its ending"},
        {{"export", batch_, "-o", svg}, 2, "holds 3 signs: put %d in the name"},
        {{"export", batch_, "-o", Path("d.png")}, 2, "names one file"},
        {{"export", tpl, "-o", Path("d-%s.svg")}, 2, "a % in the name"},
        {{"export", tpl, "-o", Path("%d-%d.svg")}, 2, "more than one %d"},
        {{"export", tpl, "-o", svg, "--dpi", "35"}, 2, "--dpi takes a whole number from 36 to 600"},
        {{"export", tpl, "-o", svg, "--dpi", "601"}, 2, "--dpi takes"},
        {{"export", tpl, "-o", svg, "--index", "x"}, 2, "--index takes"},
        {{"export", batch_, "-o", Path("in.svg"), "--index", "0"}, 2, "is the input"},
        {{"export", tpl, "-o", svg, "--index", "1"}, 1, "there is no record 1"},
        {{"export", Path("missing.tpl"), "-o", svg}, 1, "missing.tpl"},
        {{"export", tpl, "-o", Path("no/such/dir/out.svg")}, 1, "no/such/dir/out.svg"},
    };
    for (const Case& c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.message << "\n" << r.err;
        EXPECT_TRUE(Contains(r.err, c.message)) << r.err;
        // The directory must hold exactly the three inputs after each row, so a partial or
        // temporary file left behind fails too. QDir sorts by name, which fixes the order of the
        // list.
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files),
                  (QStringList{"desks.plb", "door.tpl", "in.svg"}))
            << c.message;
    }
    // A numbered name that reaches the input is refused before any file of the series.
    ASSERT_TRUE(
        QFile::link(QString::fromStdString(batch_), QString::fromStdString(Path("room-3.svg"))));
    // Three signs make room-1, room-2 and room-3, and the last is a link to the batch itself.
    // Writing them one by one would leave two files before the clash is met.
    const CliResult series = RunCli({"export", batch_, "-o", Path("room-%d.svg")});
    EXPECT_EQ(series.exitCode, 2);
    EXPECT_TRUE(Contains(series.err, "room-3.svg")) << series.err;
    // The first name of the series is free, so its absence shows that the names are checked before
    // the first write.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("room-1.svg"))));
}

TEST_F(CliExport, AFullDiskKeepsThePreviousFileWholeAndFails) {
    SmallDisk disk(64);
    PLACARDO_NEED_DISK(disk);
    // The input stays outside the small disk, so filling that disk can only affect the output.
    const std::string tpl = WriteFile(dir_, "door.tpl", Plate(1, "Door"));
    for (const char* name : {"keep.svg", "keep.pdf", "keep.png"}) {
        SCOPED_TRACE(name);
        const std::string out = disk.path(name);
        // This first export has to succeed, as it makes the file that must survive the failing
        // one.
        ASSERT_EQ(RunCli({"export", tpl, "-o", out}).exitCode, 0);
        const std::string before = ReadFile(out);
        disk.Fill();
        // The bleed makes the new content differ from the old; without it, a file that was
        // rewritten could not be told from one left alone.
        const CliResult r = RunCli({"export", tpl, "-o", out, "--bleed"});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(Contains(r.err, "cannot write '" + out + "': No space left on device"))
            << r.err;
        EXPECT_EQ(ReadFile(out), before);
        // Both files go so that the next format starts with free space again.
        QFile::remove(QString::fromStdString(out));
        QFile::remove(QString::fromStdString(disk.path("filler")));
    }
}

// Checks the name parser directly, without running the command. A name with no %d is valid and
// gives the same file for any number; %% becomes a plain percent sign. %3d pads with spaces and
// %03d with zeros, so 5 becomes "  5" or "005". A zero with no width, a width of 10, a second %d
// and a lone % are refused.
TEST(NumberedName, NumbersAsPrintfAndRefusesOtherPercents) {
    const struct {
        const char* name;
        const char* five;  // the name of file 5, or null when refused
    } cases[] = {
        {"room.svg", "room.svg"},
        {"room-%d.svg", "room-5.svg"},
        {"%03d.png", "005.png"},
        {"r%3d.png", "r  5.png"},
        {"100%%-%d.pdf", "100%-5.pdf"},
        {"%%d.svg", "%d.svg"},
        {"r-%s.svg", nullptr},
        {"r-%0d.svg", nullptr},
        {"%d-%d.svg", nullptr},
        {"r-%.svg", nullptr},
        {"r-%", nullptr},
        {"r-%10d.svg", nullptr},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto name = cli::NumberedName::Parse(c.name, error);
        // A refusal has to come with a text, since that is what the user gets to see.
        if (!c.five) {
            EXPECT_FALSE(name) << c.name;
            EXPECT_FALSE(error.empty());
            continue;
        }
        ASSERT_TRUE(name) << c.name << ": " << error;
        EXPECT_EQ(name->For(5), c.five);
    }
}

}  // namespace
}  // namespace placardo::test
