// placardo-batch part add|list|remove, and signs on the parts it makes: printed to PDF at each
// position to the device unit, the test sheet's crosses at the parts' corners, layouts that
// cannot print refused, tools adding at once, and signs of a part this computer lacks refused.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <set>

#include "model/parts.h"
#include "model/sign.h"
#include "model/text_codec.h"
#include "print/pdf_device.h"
#include "tests/cli/cli_run.h"
#include "tests/file_bytes.h"
#include "tests/print/pdf_tools.h"

namespace placardo::test {
namespace {

struct PartCase {
    const char* name;
    std::vector<std::string> definition;
    QSizeF page;                      // points, as it lies
    // Each entry but the last is compared with the position of its own index, and the last one
    // with the sheet's last position. The four entries of the 2x5 grid thus check positions 1, 2,
    // 3 and 10.
    std::vector<SheetPoint> corners;  // inches, the first few and the last
};

// Inches in a millimetre: the origin of 15 mm becomes 0.5906 in, the unit SheetPoint holds.
constexpr double kMm = 1 / 25.4;
// This must stay above kParts: variables at namespace scope in one file are initialised from top
// to bottom, and the last row of kParts copies this string.
const std::string kSheets = PLACARDO_TEST_DATA "/glabels/testco-sheets.xml";

// Grids are columns by rows and are numbered along a row first. In "A4 cards" position 2 is one
// step of 95 mm to the right, at 110 mm, and position 3 starts the second row at 11 + 55 = 66 mm;
// position 10 lies at 110 mm and 11 + 4 x 55 = 231 mm. The last row asks for its template in lower
// case, so it also needs the lookup to ignore case.
const PartCase kParts[] = {
    {"A4 cards",
     {"--paper", "a4", "--insert", "90x55mm", "--grid", "2x5", "--origin", "15,11mm", "--step",
      "95,55mm"},
     {595, 842},
     {{float(15 * kMm), float(11 * kMm)},
      {float(110 * kMm), float(11 * kMm)},
      {float(15 * kMm), float(66 * kMm)},
      {float(110 * kMm), float(231 * kMm)}}},
    {"Letter 30",
     {"--paper", "letter", "--insert", "2.625x1in", "--grid", "3x10", "--origin", "0.1875,0.5in",
      "--step", "2.75,1in"},
     {612, 792},
     {{0.1875f, 0.5f}, {2.9375f, 0.5f}, {5.6875f, 0.5f}, {5.6875f, 9.5f}}},
    {"Loose",
     {"--paper", "a5", "--insert", "60x30mm", "--corners", "10,10 80,20;10,100mm", "--radius",
      "4mm"},
     {420, 595},
     {{float(10 * kMm), float(10 * kMm)},
      {float(80 * kMm), float(20 * kMm)},
      {float(10 * kMm), float(100 * kMm)}}},
    {"Wide",
     {"--paper", "letter", "--orientation", "landscape", "--insert", "4x3in", "--grid", "2x2",
      "--origin", "0.5,0.75in", "--step", "5,3.5in"},
     {792, 612},
     {{0.5f, 0.75f}, {5.5f, 0.75f}, {0.5f, 4.25f}, {5.5f, 4.25f}}},
    {"Testco R10",
     {"--from-glabels", kSheets, "--template", "testco r10"},
     {612, 792},
     {{0.75f, 0.5f}, {4.25f, 0.5f}, {0.75f, 2.5f}, {4.25f, 8.5f}}},
};

// A sign with one line whose text starts 0.1 in from the insert's left edge and stands on a
// baseline 0.4 in down. The print test adds these same two figures to a part's corner to find the
// word on the page, so they must change together.
Sign Plate(int16_t part, const std::string& text) {
    Sign s = EmptySign();
    InitSign(s, "Arial");
    ApplyStartupColors(s);
    s.part = part;
    s.numLines = 1;
    CopyText(s.lineText[0], text.c_str());
    s.lineMargin[0] = 0.1f;
    s.lineBaseline[0] = 0.4f;
    s.lineSize[0] = 0.2f;
    return s;
}

// Googletest builds a new fixture for each test, so each starts with an empty home folder. That is
// why the first part a test adds gets the number 13, which several tests expect literally.
class CliPart : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp and keeps the test's body from running. TearDown still
        // runs, and unsetting a variable that was not set changes nothing.
        if (const std::string missing = MissingPopplerTools(); !missing.empty())
            GTEST_SKIP() << missing;
        qputenv("PLACARDO_HOME", home_.path().toUtf8());
    }
    void TearDown() override { qunsetenv("PLACARDO_HOME"); }
    std::string Path(const std::string& name) const {
        return dir_.filePath(QString::fromStdString(name)).toStdString();
    }
    // The part added, its number from the tool's answer.
    int Add(const PartCase& c) {
        std::vector<std::string> args = {"part", "add", "--name", c.name};
        args.insert(args.end(), c.definition.begin(), c.definition.end());
        const CliResult r = RunCli(args);
        // An EXPECT, since the ASSERT macros return without a value and do not compile in a
        // function that returns int.
        EXPECT_EQ(r.exitCode, 0) << r.err;
        // The answer reads like "part 13: 'Testco M3', 3 positions". Dropping the five characters
        // of "part " leaves the number in front, and atoi stops at the colon.
        return std::atoi(r.out.substr(5).c_str());
    }
    QTemporaryDir dir_;
    QTemporaryDir home_;
};

