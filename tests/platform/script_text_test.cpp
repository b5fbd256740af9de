// Text in any script on a surface: right-to-left runs read right to left, characters the face
// lacks come from the system's other faces, and alignment keeps its meaning.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "platform/painter_surface.h"

namespace placardo {
namespace {

constexpr const char* kLeftToRightOverride = "\xE2\x80\xAD";
constexpr const char* kPopDirection = "\xE2\x80\xAC";

// The text drawn black on white at (x, 40), aligned to x, in 28-pixel Liberation Sans.
QImage Drawn(const std::string& text, HAlign align = HAlign::Left, int x = 10) {
    QImage image(240, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterSurface surface(painter);
        surface.SelectFont({28, kWeightPlain, false, "Liberation Sans"});
        surface.SetBackgroundMode(BackgroundMode::Transparent);
        surface.SetTextAlign(align, VAlign::Baseline);
        surface.TextOut(x, 40, text);
    }
    return image;
}

// The first and last columns with ink, or {-1, -1}.
std::pair<int, int> InkColumns(const QImage& image) {
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

const std::string kShalom = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D";          // שלום
const std::string kShalomReversed = "\xD7\x9D\xD7\x95\xD7\x9C\xD7\xA9";  // םולש

TEST(ScriptText, HebrewRunsRightToLeft) {
    // Hebrew letters do not join, so the word drawn is its letters laid out in reverse.
    const QImage word = Drawn(kShalom);
    EXPECT_EQ(word, Drawn(kLeftToRightOverride + kShalomReversed + kPopDirection));
    EXPECT_NE(word, Drawn(kLeftToRightOverride + kShalom + kPopDirection));
}

TEST(ScriptText, ArabicLettersAreJoined) {
    // محمد: joined forms are narrower than the letters standing alone.
    const std::string word = "\xD9\x85\xD8\xAD\xD9\x85\xD8\xAF";
    std::string apart;
    for (std::size_t k = 0; k < word.size(); k += 2) apart += word.substr(k, 2) + " ";
    const auto [a, b] = InkColumns(Drawn(word));
    ASSERT_GE(a, 0);
    EXPECT_NE(Drawn(word), Drawn(kLeftToRightOverride + word + kPopDirection));
    const auto [c, d] = InkColumns(Drawn(apart));
    EXPECT_LT(b - a, d - c);
}

TEST(ScriptText, AlignmentPlacesRightToLeftTextAsAnyOther) {
    const auto [left, leftEnd] = InkColumns(Drawn(kShalom, HAlign::Left, 20));
    EXPECT_NEAR(left, 20, 3);
    const auto [rightStart, right] = InkColumns(Drawn(kShalom, HAlign::Right, 200));
    EXPECT_NEAR(right, 200, 3);
    EXPECT_EQ(leftEnd - left, right - rightStart);
}

TEST(ScriptText, CharactersTheFaceLacksComeFromAnotherFace) {
    // 王小明 in Liberation Sans, which has no CJK: drawn, and not as three boxes.
    const QImage cjk = Drawn("\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E");
    const QImage boxes = Drawn("\xF3\xBF\xBF\xBD\xF3\xBF\xBF\xBD\xF3\xBF\xBF\xBD");
    EXPECT_GE(InkColumns(cjk).first, 0);
    EXPECT_NE(cjk, boxes);
    // Greek, Cyrillic and Vietnamese: every letter has ink of its own, none the same box.
    for (const char* text : {"\xCE\xA9", "\xD0\x96", "\xE1\xBB\x87"}) {
        const QImage one = Drawn(text);
        EXPECT_GE(InkColumns(one).first, 0) << text;
        EXPECT_NE(one, Drawn("\xF3\xBF\xBF\xBD")) << text;
    }
}

}  // namespace
}  // namespace placardo
