// "Placardo.ini": the text of a new file, the margins read back from good and bad files, and the
// Page Alignment correction.

#include "print/settings_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <clocale>

#include "platform/profile.h"
#include "platform/quoted.h"
#include "print/next_position.h"
#include "print/page_alignment.h"
#include "tests/caught_warnings.h"
#include "tests/file_bytes.h"

namespace placardo {
namespace {

using test::ReadBytes;
using test::WriteBytes;

TEST(SettingsFile, NewTextHoldsTheMeasuredMarginsInSixLines) {
    // 300 dpi and 2400 x 3150 dots printable on letter: a quarter inch all round.
    const Margins m = MeasuredMargins({300, 300, 2400, 3150});
    // Letter is 2550 x 3300 dots at 300 dpi. What cannot be printed is split between two sides:
    // (2550 - 2400) / 2 / 300 = 0.25, and (3300 - 3150) / 2 / 300 = 0.25.
    EXPECT_FLOAT_EQ(m.xGap, 0.25f);
    EXPECT_FLOAT_EQ(m.yGap, 0.25f);
    EXPECT_EQ(NewSettingsText(m),
              "[PageSetUp]\nWidthBase=0.250000\nHeightBase=0.250000\n\n[View]\nIsInch=1");

    // A printer that reports no resolution is taken for 300 x 300.
    const Margins zero = MeasuredMargins({0, 0, 2400, 3150});
    EXPECT_FLOAT_EQ(zero.xGap, 0.25f);
    EXPECT_FLOAT_EQ(zero.yGap, 0.25f);
}

TEST(SettingsFile, MarginsAreFormattedWithAPointWhateverTheLocale) {
    // A German locale would write "0,250000" through printf; the file must not change with it.
    const char* old = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // On a machine without the German locale setlocale() changes nothing, and this passes without
    // having put the formatting to the test.
    EXPECT_EQ(FormatMargin(0.25), "0.250000");
    // setlocale() returns the name of the locale it has just set, or null when it could not, so
    // `old` only tells whether there is anything to switch back.
    if (old) std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(FormatMargin(-0.05), "-0.050000");
    EXPECT_EQ(FormatMargin(-12.5), "-12.500000");
}

// A margin of 4 inches or more either way would put every sign off the sheet: it reads as 0,
// with a warning, as does every part of the file left unread; each is said once.
TEST(SettingsFile, MarginsReadFromEightCharactersOrAsZero) {
    // Holds null bytes, so it is an array whose size is known: the case below passes sizeof less
    // the closing null. Built from a plain pointer, the text would end at its very first byte.
    static const char kBinary[] = "\0\xff[PageSetUp]\0\nWidthBase=\x01\x02\n";
    QTemporaryDir dir;
    const QString ini = dir.filePath("Placardo.ini");
    // x and y are the margins expected, `warnings` the number of messages. Only the first 8
    // characters of a value count: "-1.2345678" is read as "-1.23456", and the line of 20000 nines
    // as 99999999, which is beyond 4 inches and gives one warning. The limit itself is excluded,
    // so 4.000000 reads as 0 while 3.999 stands. Text that is no number gives 0 without a warning.
    struct Case {
        const char* what;
        QByteArray text;
        float x;
        float y;
        std::size_t warnings;
    } cases[] = {
        {"as written", "[PageSetUp]\nWidthBase=0.150000\nHeightBase=0.300000\n", 0.15f, 0.3f, 0},
        {"only 8 characters", "[PageSetUp]\nWidthBase=-1.2345678\nHeightBase=0.1234567\n",
         -1.23456f, 0.123456f, 0},
        {"leading number", "[PageSetUp]\nWidthBase=0.5in\nHeightBase= +0.25\n", 0.5f, 0.25f, 0},
        {"missing keys", "[PageSetUp]\n\n[View]\nIsInch=1", 0.0f, 0.0f, 0},
        {"only [View]", "[View]\nIsInch=0\n", 0.0f, 0.0f, 0},
        {"no numbers", "[PageSetUp]\nWidthBase=abc\nHeightBase=\n", 0.0f, 0.0f, 0},
        {"not finite", "[PageSetUp]\nWidthBase=nan\nHeightBase=1e99999\n", 0.0f, 0.0f, 2},
        {"beyond a float", "[PageSetUp]\nWidthBase=5e38\nHeightBase=-1e400\n", 0.0f, 0.0f, 2},
        {"too small to tell from 0", "[PageSetUp]\nWidthBase=1e-400\nHeightBase=-1e-50\n", 0.0f,
         -0.0f, 0},
        {"binary", QByteArray(kBinary, sizeof kBinary - 1), 0.0f, 0.0f, 0},
        {"huge line", "[PageSetUp]\nWidthBase=" + QByteArray(20000, '9') + "\nHeightBase=1\n", 0.0f,
         1.0f, 1},
        {"only its start read",
         "[PageSetUp]\nWidthBase=0.5\n" + QByteArray(qsizetype{100} * 1024, '\n') +
             "HeightBase=2\n",
         0.5f, 0.0f, 1},
        {"beyond 4 inches", "[PageSetUp]\nWidthBase=-10\nHeightBase=4.000000\n", 0.0f, 0.0f, 2},
        {"just within", "[PageSetUp]\nWidthBase=-3.99999\nHeightBase=3.999\n", -3.99999f, 3.999f,
         0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteBytes(ini, c.text));
        // A new catcher for each case, so that the count below belongs to this one read.
        test::CaughtWarnings caught;
        const Margins m = ReadMargins(ini);
        EXPECT_FLOAT_EQ(m.xGap, c.x) << c.what;
        EXPECT_FLOAT_EQ(m.yGap, c.y) << c.what;
        EXPECT_EQ(caught.messages.size(), c.warnings) << c.what;
    }
    // This one stays in place for both reads that follow. The count is still 1 after the second,
    // which shows that the missing file added nothing.
    test::CaughtWarnings caught;
    ASSERT_TRUE(WriteBytes(ini, "[PageSetUp]\nWidthBase=-10\n"));
    ReadMargins(ini);
    ASSERT_EQ(caught.messages.size(), 1u);
    EXPECT_EQ(caught.messages[0], Quoted(ini.toStdString()) +
                                      ": WidthBase=-10 is not a margin (less than 4 inches either "
                                      "way); it is read as 0");
    const Margins none = ReadMargins(dir.filePath("missing.ini"));
    EXPECT_EQ(none.xGap, 0.0f);
    EXPECT_EQ(none.yGap, 0.0f);
    EXPECT_EQ(caught.messages.size(), 1u) << "a missing file is no warning";
}

TEST(SettingsFile, FirstStartWritesTheWholeTextOnceAndKeepsTheUnitOfAViewOnlyFile) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("Placardo.ini");
    // Letter at 600 dpi is 5100 x 6600 dots: (5100 - 4800) / 2 / 600 = 0.25 and (6600 - 6360) / 2
    // / 600 = 0.2. The two differ, so a mix-up of width and height would show.
    const PrintableArea printer{600, 600, 4800, 6360};  // 0.25 x 0.2 in margins
    std::string error;