// Each part's sheet holds its signs where its corners are, the page the part's paper as it
// lies; one word each, found by pdftotext at its insert's corner plus the text's margin.
TEST_F(CliPart, SignsPrintAtTheirPartsPositionsToTheDeviceUnit) {
    // One dot of the PDF device in points, the unit of the word boxes compared below.
    const double unit = 72.0 / kPdfDpi;
    for (const PartCase& c : kParts) {
        SCOPED_TRACE(c.name);
        const int part = Add(c);
        // The list is read by the next tool, as a user's next command would.
        SetCustomParts({});
        std::string error;
        std::vector<std::string> warnings;
        // The tool ran as a process of its own, so this process must load the part files itself
        // before PartCapacity and PartCorner can answer for the new number. The folder also still
        // holds the parts of the earlier rows.
        const PartLibrary library = LoadPartLibrary(PartFolder(), warnings);
        SetCustomParts(library);
        ASSERT_TRUE(CustomPartOf(part));
        const int capacity = PartCapacity(part);
        std::string bytes;
        // As many signs as the part has positions fill exactly one sheet, named S1, S2 and so on,
        // so that a word tells which position it belongs to.
        for (int k = 0; k < capacity; ++k)
            bytes += RecordBytes(Plate(static_cast<int16_t>(part), "S" + std::to_string(k + 1)));
        const std::string plb = WriteFile(dir_, std::string(c.name) + ".plb", bytes);
        const std::string pdf = Path(std::string(c.name) + ".pdf");
        const CliResult r = RunCli({"print", plb, "--pdf", pdf});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const PdfInfo info = PdfInfoOf(pdf);
        EXPECT_EQ(info.pages, 1);
        EXPECT_NEAR(info.pageSize.width(), c.page.width(), 1.0);
        EXPECT_NEAR(info.pageSize.height(), c.page.height(), 1.0);
        std::set<std::string> seen;
        for (const PdfWord& w : PdfWords(pdf)) {
            // "S7" without its letter is 7, and so index 6. A word without a number gives -1, and
            // the assertions below stop the test before such an index reaches PartCorner.
            const int k = std::atoi(w.text.c_str() + 1) - 1;
            ASSERT_GE(k, 0);
            ASSERT_LT(k, capacity);
            const SheetPoint at = PartCorner(part, k);
            // Across, the word's left edge must be the text's margin to within a dot. Down, the
            // box gives only the top and bottom of the word, so the baseline is bracketed: below
            // the top, and at most two dots below the bottom.
            EXPECT_NEAR(w.xMin, (at.x + 0.1) * 72, unit) << w.text;
            EXPECT_LT(w.yMin, (at.y + 0.4) * 72) << w.text;
            EXPECT_GT(w.yMax, (at.y + 0.4) * 72 - 2 * unit) << w.text;
            seen.insert(w.text);
        }
        // With the index checks above, as many different words as positions means that no sign is
        // missing. A set is needed for this, as a plain count could be made up by a word found
        // twice.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(capacity));
        for (std::size_t k = 0; k + 1 < c.corners.size(); ++k) {
            // The tolerance of a ten-thousandth of an inch absorbs the rounding of millimetres to
            // float and little more.
            EXPECT_NEAR(PartCorner(part, static_cast<int>(k)).x, c.corners[k].x, 1e-4);
            EXPECT_NEAR(PartCorner(part, static_cast<int>(k)).y, c.corners[k].y, 1e-4);
        }
        EXPECT_NEAR(PartCorner(part, capacity - 1).x, c.corners.back().x, 1e-4);
        EXPECT_NEAR(PartCorner(part, capacity - 1).y, c.corners.back().y, 1e-4);

        // The test sheet: each position's number just inside its corner, and the cross's dark
        // arms through the corner itself.
        const std::string sheet = Path(std::string(c.name) + "-test.pdf");
        ASSERT_EQ(RunCli({"test-sheet", "--part", c.name, "--pdf", sheet}).exitCode, 0);
        std::set<std::string> labels;
        for (const PdfWord& w : PdfWords(sheet)) {
            const int k = std::atoi(w.text.c_str()) - 1;
            // The sheet carries other text, such as a ruler's figures. Comparing the number's
            // spelling with the whole word drops one like "3mm", which atoi alone would take for
            // 3.
            if (k < 0 || k >= capacity || std::to_string(k + 1) != w.text) continue;
            const SheetPoint at = PartCorner(part, k);
            // A ruler figure can be spelled like a position's number, so the word must also start
            // 0.06 in inside that position's corner.
            if (std::abs(w.xMin - (at.x + 0.06) * 72) < 1.0) labels.insert(w.text);
        }
        EXPECT_EQ(labels.size(), static_cast<std::size_t>(capacity));
        // At 100 dots to the inch, inches turn into pixels by moving the point: the corner of
        // "Testco R10" at 0.75 and 0.5 in is pixel 75, 50, and its arm is probed at column 69 in
        // rows 49 to 51.
        const QImage page = PdfPage(sheet, 1, 100);
        for (int k = 0; k < capacity; ++k) {
            const SheetPoint at = PartCorner(part, k);
            // On the arm left of the corner, a pixel's width either way.
            const int x = static_cast<int>(at.x * 100 - 6);
            const int y = static_cast<int>(at.y * 100);
            // A thin line may round to the row above or below the computed one, so the darkest of
            // the three rows counts, and it must be darker than middle grey.
            int darkest = 255;
            for (int dy = -1; dy <= 1; ++dy)
                darkest = std::min(darkest, qGray(page.pixel(x, y + dy)));
            EXPECT_LT(darkest, 128) << "position " << k + 1;
        }
    }
    // The library was set for the whole process, not for this fixture, so it is emptied before
    // other tests run.
    SetCustomParts({});
}

