// placardo-batch print and preview: a template or a batch into a real PDF with the sheet layout,
// the same sheets as pictures, and every wrong command line refused with status 2 before
// anything is written.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <climits>
#include <cmath>

#include "model/palette.h"
#include "model/parts.h"
#include "model/sign.h"
#include "model/text_codec.h"
#include "platform/profile.h"
#include "print/sheet.h"
#include "tests/cli/cli_run.h"
#include "tests/file_bytes.h"
#include "tests/print/pdf_tools.h"

namespace placardo::test {
namespace {

using test::Put;
using test::Slurp;

// A sign with one line of text, starting 0.2 in from the insert's left edge on a baseline 0.5 in
// down. Landings reads these two values from a sign made here, so the expected places follow when
// they change. The background is given by its palette name, which PaletteRgb turns into the colour
// looked for in the pictures.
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

// One sign's record as a string of exactly its length, zero bytes included. Records joined one
// after another make up a batch file, which is how the tests below build theirs.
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

// One position is printed twice: first with margins from the command line, then with those of a
// settings file, each time checking that the insert moved toward the paper's corner by that much.
TEST_F(CliPrint, ATemplatePrintsAtItsPositionLessTheMargins) {
    const std::string tpl =
        WriteFile(dir_, "door.tpl", Bytes(Plate(1, "Office 12", "11 Cobalt Blue")));
    const std::string pdf = Path("door.pdf");
    const CliResult r =
        RunCli({"print", tpl, "--pdf", pdf, "--position", "2", "--crop", "--margins", "0.25,0.5"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "1 sign on 1 sheet: '" + pdf + "'\n");
    const PdfInfo info = PdfInfoOf(pdf);
    EXPECT_EQ(info.pages, 1);
    EXPECT_EQ(info.pageSize, QSizeF(612, 792)) << "letter, portrait";
    EXPECT_NE(PdfText(pdf).find("Office 12"), std::string::npos);

    const QImage page = PdfPage(pdf, 1, 50);
    // The table is indexed by part, position from 0, and then 0 for across and 1 for down.
    // Position 2 is therefore index 1, and the margins given above are taken off its corner.
    const double x = partbase[1][1][0] - 0.25, y = partbase[1][1][1] - 0.5;
    // The picture has 50 pixels to the inch, so this is a point 3 in right of and below the
    // insert's corner. The mask drops the alpha byte, which the palette's colour does not have.
    EXPECT_EQ(page.pixel(int((x + 3.0) * 50), int((y + 3.0) * 50)) & 0xFFFFFF,
              PaletteRgb("11 Cobalt Blue"));
    // Half an inch above the printed insert lies the place of position 1.
    EXPECT_EQ(page.pixel(int((x + 3.0) * 50), int((y - 0.5) * 50)) & 0xFFFFFF, 0xFFFFFFu)
        << "position 1 stays empty";

    // Without --margins, those of Placardo.ini.
    QFile ini(home_.filePath("Placardo.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[PageSetUp]\nWidthBase=2.000000\nHeightBase=0.000000\n");
    ini.close();
    ASSERT_EQ(RunCli({"print", tpl, "--pdf", pdf}).exitCode, 0);
    const QImage shifted = PdfPage(pdf, 1, 50);
    // Row 100 is 2 in down the page. The insert has moved 2 in to the left: its colour is found
    // 0.1 in from where its left edge now lies, and paper white 4.4 in from that edge. Without the
    // shift the second point would still be coloured or the first one white.
    EXPECT_EQ(shifted.pixel(int((partbase[1][0][0] - 2.0 + 0.1) * 50), 100) & 0xFFFFFF,
              PaletteRgb("11 Cobalt Blue"));
    EXPECT_EQ(shifted.pixel(int((partbase[1][0][0] + 4.1 - 2.0 + 0.3) * 50), 100) & 0xFFFFFF,
              0xFFFFFFu);
}

// Signs are counted from 1 and as the batch numbers them, whatever --signs leaves out; one is
// "1 sign".
TEST_F(CliPrint, MessagesCountTheBatchsSignsFromOne) {
    // Eighteen signs fill one sheet of this part, so a sign's number equals its position until
    // --signs leaves some out.
    const std::string plb = WriteFile(dir_, "rows.plb", [] {
        std::string bytes;
        for (int k = 0; k < 18; ++k)
            bytes += Bytes(Plate(6, "Row " + std::to_string(k), "01 White"));
        return bytes;
    }());
    const std::string pdf = Path("rows.pdf");
    // A margin of -3.9 inches puts the inserts below 7.1 inches off the foot of the page.
    CliResult r = RunCli({"print", plb, "--pdf", pdf, "--margins", "0,-3.9"});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    // The eight signs are those numbered 11 to 18. The job is still done, and status 3 tells of
    // the warning.
    EXPECT_NE(r.err.find("warning: 8 signs (the first sign 11) landed wholly off the page"),
              std::string::npos)
        << r.err;
    r = RunCli({"print", plb, "--pdf", pdf, "--margins", "0,-3.9", "--signs", "3-"});
    // Without signs 1 and 2 there are 16 signs on positions 1 to 16. Positions from 11 on fall off
    // the page as before, which makes six, and the first of them now holds sign 13 of the batch.
    EXPECT_NE(r.err.find("6 signs (the first sign 13) landed"), std::string::npos) << r.err;

    const std::string pair = WriteFile(
        dir_, "pair.plb", Bytes(Plate(1, "a", "01 White")) + Bytes(Plate(1, "b", "01 White")));
    r = RunCli({"print", pair, "--pdf", pdf, "--start", "2"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Part 1 has two positions. Starting at the second leaves room for one sign on the first
    // sheet, and the other goes to the next. The figure in brackets counts the signs done so far,
    // which is why the second sheet says 2.
    EXPECT_NE(r.err.find("sheet 1 of 2 (1 sign)\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("sheet 2 of 2 (2 signs)\n"), std::string::npos) << r.err;
}

// Part 0 has four positions, so five signs take two sheets, and the progress counts 4 and then 5.
// The paper chosen is too short for the fourth position, which gives a warning and status 3 but
// leaves no sign out.
TEST_F(CliPrint, ABatchPrintsSheetBySheetAndTellsItsProgress) {
    std::string bytes;
    for (int k = 0; k < 5; ++k)
        bytes += Bytes(Plate(0, "Desk " + std::to_string(k), "08 Fire Red"));
    const std::string plb = WriteFile(dir_, "desks.plb", bytes);
    const std::string pdf = Path("desks.pdf");
    const CliResult r =
        RunCli({"print", plb, "--pdf", pdf, "--paper", "seiko", "--source", "manual"});
    ASSERT_EQ(r.exitCode, 3) << r.err;
    EXPECT_EQ(r.out, "5 signs on 2 sheets: '" + pdf + "'\n");
    EXPECT_NE(r.err.find("warning: 1 sign runs off the paper, the first at position 4 of PLS158 "
                         "on Seiko Legal paper, which reaches 9.54 in down a page 8.50 in high"),
              std::string::npos)
        << "the fourth lies 1.5 in lower, past the paper's edge: " << r.err;
    EXPECT_NE(r.err.find("sheet 1 of 2 (4 signs)"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("sheet 2 of 2 (5 signs)"), std::string::npos) << r.err;
    const PdfInfo info = PdfInfoOf(pdf);
    EXPECT_EQ(info.pages, 2);
    // In points, 14 in is 1008 and 8.5 in is 612.
    EXPECT_EQ(info.pageSize, QSizeF(1008, 612)) << "Seiko Legal: legal paper, the part's landscape";
    const std::string text = PdfText(pdf);
    // The fourth sign runs off the paper and its text must still be in the file.
    for (int k = 0; k < 5; ++k)
        EXPECT_NE(text.find("Desk " + std::to_string(k)), std::string::npos);
}

// Which sheet and insert position each sign's text landed at, read back from the PDF: the
// position whose margin point (less the margins) the word starts at.
struct Landing {
    std::string text;
    // Sheets count from 1, as the PDF tools number pages.
    int page;
    // Positions count from 0, as in partbase; -1 stands for a word that starts at no position of
    // the part.
    int position;
    friend bool operator==(const Landing&, const Landing&) = default;
    // Googletest finds this function by the type of its argument and uses it when a comparison
    // fails. It shows the position from 1, as the command line counts.
    friend void PrintTo(const Landing& l, std::ostream* os) {
        *os << l.text << " on sheet " << l.page << " at " << l.position + 1;
    }
};

// Gives one entry for each word of the PDF, in the order the words are read, so a sign's text has
// to be a single word to count once. The design supplies the text's margin and baseline; the part
// chooses the table of positions, and a word printed for another part can end up with -1.
std::vector<Landing> Landings(const std::string& pdf, int part, const Sign& design, float mx,
                              float my) {
    std::vector<Landing> out;
    for (const PdfWord& w : PdfWords(pdf)) {
        int found = -1;
        for (int p = 0; p < SheetCapacity(part); ++p) {
            const double x = (partbase[part][p][0] - mx + design.lineMargin[0]) * 72;
            const double y = (partbase[part][p][1] - my + design.lineBaseline[0]) * 72;
            // The left edge must match within a point. The baseline has to lie between the word's
            // top and bottom, because the box does not tell where the baseline itself is.
            if (std::abs(w.xMin - x) < 1.0 && w.yMin < y && y < w.yMax) found = p;
        }
        out.push_back({w.text, w.page, found});
    }
    return out;
}

TEST_F(CliPrint, StartSignsAndCopiesPlaceEachSignOnItsSheetAndPosition) {
    constexpr int16_t kPart = 6;  // PLMS16, 18 to a sheet
    // The expected places below count on 18 positions: starting at 17 puts two signs on the first
    // sheet and the third on the next.
    ASSERT_EQ(SheetCapacity(kPart), 18);
    std::string bytes;
    for (const char* name : {"S1", "S2", "S3", "S4", "S5"})
        bytes += Bytes(Plate(kPart, name, "01 White"));
    const std::string plb = WriteFile(dir_, "names.plb", bytes);
    const std::string pdf = Path("names.pdf");
    // The rows fix the order of a job. Signs come in the order of the batch, so "4,2" prints S2
    // before S4. Copies of a sign stand side by side, S1 S1 S1 S2 S2 S2, unless --collate repeats
    // the whole selection, S2 S4 S2 S4. Either way the places are filled without gaps and go on at
    // position 1 of the next sheet.
    struct Case {
        std::vector<std::string> options;
        int pages;
        std::vector<Landing> landings;  // in the order of the text on the pages
    } cases[] = {
        {{"--start", "17", "--signs", "1-3"}, 2, {{"S1", 1, 16}, {"S2", 1, 17}, {"S3", 2, 0}}},
        {{"--signs", "4,2"}, 1, {{"S2", 1, 0}, {"S4", 1, 1}}},
        {{"--copies", "3", "--signs", "2,1"},
         1,
         {{"S1", 1, 0}, {"S1", 1, 1}, {"S1", 1, 2}, {"S2", 1, 3}, {"S2", 1, 4}, {"S2", 1, 5}}},
        {{"--signs", "5-", "--copies", "2", "--start", "18"}, 2, {{"S5", 1, 17}, {"S5", 2, 0}}},
        {{"--copies", "2", "--collate", "--signs", "4,2"},
         1,
         {{"S2", 1, 0}, {"S4", 1, 1}, {"S2", 1, 2}, {"S4", 1, 3}}},
    };
    // Its text does not matter, as only the margin and baseline are read from it.
    const Sign design = Plate(kPart, "", "01 White");
    for (const Case& c : cases) {
        std::vector<std::string> args = {"print", plb, "--pdf", pdf, "--margins", "0.25,0"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliResult r = RunCli(args);
        ASSERT_EQ(r.exitCode, 0) << c.options[0] << "\n" << r.err;
        // Copies count as signs in the message, so its number is the number of landings. It is at
        // least 2 in each row, which is why "signs" needs no singular here while the sheets do.
        EXPECT_EQ(r.out, std::to_string(c.landings.size()) + " signs on " +
                             std::to_string(c.pages) + (c.pages == 1 ? " sheet: " : " sheets: ") +
                             "'" + pdf + "'\n");
        EXPECT_EQ(PdfInfoOf(pdf).pages, c.pages) << c.options[0];
        EXPECT_EQ(Landings(pdf, kPart, design, 0.25f, 0), c.landings) << c.options[0];
    }
}

TEST_F(CliPrint, CopiesOfATemplateFollowItsPosition) {
    const std::string tpl = WriteFile(dir_, "door.tpl", Bytes(Plate(0, "Door", "01 White")));
    const std::string pdf = Path("door.pdf");
    const CliResult r = RunCli(
        {"print", tpl, "--pdf", pdf, "--position", "3", "--copies", "3", "--margins", "0,0"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Four positions to a sheet: from the third, two copies fill the first sheet, and the last
    // copy starts the second.
    EXPECT_EQ(Landings(pdf, 0, Plate(0, "", "01 White"), 0, 0),
              (std::vector<Landing>{{"Door", 1, 2}, {"Door", 1, 3}, {"Door", 2, 0}}));
}

// Compares red, green and blue one by one, so that smoothed edges and the small differences
// between two renderers still count as the same colour.
bool Near(QRgb a, QRgb b, int tolerance = 40) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The first and last pixel of that colour along a row (or a column) between from and to.
std::pair<int, int> Extent(const QImage& image, QRgb color, bool row, int at, int from, int to) {
    // Stays at -1 for both ends if the colour does not occur. Pixels of other colours between the
    // two ends are passed over, so text on the insert does not cut its extent short. The start is
    // clamped to 0 and the end to the image, since callers look a little beyond the insert.
    std::pair<int, int> extent{-1, -1};
    for (int i = std::max(0, from); i < to && i < (row ? image.width() : image.height()); ++i)
        if (Near(row ? image.pixel(i, at) : image.pixel(at, i), color)) {
            if (extent.first < 0) extent.first = i;
            extent.second = i;
        }
    return extent;
}

// The same job is printed and previewed, and the edges of the coloured inserts are then measured
// in both pictures. They must agree once the margins are added back, which the PDF takes off and
// the preview does not.
TEST_F(CliPrint, APreviewPutsTheSignsWhereThePdfPrintsThem) {
    // PLS158, 4 to a landscape letter sheet; signs 2 and 3 of the batch from position 2 on.
    std::string bytes;
    for (const char* name : {"One", "Two", "Three"})
        bytes += Bytes(Plate(0, name, "11 Cobalt Blue"));
    const std::string plb = WriteFile(dir_, "desks.plb", bytes);
    // Both commands get these same options, so a difference between the pictures cannot come from
    // the job. Leaving out the first sign and starting at position 2 puts "Two" and "Three" at
    // indices 1 and 2.
    const std::vector<std::string> job = {"--start", "2",         "--signs", "2-",
                                          "--crop",  "--margins", "0.3,0.2"};
    std::vector<std::string> print = {"print", plb, "--pdf", Path("desks.pdf")};
    std::vector<std::string> preview = {"preview", plb, "-o", Path("desks.png")};
    print.insert(print.end(), job.begin(), job.end());
    preview.insert(preview.end(), job.begin(), job.end());
    ASSERT_EQ(RunCli(print).exitCode, 0);
    const CliResult r = RunCli(preview);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");

    constexpr int kDpi = 96;
    const QImage pdf = PdfPage(Path("desks.pdf"), 1, kDpi);
    const QImage png(QString::fromStdString(Path("desks.png")));
    // The preview was given no --dpi, so equal sizes also show that 96 is what it uses then.
    ASSERT_EQ(png.size(), pdf.size()) << "the paper at 96 dpi";
    ASSERT_EQ(png.size(), QSize(11 * kDpi, static_cast<int>(8.5 * kDpi)))
        << "letter, the part's landscape";
    const QRgb cobalt = PaletteRgb("11 Cobalt Blue");
    // The PDF's origin is the paper's corner; a printer's is the printable area's, which the
    // preview puts the margins in from the paper's edge.
    const int dx = int(0.3 * kDpi), dy = int(0.2 * kDpi);
    // The indices of positions 2 and 3, the ones this job fills.
    for (int position : {1, 2}) {
        const int x = int(partbase[0][position][0] * kDpi);
        const int y = int(partbase[0][position][1] * kDpi);
        const int w = int(PartWidth(0) * kDpi), h = int(PartHeight(0) * kDpi);
        // The scan lines run through the middle of the insert, where both of its edges are
        // crossed.
        const int midY = y + h / 2, midX = x + w / 2;
        // Past the bleed of 1/6 in, short of the next insert's.
        const int room = 20;
        // In the PDF the insert is looked for dx to the left of its place on the sheet. The search
        // goes 20 pixels beyond both edges, which takes in the bleed of 1/6 in, or 16 pixels.
        const auto pdfRow = Extent(pdf, cobalt, true, midY - dy, x - dx - room, x - dx + w + room);
        const auto pngRow = Extent(png, cobalt, true, midY, x - room, x + w + room);
        const auto pdfColumn =
            Extent(pdf, cobalt, false, midX - dx, y - dy - room, y - dy + h + room);
        const auto pngColumn = Extent(png, cobalt, false, midX, y - room, y + h + room);
        ASSERT_GE(pdfRow.first, 0) << position;

        // A pixel is allowed because the margin is cut to whole pixels, 28.8 to 28 across and 19.2
        // to 19 down.
        EXPECT_NEAR(pngRow.first, pdfRow.first + dx, 1) << position;
        EXPECT_NEAR(pngRow.second, pdfRow.second + dx, 1) << position;
        EXPECT_NEAR(pngColumn.first, pdfColumn.first + dy, 1) << position;
        EXPECT_NEAR(pngColumn.second, pdfColumn.second + dy, 1) << position;
        // The bleed reaches past the insert, which lies where the sheet has it.
        EXPECT_LT(pngRow.first, x);
        EXPECT_GT(pngRow.second, x + w);
    }
}

// A PLS44 sign among PLS158 signs is printed on a PLS44 sheet of its own, portrait as PLS44
// prints, and the next PLS158 sign starts a PLS158 sheet: in the PDF and in the preview.
TEST_F(CliPrint, EachPartPrintsOnSheetsLaidOutForIt) {
    const std::string plb =
        WriteFile(dir_, "mixed.plb",
                  Bytes(Plate(0, "Wide1", "01 White")) + Bytes(Plate(1, "Square", "01 White")) +
                      Bytes(Plate(0, "Wide2", "01 White")));
    const std::string pdf = Path("mixed.pdf");
    const CliResult r = RunCli({"print", plb, "--pdf", pdf, "--margins", "0,0", "--start", "2"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "3 signs on 3 sheets: '" + pdf + "'\n");
    EXPECT_NE(r.err.find("sheet 3 of 3"), std::string::npos) << r.err;
    // Measured against the positions of part 0, the sign of part 1 matches none and gets -1. The
    // next check reads the same PDF with part 1's own table and finds it at the first position.
    // The start at 2 holds for the first sheet only, so "Wide2" is back at index 0.
    EXPECT_EQ(Landings(pdf, 0, Plate(0, "", "01 White"), 0, 0),
              (std::vector<Landing>{{"Wide1", 1, 1}, {"Square", 2, -1}, {"Wide2", 3, 0}}));
    EXPECT_EQ(Landings(pdf, 1, Plate(1, "", "01 White"), 0, 0)[1], (Landing{"Square", 2, 0}));
    EXPECT_EQ(PdfInfoOf(pdf).pageSize, QSizeF(792, 612)) << "the first sheet, PLS158's landscape";

    // A low resolution is enough here, as only the shape of each sheet and the number of pictures
    // are looked at.
    ASSERT_EQ(RunCli({"preview", plb, "-o", Path("mixed-%d.png"), "--dpi", "24"}).exitCode, 0);
    const QImage first(QString::fromStdString(Path("mixed-1.png")));
    const QImage second(QString::fromStdString(Path("mixed-2.png")));
    EXPECT_GT(first.width(), first.height());
    EXPECT_LT(second.width(), second.height()) << "PLS44's sheet is portrait";
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Path("mixed-3.png"))));
}

// Printed on the back of a clear insert, each insert's drawing is mirrored within its own place:
// the preview's insert is the plain one's mirror image, and the other places stay empty.
TEST_F(CliPrint, MirroredInsertsStayAtTheirPositions) {
    const std::string tpl =
        WriteFile(dir_, "door.tpl", Bytes(Plate(0, "Door 12", "11 Cobalt Blue")));
    // The empty string stands for the plain run. Testing its first character chooses both the
    // picture's name and whether the option is added, as an empty argument must not reach the
    // tool.
    for (const char* mirror : {"", "--mirror"}) {
        std::vector<std::string> args = {
            "preview",    tpl, "-o",        Path(*mirror ? "m.png" : "p.png"),
            "--position", "2", "--margins", "0,0",
            "--dpi",      "60"};
        if (*mirror) args.push_back(mirror);
        ASSERT_EQ(RunCli(args).exitCode, 0);
    }
    const QImage plain(QString::fromStdString(Path("p.png")));
    const QImage mirrored(QString::fromStdString(Path("m.png")));
    ASSERT_EQ(plain.size(), mirrored.size());
    // Inside the insert, away from the position number's tag in its corner.
    const QRect slot(int(partbase[0][1][0] * 60) + 20, int(partbase[0][1][1] * 60) + 20,
                     int(PartWidth(0) * 60) - 40, int(PartHeight(0) * 60) - 40);
    // Turned left to right and not upside down, which is what the back of a clear insert needs.
    const QImage flipped = plain.copy(slot).mirrored(true, false);
    const QImage got = mirrored.copy(slot);
    // Counts the pixels that are not background, which are the text. Two blank inserts would also
    // be mirror images of each other, so without enough of these the comparison below would prove
    // nothing.
    int ink = 0;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x)
            ink += !Near(got.pixel(x, y), PaletteRgb("11 Cobalt Blue"), 8);
    EXPECT_GT(ink, 50) << "the text is there";
    // The pixels of the insert's edges round to the picture's grid: a column either way.
    int differing = INT_MAX;
    // The two pictures are laid over each other at five offsets and the best one counts. Columns 2
    // to width - 3 are compared, so the shifted column stays between 0 and width - 1.
    for (int shift = -2; shift <= 2; ++shift) {
        int n = 0;
        for (int y = 0; y < got.height(); ++y)
            for (int x = 2; x < got.width() - 2; ++x)
                n += !Near(got.pixel(x, y), flipped.pixel(x + shift, y), 40);
        differing = std::min(differing, n);
    }
    // Smoothed edges may differ, but by less than a tenth of the text's pixels, while text in the
    // wrong place would differ far more.
    EXPECT_LT(differing, ink / 10) << "the mirror image of the plain insert";
    // The text is not symmetrical, so the insert must also differ from the plain one; an option
    // that did nothing fails here.
    EXPECT_NE(plain.copy(slot), got);
    const QRect other(int(partbase[0][0][0] * 60) + 20, int(partbase[0][0][1] * 60) + 20, 40, 20);
    EXPECT_EQ(plain.copy(other), mirrored.copy(other)) << "position 1 stays empty";
}

// "--start next" takes up where the last job left the part's sheet, and keeps where it ends;
// the preview hatches the positions before it as used.
TEST_F(CliPrint, TheNextFreePositionIsTakenAndKept) {
    constexpr int16_t kPart = 6;  // PLMS16, 18 to a sheet
    std::string bytes;
    for (const char* name : {"S1", "S2", "S3"}) bytes += Bytes(Plate(kPart, name, "01 White"));
    const std::string plb = WriteFile(dir_, "names.plb", bytes);
    const std::string pdf = Path("names.pdf");
    const Sign design = Plate(kPart, "", "01 White");
    // The same three signs are printed twice with the same command. The first run finds no stored
    // position and starts at index 0; the second takes up at index 3.
    for (const int first : {0, 3}) {
        const CliResult r =
            RunCli({"print", plb, "--pdf", pdf, "--margins", "0,0", "--start", "next"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // Read back by rows of the sheet's two columns.
        std::vector<Landing> landed = Landings(pdf, kPart, design, 0, 0);
        std::sort(landed.begin(), landed.end(),
                  [](const Landing& a, const Landing& b) { return a.position < b.position; });
        EXPECT_EQ(landed, (std::vector<Landing>{
                              {"S1", 1, first}, {"S2", 1, first + 1}, {"S3", 1, first + 2}}));
    }
    const QString ini = home_.filePath("Placardo.ini");
    // Six positions are used after the two runs, so 7 is stored, counted from 1, under the part's
    // name.
    EXPECT_EQ(Profile::Read(ini).Get("NextPosition", "PLMS16", "", 8), "7");

    ASSERT_EQ(RunCli({"preview", plb, "-o", Path("next.png"), "--start", "next", "--margins", "0,0",
                      "--dpi", "40"})
                  .exitCode,
              0);
    EXPECT_EQ(Profile::Read(ini).Get("NextPosition", "PLMS16", "", 8), "7")
        << "a preview keeps none";
    const QImage png(QString::fromStdString(Path("next.png")));
    // Counts the pixels of the hatching's grey within a position, keeping 2 pixels away from its
    // edges so that the outline and the neighbours do not count.
    const auto hatched = [&](int position) {
        const QRect slot(int(partbase[kPart][position][0] * 40) + 2,
                         int(partbase[kPart][position][1] * 40) + 2, int(PartWidth(kPart) * 40) - 4,
                         int(PartHeight(kPart) * 40) - 4);
        int n = 0;
        for (int y = slot.top(); y < slot.bottom(); ++y)
            for (int x = slot.left(); x < slot.right(); ++x)
                n += Near(png.pixel(x, y), qRgb(200, 200, 200), 8);
        return n;
    };
    // The hatched position sets the measure for the others: smoothed text can hold a few pixels of
    // the same grey, so they are held to a tenth of this count and not to zero.
    const int used = hatched(5);
    EXPECT_GT(used, 100) << "position 6 is used";
    EXPECT_LT(hatched(6), used / 10) << "position 7 takes the first sign";
    // The three signs take positions 7 to 9, so this one is empty and yet not used, and must not
    // be hatched like those before 7.
    EXPECT_LT(hatched(12), used / 10) << "position 13 is free";
}

TEST_F(CliPrint, APreviewShowsTheEmptyPositionsAsNumberedOutlines) {
    const std::string plb = WriteFile(
        dir_, "one.plb",
        Bytes(Plate(0, "Desk", "11 Cobalt Blue")) + Bytes(Plate(0, "Desk", "11 Cobalt Blue")));
    // A single sign at position 3 leaves an empty position on either side of it, so used and empty
    // places can be compared within one picture.
    ASSERT_EQ(RunCli({"preview", plb, "-o", Path("one.png"), "--start", "3", "--signs", "1",
                      "--margins", "0,0", "--dpi", "50"})
                  .exitCode,
              0);
    const QImage png(QString::fromStdString(Path("one.png")));
    const QRgb cobalt = PaletteRgb("11 Cobalt Blue");
    const QRgb outline = qRgb(48, 112, 192), number = qRgb(160, 184, 216);
    for (int position = 0; position < 4; ++position) {
        const QRect slot(int(partbase[0][position][0] * 50), int(partbase[0][position][1] * 50),
                         int(PartWidth(0) * 50), int(PartHeight(0) * 50));
        int numberPixels = 0, cobaltPixels = 0, outlinePixels = 0;
        // Five pixels are left out all round, which keeps the outline and its smoothing out of
        // both counts.
        for (int y = slot.top() + 5; y < slot.bottom() - 5; ++y)
            for (int x = slot.left() + 5; x < slot.right() - 5; ++x) {
                numberPixels += Near(png.pixel(x, y), number, 8);
                cobaltPixels += Near(png.pixel(x, y), cobalt, 8);
            }
        // The outline's left side can round to a neighbouring column, so three columns are
        // searched. More than half the height is enough, as smoothing may change some of its
        // pixels.
        for (int y = slot.top(); y < slot.bottom(); ++y)
            for (int x = slot.left() - 1; x <= slot.left() + 1; ++x)
                outlinePixels += Near(png.pixel(x, y), outline, 8);
        EXPECT_GT(outlinePixels, slot.height() / 2) << position;
        if (position == 2) {
            EXPECT_GT(cobaltPixels, slot.width() * slot.height() / 2) << "the sign";
            // The sign covers the number of its position completely.
            EXPECT_EQ(numberPixels, 0);
        } else {
            EXPECT_GT(numberPixels, 20) << position << " is empty, with its number";
            EXPECT_EQ(cobaltPixels, 0) << position;
        }
    }
}

// Five signs in two copies are ten, which take sheets of 4, 4 and 2. The number is filled in as by
// printf: %d gives 1, %03d gives 001, and %% is a single percent sign.
TEST_F(CliPrint, APreviewOfSeveralSheetsNumbersItsPictures) {
    std::string bytes;
    for (int k = 0; k < 5; ++k) bytes += Bytes(Plate(0, "Desk", "08 Fire Red"));
    const std::string plb = WriteFile(dir_, "five.plb", bytes);
    // Numbered as export numbers its files.
    const CliResult r = RunCli({"preview", plb, "-o", Path("sheet-%d.png"), "--copies", "2"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(RunCli({"preview", plb, "-o", Path("%%-%03d.png"), "--copies", "2"}).exitCode, 0);
    for (const char* name : {"sheet-1.png", "sheet-2.png", "sheet-3.png", "%-001.png", "%-003.png"})
        EXPECT_FALSE(QImage(QString::fromStdString(Path(name))).isNull()) << name;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("sheet-4.png"))));

    // Without copies the batch takes two sheets, so a name without %d cannot serve for both. The
    // values 23 and 301 lie just outside the resolutions allowed, and position 5 is one more than
    // the sheet has.
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"preview", plb, "-o", Path("all.png")}, "the job takes 2 sheets: name them with a %d"},
        {{"preview", plb, "-o", Path("%d-%d.png")}, "one %d"},
        {{"preview", plb, "-o", Path("a.png"), "--dpi", "23"}, "--dpi takes a number from 24"},
        {{"preview", plb, "-o", Path("a.png"), "--dpi", "301"}, "to 300"},
        {{"preview", plb, "-o", Path("a.png"), "--start", "5"}, "Position 5 is not on a sheet"},
        {{"preview", plb, "-o", plb, "--signs", "1"}, "is the input"},
        {{"preview", plb}, "one FILE and -o are needed"},
    };
    for (const Case& c : cases) {
        const CliResult bad = RunCli(c.args);
        EXPECT_EQ(bad.exitCode, 2) << c.message << "\n" << bad.err;
        EXPECT_NE(bad.err.find(c.message), std::string::npos) << bad.err;
    }
    // A refused job must not leave a first picture behind, even where the fault is only the number
    // of sheets.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("all.png"))));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("a.png"))));
}

TEST_F(CliPrint, TheTestSheetIsThePartsPageWithARulerInTheUnitAsked) {
    const std::string pdf = Path("test.pdf");
    const CliResult r = RunCli(
        {"test-sheet", "--part", "plms16", "--pdf", pdf, "--units", "mm", "--margins", "0,0"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "the test sheet of PLMS16: " + pdf + "\n");
    EXPECT_EQ(PdfInfoOf(pdf).pageSize, QSizeF(1008, 612)) << "legal, the part's landscape";
    const std::string text = PdfText(pdf);
    // Legal paper is 14 in long, or 355.6 mm, so a ruler in millimetres gets as far as 350. The 18
    // is the number of the last position.
    for (const char* label : {"10 mm", "350", "18"})
        EXPECT_NE(text.find(label), std::string::npos) << label;
    // A unit that is not known, a part that is not known, no part, and no file to write: each is a
    // wrong command line.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"test-sheet", "--part", "PLS44", "--pdf", pdf, "--units", "cm"},
             {"test-sheet", "--part", "PLS45", "--pdf", pdf},
             {"test-sheet", "--pdf", pdf},
             {"test-sheet", "--part", "PLS44"},
         }) {
        const CliResult bad = RunCli(args);
        EXPECT_EQ(bad.exitCode, 2) << bad.err;
    }
}

// A name that is not UTF-8 must reach the PDF writer as the bytes it is: read as text, "\xff"
// would become U+FFFD, whose UTF-8 is the name of the batch being printed.
TEST_F(CliPrint, ANameThatIsNotUtf8IsTheFileWritten) {
    std::string bytes;
    for (int k = 0; k < 2; ++k) bytes += Bytes(Plate(0, "Desk", "01 White"));
    const std::string plb = dir_.path().toStdString() + "/\xef\xbf\xbd.plb";
    const std::string pdf = dir_.path().toStdString() + "/\xff.plb";
    // Writes under the path's bytes as they are, where a name passed through QString would be
    // converted first.
    Put(plb, bytes);
    const CliResult r = RunCli({"print", plb, "--pdf", pdf});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The batch must be unchanged. Had the output's name been converted to text, the PDF would
    // have been written over it.
    EXPECT_EQ(Slurp(plb), bytes);
    EXPECT_EQ(Slurp(pdf).substr(0, 5), "%PDF-");
    ::unlink(pdf.c_str());  // a name the temporary folder's clean-up, through QString, misses
}

// The template's part has 2 positions and the batch's part 11, so positions 3 and 12 are the first
// ones past the end. Status 2 marks what can be told from the command and the input, status 1 an
// input that cannot be read or an output that cannot be created.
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
        {{"print", tpl, "--pdf", pdf, "--position", "0"},
         2,
         "Position 0 is not on a sheet of PLS44, which has positions 1 to 2."},
        {{"print", tpl, "--pdf", pdf, "--position", "x"},
         2,
         "--position takes an insert position, a whole number from 1, not 'x'"},
        {{"print", tpl, "--pdf", pdf, "--position", "3"},
         2,
         "Position 3 is not on a sheet of PLS44, which has positions 1 to 2."},
        {{"print", plb, "--pdf", pdf, "--position", "2"}, 2, "--position is for one sign"},
        {{"print", tpl, "--pdf", pdf, "--start", "2"}, 2, "--start is for a batch"},
        {{"print", plb, "--pdf", pdf, "--start", "12"},
         2,
         "Position 12 is not on a sheet of PLMS18, which has positions 1 to 11."},
        {{"print", plb, "--pdf", pdf, "--start", "19"},
         2,
         "Position 19 is not on a sheet of PLMS18, which has positions 1 to 11."},
        {{"print", plb, "--pdf", pdf, "--start", "0"},
         2,
         "Position 0 is not on a sheet of PLMS18, which has positions 1 to 11."},
        {{"print", plb, "--pdf", pdf, "--start", "1", "--position", "1"}, 2, "give one"},
        {{"print", plb, "--pdf", pdf, "--signs", "3"},
         2,
         "there is no sign 3: the batch holds 2 signs"},
        {{"print", plb, "--pdf", pdf, "--signs", "1,3-"}, 2, "there is no sign 3"},
        {{"print", tpl, "--pdf", pdf, "--signs", "2"}, 2, "the batch holds 1 sign"},
        {{"print", plb, "--pdf", pdf, "--signs", "2-1"}, 2, "the range '2-1' runs backwards"},
        {{"print", plb, "--pdf", pdf, "--signs", "0"}, 2, "a list of sign numbers from 1"},
        {{"print", plb, "--pdf", pdf, "--signs", "1,,2"}, 2, "a list of sign numbers from 1"},
        {{"print", plb, "--pdf", pdf, "--copies", "0"},
         2,
         "--copies takes a number from 1 to 1000"},
        {{"print", plb, "--pdf", pdf, "--copies", "1001"}, 2, "--copies takes a number"},
        {{"print", tpl, "--pdf", pdf, "--paper", "a4"}, 2, "--paper takes orin"},
        {{"print", tpl, "--pdf", pdf, "--source", "tray"}, 2, "--source takes bin"},
        {{"print", tpl, "--pdf", pdf, "--margins", "0.25"}, 2, "--margins takes X,Y"},
        {{"print", tpl, "--pdf", pdf, "--margins", "1e9,0"}, 2, "each less than 4 either way"},
        {{"print", tpl, "--pdf", pdf, "--margins", "0,-4"}, 2, "each less than 4 either way"},
        {{"print", tpl, "--pdf", tpl}, 2, "is the input"},
        {{"print", Path("missing.tpl"), "--pdf", pdf}, 1, "missing.tpl"},
        {{"print", tpl, "--pdf", Path("no/such/dir/out.pdf")}, 1, "no/such/dir/out.pdf"},
    };
    for (const Case& c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.message << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // Checked after each command, not once at the end, so that a file left behind is reported
        // with the command that left it.
        EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf))) << c.message;
    }
    // One of the commands names the template as its own output, so its contents are compared as
    // well.
    EXPECT_EQ(ReadFile(tpl), Bytes(Plate(1, "x", "01 White")));
}

// What the tool tells a terminal is quoted: a file name cannot move the cursor or colour the
// screen.
TEST_F(CliPrint, TheDestinationIsQuoted) {
    const std::string tpl = WriteFile(dir_, "t.tpl", Bytes(Plate(1, "x", "01 White")));
    // The name holds an escape sequence that clears a terminal's screen, and a line break. The
    // file is created under that very name, and only the message spells the two characters out as
    // \x1B and \n.
    const std::string pdf = Path("door\x1B[2J\n.pdf");
    const CliResult r = RunCli({"print", tpl, "--pdf", pdf});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "1 sign on 1 sheet: '" + Path("door") + "\\x1B[2J\\n.pdf'\n");
}