    // No printer: nothing to measure, so nothing is written and the next start tries again.
    ASSERT_TRUE(InitPageSetUp(ini, std::nullopt, error));
    EXPECT_FALSE(QFile::exists(ini));

    ASSERT_TRUE(InitPageSetUp(ini, printer, error)) << error;
    EXPECT_EQ(ReadBytes(ini),
              "[PageSetUp]\nWidthBase=0.250000\nHeightBase=0.200000\n\n[View]\nIsInch=1");

    // Once set up, never measured again.
    ASSERT_TRUE(InitPageSetUp(ini, PrintableArea{300, 300, 0, 0}, error));
    // The second call passed an area with no printable dots, which by the same sum would give 8.5
    // / 2 = 4.25. Finding 0.25 shows that the margins already in the file were left alone.
    EXPECT_FLOAT_EQ(ReadMargins(ini).xGap, 0.25f);

    // The unit switch wrote only [View]: the margins are added and the unit stays.
    ASSERT_TRUE(WriteBytes(ini, "[View]\nIsInch=0\n"));
    // A file that exists is not enough: without margins it does not count as set up, so the next
    // call still measures.
    EXPECT_FALSE(IsPageSetUp(Profile::Read(ini)));
    ASSERT_TRUE(InitPageSetUp(ini, printer, error)) << error;
    EXPECT_TRUE(IsPageSetUp(Profile::Read(ini)));
    // The fallback is "1", so a unit lost while the margins were added would show here as "1" and
    // not as the "0" written above.
    EXPECT_EQ(Profile::Read(ini).Get("View", "IsInch", "1", 2), "0");
    EXPECT_FLOAT_EQ(ReadMargins(ini).yGap, 0.2f);