// Layouts that cannot print and words that do not read are wrong command lines, naming what
// is wrong; nothing is written.
TEST_F(CliPart, RefusesLayoutsThatCannotPrint) {
    // The figures in the messages follow from the definitions. In the 2x6 grid position 11 starts
    // the sixth row, 11 + 5 x 55 = 286 mm down, and its insert ends at 341 mm on paper 297 mm
    // high. With a step of 85 mm the first insert, 90 mm wide from 15 mm, reaches 105 mm, past the
    // second corner at 100 mm.
    struct Refusal {
        std::vector<std::string> args;
        // A piece of the message, looked for anywhere in it. Some rows just cross a limit: a
        // radius of 30 mm against half of 55 mm, which is 27.5, and a 20x20 grid with 400
        // positions against 200.
        const char* says;
    } const kRefusals[] = {
        {{"--paper", "a4", "--insert", "90x55mm", "--grid", "2x6", "--origin", "15,11mm", "--step",
          "95,55mm"},
         "position 11 (at 15,286 mm) leaves the paper: its bottom edge is 341 mm down, the paper "
         "297 mm high"},
        {{"--paper", "a4", "--insert", "90x55mm", "--grid", "2x5", "--origin", "15,11mm", "--step",
          "85,55mm"},
         "position 2 (at 100,11 mm) overlaps position 1 (at 15,11 mm)"},
        {{"--paper", "letter", "--insert", "3x2in", "--corners", "0,0 2.5,1.5in"},
         "position 2 (at 2.5,1.5 in) overlaps position 1"},
        {{"--paper", "letter", "--insert", "3x2in", "--corners", "6,0in"}, "leaves the paper"},
        {{"--paper", "letter", "--orientation", "landscape", "--insert", "3x2in", "--corners",
          "0,7in"},
         "its bottom edge is 9 in down, the paper 8.5 in high"},
        {{"--paper", "a4", "--insert", "0x55mm", "--grid", "1x1"}, "width and height are above 0"},
        {{"--paper", "a4", "--insert", "90x55", "--grid", "1x1"}, "give the unit at the end"},
        {{"--paper", "a3", "--insert", "90x55mm", "--grid", "1x1"}, "a4, a5, letter, legal"},
        {{"--paper", "a4", "--insert", "90x55mm"}, "either as a grid"},
        {{"--paper", "a4", "--insert", "90x55mm", "--grid", "2x2"}, "step = : give the unit"},
        {{"--paper", "a4", "--insert", "90x55mm", "--grid", "1x1", "--radius", "30mm"},
         "more than half the insert's shorter side"},
        {{"--paper", "a4", "--insert", "9x5mm", "--grid", "20x20", "--step", "10,6mm"},
         "at most 200 positions"},
    };
    for (const Refusal& f : kRefusals) {
        std::vector<std::string> args = {"part", "add", "--name", "X"};
        args.insert(args.end(), f.args.begin(), f.args.end());
        const CliResult r = RunCli(args);
        SCOPED_TRACE(f.says);
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_NE(r.err.find(f.says), std::string::npos) << r.err;
    }
    // A grid of a single position needs neither origin nor step, so this is the shortest
    // definition that is accepted, and a refusal below can come only from the name.
    const std::vector<std::string> fine = {"--paper", "a4", "--insert", "90x55mm", "--grid", "1x1"};
    std::vector<std::string> args = {"part", "add", "--name", "nr 35"};
    args.insert(args.end(), fine.begin(), fine.end());
    EXPECT_NE(RunCli(args).err.find("'nr 35' is the code of a built-in part"), std::string::npos);
    // The first part of one's own is number 13, so this file would exist if one of the refused
    // commands above had stored its part.
    EXPECT_FALSE(QDir(QString::fromStdString(home_.path().toStdString() + "/parts"))
                     .exists(QStringLiteral("part-13.txt")));
    // Index 3 is the value after --name; the definition was added behind it and did not move it.
    args[3] = "One";
    ASSERT_EQ(RunCli(args).exitCode, 0);
    // The name differs only in case from the one just stored, and still counts as taken.
    args[3] = "ONE";
    EXPECT_NE(RunCli(args).err.find("there is a part named 'One' already"), std::string::npos);
}

