// Window services on screens of device pixel ratios 1, 1.25, 1.5 and 2: the backing image at the
// screen's density, the surface in units, and partial repaints that match a full one.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QWindow>
#include <array>
#include <cmath>

#include "platform/device_caps.h"
#include "platform/window.h"

namespace placardo {
namespace {

constexpr ColorRef kRed = MakeColor(255, 0, 0);
constexpr ColorRef kBlue = MakeColor(0, 0, 255);

// A picture of everything a surface draws, within kBounds of its origin, at odd places so units
// meet pixels unevenly at fractional ratios.
constexpr DeviceRect kBounds{0, 0, 32, 26};

class PictureWindow : public Window {
public:
    PictureWindow() : Window(nullptr, kWhite) {}
    int horzRes = 0;
    DevicePoint at{3, 2};

protected:
    void OnPaint(Surface& dc) override {
        horzRes = dc.HorzRes();
        const int x = at.x, y = at.y;
        dc.SelectPen(Pen{1, kBlue});
        dc.SelectBrush(Brush{kRed});
        dc.Ellipse(x + 1, y + 1, x + 14, y + 12);
        const std::array<DevicePoint, 4> quad{
            {{x + 15, y + 1}, {x + 29, y + 5}, {x + 25, y + 13}, {x + 17, y + 10}}};
        dc.Polygon(quad);
        dc.SelectPen(Pen{3, kBlack});
        dc.Rectangle(x, y + 14, x + 9, y + 25);
        dc.SelectPen(Pen{1, kBlack});
        for (const DevicePoint to : {DevicePoint{31, 19}, DevicePoint{21, 25}, DevicePoint{12, 13},
                                     DevicePoint{23, 13}, DevicePoint{30, 25}}) {
            dc.MoveTo(x + 21, y + 19);
            dc.LineTo(x + to.x, y + to.y);
        }
        dc.SelectFont({11, 700, false, "Arial"});
        dc.TextOut(x + 10, y + 14, "Ag");
    }
};

DeviceRect Moved(DeviceRect r, DevicePoint by) {
    return {r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
}

QScreen* ScreenOfRatio(qreal ratio) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->devicePixelRatio() == ratio) return s;
    return nullptr;
}

void Settle(Window& w) {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    w.UpdateWindow();
}

constexpr std::array<qreal, 4> kRatios{1.0, 1.25, 1.5, 2.0};

TEST(WindowRatioTest, TheBackingFollowsTheScreenAndTheSurfaceKeepsUnits) {
    PictureWindow w;
    w.resize(61, 47);
    w.show();
    for (const qreal ratio : kRatios) {
        QScreen* screen = ScreenOfRatio(ratio);
        ASSERT_NE(screen, nullptr) << ratio;
        w.windowHandle()->setScreen(screen);
        Settle(w);
        EXPECT_EQ(w.Backing().devicePixelRatio(), ratio);
        EXPECT_EQ(w.Backing().size(), QSize(static_cast<int>(std::ceil(61 * ratio)),
                                            static_cast<int>(std::ceil(47 * ratio))))
            << ratio;
        EXPECT_EQ(w.horzRes, 61) << ratio;
        EXPECT_EQ(CapsOf(w).horzRes, 61) << "a widget counts units: " << ratio;
        EXPECT_FALSE(w.HasPendingPaint()) << ratio;
    }
}

// As a drag step repaints: the picture's old and new areas alone, at moves of odd sizes. No
// pixel the old picture touched may stay, and none be erased and not repainted.
TEST(WindowRatioTest, ADragStepsRepaintMatchesTheFullRepaintPixelForPixel) {
    PictureWindow w;
    w.resize(71, 53);
    w.show();
    for (const qreal ratio : kRatios) {
        w.windowHandle()->setScreen(ScreenOfRatio(ratio));
        for (const DevicePoint to : {DevicePoint{10, 7}, DevicePoint{11, 7}, DevicePoint{11, 8},
                                     DevicePoint{36, 25}, DevicePoint{1, 26}, DevicePoint{4, 3}}) {
            const DevicePoint from = w.at;
            w.Invalidate();
            Settle(w);
            w.at = to;
            w.Invalidate(Moved(kBounds, from), true);
            w.Invalidate(Moved(kBounds, to), true);
            w.UpdateWindow();
            const QImage step = w.Backing().copy();
            w.Invalidate();
            w.UpdateWindow();
            EXPECT_TRUE(step == w.Backing()) << "ratio " << ratio << ", from " << from.x << ","
                                             << from.y << " to " << to.x << "," << to.y;
        }
    }
}

}  // namespace
}  // namespace placardo