    // The parent folders are missing and are not made. The error has to name the file, so that the
    // user can tell which path failed.
    EXPECT_FALSE(InitPageSetUp(dir.filePath("no/such/dir/Placardo.ini"), printer, error));
    EXPECT_NE(error.find("no/such/dir/Placardo.ini"), std::string::npos) << error;
}

TEST(SettingsFile, TheNextFreePositionIsKeptForEachPart) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("Placardo.ini");
    ASSERT_TRUE(test::WriteBytes(ini, "[PageSetUp]\nWidthBase=0.250000\n"));
    EXPECT_EQ(NextPosition(ini, 11), 0) << "none kept: a fresh sheet";
    // Positions count from 0 in memory and from 1 in the file: the 3 set for part 11 is stored
    // under "NR 50" as "4" and read back as 3. A filled sheet is kept as 0, which reads the same
    // as a part with nothing kept.
    NextPositions next = kNoNextPositions;
    next[11] = 3;  // NR 50, after three signs from position 1
    next[0] = 0;   // PLS158, its sheet filled
    std::string error;
    ASSERT_TRUE(KeepNextPositions(ini, next, error)) << error;
    EXPECT_EQ(NextPosition(ini, 11), 3);
    EXPECT_EQ(NextPosition(ini, 0), 0);
    EXPECT_EQ(NextPosition(ini, 1), 0);
    EXPECT_EQ(Profile::Read(ini).Get("NextPosition", "NR 50", "", 8), "4");
    // Keeping the positions must leave the other sections of the file as they were.
    EXPECT_EQ(Profile::Read(ini).Get("PageSetUp", "WidthBase", "", 20), "0.250000");
    // "0" and "11" lie just outside the valid 1 to 10. "3x" is refused as a whole, unlike a
    // margin, where "0.5in" is read as 0.5.
    for (const char* bad : {"0", "11", "x", "-2", "3x"}) {
        ASSERT_TRUE(test::WriteBytes(ini, QByteArray("[NextPosition]\nNR 50=") + bad));
        EXPECT_EQ(NextPosition(ini, 11), 0) << bad << " is no position of a sheet of 10";
    }
}

TEST(PageAlignment, CorrectionsBelowFourInchesMoveTheMargins) {
    QTemporaryDir dir;
    std::string error;
    const QString ini = dir.filePath("Placardo.ini");
    const QByteArray quarter =
        "[PageSetUp]\nWidthBase=0.250000\nHeightBase=0.250000\n\n[View]\nIsInch=1";
    // The correction is subtracted from the margin: 0.25 - 0.1 = 0.15 and 0.25 + 0.05 = 0.30. When
    // isInch is false the entry is in millimetres, so 2.54 is 0.1 inch. Fractions are accepted,
    // and 1/4 brings the margin to 0. A correction of 4 inches or more, such as 5 or -4, leaves
    // its own margin unchanged while the other is still applied. An entry that cannot be read
    // leaves both as they were, even when the other one is good.
    struct Case {
        const char* x;
        const char* y;
        bool isInch;
        AlignmentEntry result;
        const char* width;
        const char* height;
    } cases[] = {
        {"0.1", "-0.05", true, AlignmentEntry::Applied, "0.150000", "0.300000"},
        {"2.54", "0", false, AlignmentEntry::Applied, "0.150000", "0.250000"},
        {"5", "1/4", true, AlignmentEntry::Applied, "0.250000", "0.000000"},
        {"-4", "-3.99", true, AlignmentEntry::Applied, "0.250000", "4.240000"},
        {"abc", "0.1", true, AlignmentEntry::IllegalX, "0.250000", "0.250000"},
        {"0.1", "1/0.5x", true, AlignmentEntry::IllegalY, "0.250000", "0.250000"},
    };
    for (const Case& c : cases) {
        // Written afresh for each case, because corrections add up and the expected values all
        // start from 0.25.
        ASSERT_TRUE(WriteBytes(ini, quarter));
        EXPECT_EQ(ApplyAlignment(ini, c.x, c.y, c.isInch, error), c.result) << c.x << " " << c.y;
        EXPECT_EQ(Profile::Read(ini).Get("PageSetUp", "WidthBase", "", 20), c.width) << c.x;
        EXPECT_EQ(Profile::Read(ini).Get("PageSetUp", "HeightBase", "", 20), c.height) << c.y;
    }
    // Corrections add up over successive uses.
    ASSERT_TRUE(WriteBytes(ini, quarter));
    // Each call starts from the margin the one before it wrote: 0.25 - 0.1 = 0.15, then 0.15 - 0.1
    // = 0.05.
    ApplyAlignment(ini, "0.1", "0", true, error);
    ApplyAlignment(ini, "0.1", "0", true, error);
    EXPECT_EQ(Profile::Read(ini).Get("PageSetUp", "WidthBase", "", 20), "0.050000");
}

}  // namespace
}  // namespace placardo