// A gLabels template becomes a part's definition in millimetres, an equivalent part's too;
// labels of other shapes, papers known only by a name Placardo lacks and missing templates are
// refused, the reason said.
TEST_F(CliPart, GlabelsTemplatesBecomePartsOrAreRefused) {
    CliResult r = RunCli({"part", "add", "--from-glabels", kSheets, "--template", "Testco M3"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "part 13: 'Testco M3', 3 positions\n");
    // The whole file is compared, so its heading, the order of its keys and the single unit at the
    // end of each value are all fixed here. The three positions form no regular grid and are
    // written as corners.
    EXPECT_EQ(ReadFile(home_.path().toStdString() + "/parts/part-13.txt"),
              "# A sheet of inserts for Placardo; see README's \"Parts of your own\".\n"
              "name = Testco M3\npaper = 100x150mm\ninsert = 40x30mm\n"
              "corners = 5,5 55,5 30,38.1mm\n");
    r = RunCli(
        {"part", "add", "--from-glabels", kSheets, "--template", "Testco E10", "--name", "Badges"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Inches of the template come out in millimetres: 3.5 x 2 in is 88.9 x 50.8 mm, and the radius
    // of 1/8 in is 3.175 mm. The step equals the insert's size, so inserts may touch without
    // counting as overlapping.
    EXPECT_NE(ReadFile(home_.path().toStdString() + "/parts/part-14.txt")
                  .find("name = Badges\npaper = letter\ninsert = 88.9x50.8mm\ngrid = 2x5\n"
                        "origin = 19.05,12.7mm\nstep = 88.9,50.8mm\nradius = 3.175mm\n"),
              std::string::npos);

    struct Refusal {
        std::vector<std::string> args;
        // Status 1 stands for a template or file that cannot be used, status 2 for options that do
        // not go together.
        int status;
        const char* says;
    } const kRefusals[] = {
        {{"--from-glabels", kSheets, "--template", "Testco CD2"},
         1,
         "is a label of another shape (cd); only rectangles, rounded or not"},
        {{"--from-glabels", kSheets, "--template", "Testco B6"}, 1, "paper 'B6' is none"},
        {{"--from-glabels", kSheets, "--template", "Acme 1"},
         1,
         "no template is named 'Acme 1'; it holds 'Testco R10', 'Testco E10', 'Testco M3'"},
        {{"--from-glabels", PLACARDO_TEST_DATA "/glabels/none.xml", "--template", "Testco R10"},
         1,
         "none.xml"},
        {{"--from-glabels", kSheets}, 2, "--from-glabels and --template go together"},
        {{"--from-glabels", kSheets, "--template", "Testco R10", "--paper", "a4"},
         2,
         "a gLabels template takes no other definition"},
    };
    for (const Refusal& f : kRefusals) {
        std::vector<std::string> args = {"part", "add"};
        args.insert(args.end(), f.args.begin(), f.args.end());
        r = RunCli(args);
        SCOPED_TRACE(f.says);
        EXPECT_EQ(r.exitCode, f.status) << r.err;
        EXPECT_NE(r.err.find(f.says), std::string::npos) << r.err;
    }
    // The text breaks off inside a tag, so the XML parser fails before any template can be looked
    // up.
    const std::string bad = WriteFile(dir_, "bad.xml", "<Glabels-templates><Template brand=");
    r = RunCli({"part", "add", "--from-glabels", bad, "--template", "X Y"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("it is no XML file gLabels reads"), std::string::npos) << r.err;
}

// Numbers are never reused: a sign made on a removed part never lands on another's sheet.
TEST_F(CliPart, ARemovedPartsNumberStaysTakenAndItsSignsAreRefused) {
    const std::vector<std::string> a4 = {"--paper", "a4", "--insert", "90x55mm", "--grid", "1x1"};
    auto add = [&](const char* name) {
        std::vector<std::string> args = {"part", "add", "--name", name};
        args.insert(args.end(), a4.begin(), a4.end());
        return RunCli(args);
    };
    EXPECT_EQ(add("First").out, "part 13: 'First', 1 position\n");
    EXPECT_EQ(add("Second").out, "part 14: 'Second', 1 position\n");
    // The template is made while part 13 exists and keeps that number after the part is removed,
    // which is the state the rest of the test needs.
    const std::string tpl = Path("first.tpl");
    ASSERT_EQ(RunCli({"new", "--part", "first", "-o", tpl}).exitCode, 0);
    EXPECT_EQ(RunCli({"part", "remove", "FIRST"}).exitCode, 0);
    EXPECT_EQ(add("Third").out, "part 15: 'Third', 1 position\n");
    // The list prints the height before the width, so the insert given as 90x55mm appears as 55mm
    // x 90mm.
    EXPECT_EQ(RunCli({"part", "list"}).out,
              "14\t'Second'\t55mm x 90mm\t1 on a4\n15\t'Third'\t55mm x 90mm\t1 on a4\n");
    EXPECT_EQ(RunCli({"part", "remove", "First"}).exitCode, 2);

    const char* const kSays =
        "part is 13, a part of one's own that this computer's part library does not hold";
    // The output names share this beginning, so one pattern afterwards shows that none of the
    // refused commands left a file.
    const std::string out = Path("out");
    const std::vector<std::vector<std::string>> refusing = {
        {"print", tpl, "--pdf", out + ".pdf"},
        {"preview", tpl, "-o", out + ".png"},
        {"export", tpl, "-o", out + ".svg"},
        {"render", tpl, "-o", out + ".png"},
    };
    for (const auto& args : refusing) {
        SCOPED_TRACE(args[0]);
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_NE(r.err.find(kSays), std::string::npos) << r.err;
    }
    EXPECT_TRUE(QDir(dir_.path()).entryList({QStringLiteral("out*")}).isEmpty());
    // Unlike the commands above, dump still shows the sign. It reports the unknown part in its
    // output instead of on the error stream, and ends with status 3.
    const CliResult dump = RunCli({"dump", tpl});
    EXPECT_EQ(dump.exitCode, 3);
    EXPECT_NE(dump.out.find(kSays), std::string::npos) << dump.out;
}

// Eight tools adding at once: each gets a number of its own, and each file holds what that
// tool was given.
TEST_F(CliPart, ToolsAddingAtOnceEachGetTheirOwnNumber) {
    constexpr int kWriters = 8;
    std::vector<pid_t> writers;
    // All the tools are started before the first is waited for, so that they overlap. Each insert
    // has a width of its own, 10 mm to 80 mm, by which its file can later be told from the others.
    for (int w = 1; w <= kWriters; ++w)
        writers.push_back(
            StartCli({"part", "add", "--name", "P" + std::to_string(w), "--paper", "a4", "--insert",
                      std::to_string(w * 10) + "x20mm", "--grid", "1x1"},
                     {.env = {"PLACARDO_HOME=" + home_.path().toStdString()},
                      .stdoutPath = Path("out" + std::to_string(w))}));
    std::set<std::string> numbers;
    for (int w = 1; w <= kWriters; ++w) {
        const auto writer = writers[static_cast<std::size_t>(w - 1)];
        ASSERT_GT(writer, 0);
        EXPECT_EQ(WaitForCli(writer), 0);
        const std::string said = ReadFile(Path("out" + std::to_string(w)));
        ASSERT_TRUE(said.starts_with("part ")) << said;
        // In "part 13: ..." the colon is at index 7, so 7 - 5 = 2 characters are taken, "13",
        // which also names the file.
        const std::string n = said.substr(5, said.find(':') - 5);
        numbers.insert(n);
        EXPECT_NE(ReadFile(home_.path().toStdString() + "/parts/part-" + n + ".txt")
                      .find("insert = " + std::to_string(w * 10) + "x20mm\n"),
                  std::string::npos);
    }
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(kWriters));
    // The set orders its numbers as text. Eight numbers from 13 on end at 20, all of two digits,
    // so the first as text is also the smallest.
    EXPECT_EQ(*numbers.begin(), "13");
}

}  // namespace
}  // namespace placardo::test