// The tool only reads the settings: where there are none it makes no directory for them.
TEST_F(CliPrint, ReadingTheSettingsCreatesNoDirectory) {
    const std::string tpl = WriteFile(dir_, "t.tpl", Bytes(Plate(1, "x", "01 White")));
    // Each row leads the tool to another place for its settings, and in none of them does the
    // folder exist yet. The print succeeds all the same, with the settings taken as empty.
    const std::vector<std::vector<std::string>> environments = {
        {"PLACARDO_HOME=" + Path("home/sub")},
        {"PLACARDO_HOME", "XDG_CONFIG_HOME=" + Path("config")},
        {"PLACARDO_HOME", "XDG_CONFIG_HOME", "HOME=" + Path("user")},
    };
    for (const auto& env : environments) {
        CliRun run;
        run.env = env;
        const CliResult r = RunCli({"print", tpl, "--pdf", Path("t.pdf")}, run);
        EXPECT_EQ(r.exitCode, 0) << r.err;
    }
    for (const char* made : {"home", "config", "user/.config"})
        EXPECT_FALSE(QFile::exists(QString::fromStdString(Path(made)))) << made;
}

// A settings file the tool cannot use whole is said once, however many keys are read from it,
// and the print is done with a warning: status 3. A margin of 4 inches or more is read as 0.
TEST_F(CliPrint, ADamagedSettingsFileIsOneWarningAndStatusThree) {
    const std::string tpl =
        WriteFile(dir_, "door.tpl", Bytes(Plate(1, "Office 12", "11 Cobalt Blue")));
    const std::string pdf = Path("door.pdf");
    // The figures can be counted from the settings. "Note=" and 3000 letters make a line of 3005
    // characters. The three lines of the second file take 37 bytes, and with 70000 line breaks
    // that is 70037; its margins stand at the front, within the part that is read. In the third,
    // -10 is past the limit of 4 in.
    struct Case {
        QByteArray settings;
        const char* warning;
    } cases[] = {
        {"[PageSetUp]\nNote=" + QByteArray(3000, 'x') + "\nWidthBase=0\nHeightBase=0\n",
         "a line of 3005 characters is ignored"},
        {"[PageSetUp]\nWidthBase=0\nHeightBase=0\n" + QByteArray(70000, '\n'),
         "70037 bytes; only the first 65536 are read"},
        {"[PageSetUp]\nWidthBase=-10\nHeightBase=0\n",
         "WidthBase=-10 is not a margin (less than 4 inches either way); it is read as 0"},
    };
    for (const Case& c : cases) {
        QFile ini(home_.filePath("Placardo.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(c.settings);
        ini.close();
        // The PDF of the case before is removed, so that the page examined below can only come
        // from this run.
        QFile::remove(QString::fromStdString(pdf));
        const CliResult r = RunCli({"print", tpl, "--pdf", pdf});
        EXPECT_EQ(r.exitCode, 3) << r.err;
        EXPECT_NE(r.err.find("placardo-batch print: warning: '" +
                             home_.filePath("Placardo.ini").toStdString() + "': " + c.warning),
                  std::string::npos)
            << r.err;
        // The whole error text is one line. Both margins are read from the file, and the damage
        // must not be told again for the second.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        // The margins read as 0: the sign at its place on the sheet.
        const QImage page = PdfPage(pdf, 1, 50);
        // A point 0.1 in inside the first position's corner, with nothing taken off for margins,
        // shows the background if both were read as 0.
        EXPECT_EQ(
            page.pixel(int((partbase[1][0][0] + 0.1) * 50), int((partbase[1][0][1] + 0.1) * 50)) &
                0xFFFFFF,
            PaletteRgb("11 Cobalt Blue"))
            << c.warning;
    }
}

}  // namespace
}  // namespace placardo::test
