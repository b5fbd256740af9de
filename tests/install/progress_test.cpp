// The progress bar as drawn on the control: exact calls, and the percentage white on the blue
// part and blue on the rest.

#include "install/progress.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/painter_surface.h"
#include "platform/recording_surface.h"

namespace placardo::install {
namespace {

TEST(ProgressTest, FillsTheDonePartBlueAndTheRestWhiteWithThePercentageInBoth) {
    struct Case {
        long long block, blocks;
        const char* text;
        int edge;        // right end of the blue part
        int whiteStart;  // left end of the white part
    };
    const Case cases[] = {
        {1, 3, "33%", 78, 78},
        {2, 3, "66%", 156, 156},
        {1, 2, "50%", 117, 117},
        // Nothing done: the white part starts at 1, the blue region is the inverted (1,1)-(0,23).
        {0, 3, "0%", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RecordingSurface surface;
        DrawProgress(surface, c.block, c.blocks);
        const auto& calls = surface.Calls();
        ASSERT_EQ(calls.size(), 7u);
        EXPECT_EQ(std::get<RecordedClip>(calls[0]).clip, (DeviceRect{1, 1, c.edge, 23}));
        EXPECT_EQ(std::get<RecordedRectRegion>(calls[1]).rect, (DeviceRect{1, 1, c.edge, 23}));
        EXPECT_EQ(std::get<RecordedRectRegion>(calls[1]).brush.color, kProgressBlue);
        const auto& white = std::get<RecordedText>(calls[2]);
        EXPECT_EQ(white.text, c.text);
        EXPECT_EQ(white.at, (DevicePoint{100, 2}));
        EXPECT_EQ(white.color, kWhite);
        EXPECT_EQ(white.mode, BackgroundMode::Transparent);
        EXPECT_EQ(std::get<RecordedClip>(calls[3]).clip, (DeviceRect{c.whiteStart, 1, 233, 23}));
        EXPECT_EQ(std::get<RecordedRectRegion>(calls[4]).rect,
                  (DeviceRect{c.whiteStart, 1, 233, 23}));
        EXPECT_EQ(std::get<RecordedRectRegion>(calls[4]).brush.color, kWhite);
        const auto& blue = std::get<RecordedText>(calls[5]);
        EXPECT_EQ(blue.text, c.text);
        EXPECT_EQ(blue.at, (DevicePoint{100, 2}));
        EXPECT_EQ(blue.color, kProgressBlue);
        EXPECT_EQ(std::get<RecordedClip>(calls[6]).clip, std::nullopt);
    }
}

TEST(ProgressTest, PercentageReadsWhiteOnTheFilledPartAndBlueOnTheRest) {
    // 50 %: the edge at x = 117 runs through the text drawn from x = 100.
    QImage image(234, 24, QImage::Format_RGB32);
    image.fill(qRgb(128, 128, 128));
    {
        QPainter painter(&image);
        PainterSurface surface(painter);
        DrawProgress(surface, 1, 2);
    }
    // Text is smoothed: "whitish" has red in it, "bluish" is blue well above red.
    const auto count = [&](int from, int to, bool (*kind)(QRgb)) {
        int n = 0;
        for (int x = from; x < to; ++x)
            for (int y = 1; y < 23; ++y) n += kind(image.pixel(x, y));
        return n;
    };
    const auto whitish = [](QRgb p) { return qRed(p) > 100; };
    const auto bluish = [](QRgb p) { return qBlue(p) > qRed(p) + 60; };
    EXPECT_EQ(count(1, 100, whitish), 0) << "before the text the filled part is all blue";
    EXPECT_GT(count(100, 117, whitish), 0) << "white text on the blue part";
    EXPECT_GT(count(117, 140, bluish), 0) << "blue text on the white part";
    EXPECT_EQ(count(140, 233, bluish), 0) << "after the text the rest is all white";
    EXPECT_EQ(image.pixel(0, 10), qRgb(128, 128, 128)) << "the control's border stays";
    EXPECT_EQ(image.pixel(233, 10), qRgb(128, 128, 128));
    EXPECT_EQ(image.pixel(50, 23), qRgb(128, 128, 128));
}

}  // namespace
}  // namespace placardo::install
