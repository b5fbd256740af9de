// The window's place kept in the settings file: read back only when whole and on a screen.

#include "platform/window_place.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/profile.h"

namespace placardo {
namespace {

// GoogleTest builds a new fixture for each test, so each test has its own empty directory and no
// settings file carries over.
class WindowPlaceTest : public ::testing::Test {
protected:
    QString File() const { return dir.filePath(QStringLiteral("Placardo.ini")); }
    // WriteOnly truncates, so each call replaces the whole file, and the QFile destructor closes
    // it before the code under test reads it. A failed open returns from this helper alone; the
    // calling test goes on.
    void Write(const QByteArray& text) {
        QFile f(File());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    QTemporaryDir dir;
    // Two screens side by side, the second one taller.
    const QList<QRect> screens = {QRect(0, 0, 800, 600), QRect(800, 0, 1024, 768)};
};

TEST_F(WindowPlaceTest, WrittenPlaceReadsBackAndLeavesTheOtherSettingsAlone) {
    Write("[View]\nIsInch=0\n");
    std::string error;
    ASSERT_TRUE(WriteWindowPlace(File(), {QRect(900, 100, 640, 480), true}, error)) << error;
    const auto place = ReadWindowPlace(File(), screens);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->rect, QRect(900, 100, 640, 480));
    EXPECT_TRUE(place->maximized);
    // The fallback "1" differs from the stored "0", so a lost key would show as a failure.
    EXPECT_EQ(Profile::Read(File()).Get("View", "IsInch", "1", 2), "0");
}

TEST_F(WindowPlaceTest, PlaceIsRefusedWhenMissingDamagedOrOffEveryScreen) {
    // "Too little" spans x 760 to 789 and y 560 to 599, so 30 by 40 pixels lie on the first screen
    // and none on the second, which starts at 800. "Below the first screen" starts at y 650, which
    // the second screen reaches, but ends at x 309, well left of it.
    const struct {
        const char* what;
        const char* section;
        bool accepted;
    } cases[] = {
        {"a first start", "", false},
        {"on the second screen", "Left=1700\nTop=700\nWidth=300\nHeight=200\n", true},
        {"reaching just enough onto a screen", "Left=752\nTop=552\nWidth=300\nHeight=200\n", true},
        {"too little of it on a screen", "Left=760\nTop=560\nWidth=30\nHeight=200\n", false},
        {"below the first screen", "Left=10\nTop=650\nWidth=300\nHeight=200\n", false},
        {"where a screen has gone", "Left=3000\nTop=10\nWidth=300\nHeight=200\n", false},
        {"a key missing", "Left=10\nTop=10\nWidth=300\n", false},
        {"a value that is no number", "Left=10\nTop=ten\nWidth=300\nHeight=200\n", false},
        {"a number with a tail", "Left=10\nTop=10\nWidth=300px\nHeight=200\n", false},
        {"no width", "Left=10\nTop=10\nWidth=0\nHeight=200\n", false},
        {"a huge size", "Left=10\nTop=10\nWidth=300\nHeight=99999999\n", false},
    };
    for (const auto& c : cases) {
        // For the first start the section is empty, so the file holds the header and no keys.
        Write(QByteArray("[Window]\n") + c.section);
        EXPECT_EQ(ReadWindowPlace(File(), screens).has_value(), c.accepted) << c.what;
    }
}

TEST_F(WindowPlaceTest, PlaceComesBackOnItsScreenWithRoomForTheTitleBar) {
    // The first screen leaves 8 pixels each side and 32 above for the frame: 8..791 x 32..591.
    const struct {
        const char* what;
        const char* section;
        // Worked from the usable area: past the bottom right corner, left is 792 - 150 = 642 and
        // top is 592 - 200 = 392. The oversized window shrinks to 800 - 16 = 784 by 600 - 40 =
        // 560. The last case has 100 of its 400 columns on the first screen and 300 on the second,
        // so its left edge moves to 800 + 8 = 808.
        QRect rect;
    } cases[] = {
        {"wholly on the screen", "Left=100\nTop=90\nWidth=600\nHeight=400\n",
         QRect(100, 90, 600, 400)},
        {"only a corner shows, up and left", "Left=-500\nTop=-300\nWidth=600\nHeight=400\n",
         QRect(8, 32, 600, 400)},
        {"the title bar above the screen", "Left=100\nTop=0\nWidth=600\nHeight=400\n",
         QRect(100, 32, 600, 400)},
        {"past the bottom right corner", "Left=650\nTop=500\nWidth=150\nHeight=200\n",
         QRect(642, 392, 150, 200)},
        {"larger than the screen", "Left=0\nTop=0\nWidth=1200\nHeight=900\n",
         QRect(8, 32, 784, 560)},
        {"mostly on the second screen", "Left=700\nTop=100\nWidth=400\nHeight=300\n",
         QRect(808, 100, 400, 300)},
    };
    for (const auto& c : cases) {
        Write(QByteArray("[Window]\n") + c.section);
        const auto place = ReadWindowPlace(File(), screens);
        // The rectangle is read through the optional next, so an empty result has to end the test
        // here.
        ASSERT_TRUE(place) << c.what;
        EXPECT_EQ(place->rect, c.rect) << c.what;
    }
}

}  // namespace
}  // namespace placardo
