#include "platform/text_memo.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <optional>

namespace placardo {
namespace {

// One draw of a line of large text onto a striped ground, through the memo or straight.
struct Draw {
    QString face = "Arial";
    int pixels = 120;
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;
    QPoint origin{20, 150};
    QString text = "Room 101 Accounts";
    std::optional<QRegion> clip = std::nullopt;
    int width = 1400;
    // What lies under the line before it is drawn.
    std::function<void(QPainter&)> ground = [](QPainter&) {};
};

QImage Ground(int width = 1400) {
    QImage image(width, 260, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int x = 0; x < image.width(); x += 40)
        painter.fillRect(x, 0, 20, image.height(), QColor(200, 220, 90));
    return image;
}

QImage Drawn(const Draw& d, TextMemo* memo) {
    QImage image = Ground(d.width);
    QPainter painter(&image);
    d.ground(painter);
    QFont font(d.face);
    font.setPixelSize(d.pixels);
    font.setBold(d.bold);
    font.setItalic(d.italic);
    painter.setFont(font);
    painter.setPen(d.color);
    if (d.clip) painter.setClipRegion(*d.clip);
    if (memo)
        memo->DrawText(painter, d.origin, d.text);
    else
        painter.drawText(d.origin, d.text);
    return image;
}

// A line drawn again the same way is put back from the memo; anything that changes what the
// draw would do draws it afresh. Either way the pixels are those of Qt's own drawing.
TEST(TextMemo, ThePixelsAreThoseOfDrawingTheTextWhateverChangesBetweenDraws) {
    const auto rule = [](QPainter& p) { p.fillRect(0, 120, 1400, 20, Qt::red); };
    struct Case {
        const char* what;
        Draw first, second;
        bool kept;
    } cases[] = {
        {"the same line again", {}, {}, true},
        {"bold italic Courier New",
         {"Courier New", 90, true, true},
         {"Courier New", 90, true, true},
         true},
        {"a rule under it now", {}, {.ground = rule}, false},
        {"another colour", {}, {.color = Qt::blue}, false},
        {"another size", {}, {.pixels = 121}, false},
        {"one pixel to the right", {}, {.origin = {21, 150}}, false},
        {"another text", {}, {.text = "Room 102 Accounts"}, false},
        {"clipped", {}, {.clip = QRegion(0, 0, 300, 260) + QRegion(500, 100, 80, 40)}, false},
        {"on a narrower image that cuts it", {}, {.width = 700}, false},
        {"half off the image's edges", {.origin = {-60, 50}}, {.origin = {-60, 50}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextMemo memo(qsizetype{64} * 1024 * 1024);
        EXPECT_EQ(Drawn(c.first, &memo), Drawn(c.first, nullptr));
        EXPECT_EQ(Drawn(c.second, &memo), Drawn(c.second, nullptr));
        EXPECT_EQ(memo.Hits(), c.kept ? 1 : 0);
    }
}

TEST(TextMemo, ALineOutsideTheClipDrawsNothingAndSmallTextIsNotKept) {
    TextMemo memo(qsizetype{64} * 1024 * 1024);
    const Draw hidden{.clip = QRegion(0, 200, 1400, 60)};
    EXPECT_EQ(Drawn(hidden, &memo), Ground());
    const Draw small{.pixels = 40};
    EXPECT_EQ(Drawn(small, &memo), Drawn(small, nullptr));
    EXPECT_EQ(Drawn(small, &memo), Drawn(small, nullptr));
    EXPECT_EQ(memo.Hits(), 0);
}

TEST(TextMemo, TheOldestLinesGoFirstWhenTheMemoIsFull) {
    const Draw a{}, b{.text = "Room 102 Accounts"};
    // Room for one line.
    TextMemo memo(qsizetype{2} * 1000 * 200 * 4);
    Drawn(a, &memo);
    Drawn(b, &memo);
    EXPECT_EQ(Drawn(b, &memo), Drawn(b, nullptr));
    EXPECT_EQ(Drawn(a, &memo), Drawn(a, nullptr));
    EXPECT_EQ(memo.Hits(), 1);
}

}  // namespace
}  // namespace placardo
