// Window services: the retained backing image, invalidation, timers, sent and posted commands.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QExposeEvent>
#include <QPointer>
#include <QWindow>
#include <vector>

#include "platform/window.h"

namespace placardo {
namespace {

constexpr ColorRef kRed = MakeColor(255, 0, 0);
constexpr ColorRef kGreen = MakeColor(0, 255, 0);

// Paints itself green and keeps what it was told.
class ProbeWindow : public Window {
public:
    ProbeWindow() : Window(nullptr, kWhite) {}
    int paints = 0;
    int uncovers = 0;
    std::vector<int> commands;
    std::vector<int> timers;

protected:
    // Fills the whole window whatever area was invalidated, so pixels that keep another colour
    // show that painting was clipped to that area.
    void OnPaint(Surface& surface) override {
        ++paints;
        surface.FillRectRegion({0, 0, width(), height()}, Brush{kGreen});
    }
    void OnCommand(int id, intptr_t) override { commands.push_back(id); }
    void OnTimer(int id) override { timers.push_back(id); }
    void OnUncover() override { ++uncovers; }
};

// The mask removes the alpha byte, which lets tests compare with plain 0xRRGGBB values.
QRgb Pixel(const Window& w, int x, int y) { return w.Backing().pixel(x, y) & 0xFFFFFF; }

// Keeps handling events until the time is up, even when none are waiting, so timers and delayed
// paints get their turn.
void RunEventsFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

TEST(WindowTest, DrawingOutsidePaintPersistsUntilItsAreaIsRepainted) {
    ProbeWindow w;
    w.resize(40, 30);
    w.show();
    w.UpdateWindow();
    ASSERT_EQ(w.paints, 1);
    {
        WindowDC dc(w);
        dc.surface().FillRectRegion({0, 0, 40, 30}, Brush{kRed});
    }
    w.UpdateWindow();
    EXPECT_EQ(w.paints, 1) << "a DC's drawing is no invalidation";
    EXPECT_EQ(Pixel(w, 20, 20), 0xFF0000u);

    // The four numbers are left, top, right and bottom: columns 10 to 19 and rows 10 to 14 turn
    // green, and the rest keeps the red drawn through the DC.
    w.Invalidate(DeviceRect{10, 10, 20, 15}, true);
    w.UpdateWindow();
    EXPECT_EQ(w.paints, 2);
    EXPECT_EQ(Pixel(w, 10, 10), 0x00FF00u);
    EXPECT_EQ(Pixel(w, 19, 14), 0x00FF00u);
    EXPECT_EQ(Pixel(w, 20, 14), 0xFF0000u) << "right edge is exclusive";
    EXPECT_EQ(Pixel(w, 19, 15), 0xFF0000u) << "bottom edge is exclusive";
    EXPECT_EQ(Pixel(w, 0, 0), 0xFF0000u);

    w.Invalidate(DeviceRect{5, 5, 5, 20}, true);
    w.Invalidate(DeviceRect{9, 9, 3, 3}, true);
    EXPECT_FALSE(w.HasPendingPaint()) << "an empty or inverted area is nothing to paint";
}

// A child that labels its parent from its own paint, as the draw area labels the main window.
class LabellingChild : public Window {
public:
    explicit LabellingChild(Window& parent) : Window(&parent, kWhite), parent_(parent) {}

protected:
    void OnPaint(Surface&) override {
        // Draws on the parent while the child is being painted, in a corner that the child does
        // not cover.
        WindowDC dc(parent_);
        dc.surface().FillRectRegion({0, 0, 8, 8}, Brush{kRed});
    }

private:
    Window& parent_;
};

// Through the event loop, as the toolkit orders the paints of opaque windows.
TEST(WindowTest, AParentRepaintsBeforeItsChildrenWhateverTheOrderOfInvalidation) {
    // The parent's paint fills it with green, so the red label survives only if the child paints
    // after it. Both orders of invalidation must end that way.
    for (const bool parentFirst : {true, false}) {
        // Declared from the outermost widget inwards, so that they are destroyed from the child
        // up. A parent destroyed first would delete children that live on the stack.
        QWidget top;
        ProbeWindow parent;
        parent.setParent(&top);
        parent.setGeometry(0, 0, 60, 40);
        LabellingChild child(parent);
        child.setGeometry(20, 10, 30, 20);
        top.resize(60, 40);
        top.show();
        RunEventsFor(50);
        ASSERT_EQ(Pixel(parent, 4, 4), 0xFF0000u) << "the first paint labels the parent";
        if (parentFirst) {
            parent.Invalidate();
            child.Invalidate();
        } else {
            child.Invalidate();
            parent.Invalidate();
        }
        RunEventsFor(50);
        EXPECT_FALSE(parent.HasPendingPaint());
        EXPECT_EQ(Pixel(parent, 4, 4), 0xFF0000u)
            << (parentFirst ? "parent invalidated first" : "child invalidated first");
    }
}

// The toolkit restores an uncovered area from its backing store without a paint; the exposure
// of the top-level window is what tells.
TEST(WindowTest, AnExposureOverTheWindowIsAnUncoverWithoutAPaint) {
    QWidget top;
    ProbeWindow child;
    child.setParent(&top);
    child.setGeometry(20, 10, 30, 20);
    top.resize(60, 40);
    top.show();
    RunEventsFor(50);
    // The child covers x 20 to 49 and y 10 to 29. The second exposure overlaps it by 5 by 5
    // pixels; the third ends at x 19, just short of it.
    struct Case {
        QRect exposed;
        int uncovers;
        const char* what;
    };
    for (const Case& c : {Case{{0, 0, 60, 40}, 1, "the whole top-level window"},
                          Case{{45, 25, 10, 10}, 1, "a corner of the child"},
                          Case{{0, 0, 20, 40}, 0, "beside the child"}}) {
        child.uncovers = 0;
        const int paints = child.paints;
        QExposeEvent exposed{QRegion(c.exposed)};
        // Sent to the native window's handle, where the platform's own exposures arrive, and not
        // to the child.
        QApplication::sendEvent(top.windowHandle(), &exposed);
        // Gives a paint that was merely scheduled time to run, so an unchanged count means none
        // was asked for.
        RunEventsFor(20);
        EXPECT_EQ(child.uncovers, c.uncovers) << c.what;
        EXPECT_EQ(child.paints, paints) << c.what;
    }
    child.hide();
    child.uncovers = 0;
    QExposeEvent exposed{QRegion(top.rect())};
    QApplication::sendEvent(top.windowHandle(), &exposed);
    EXPECT_EQ(child.uncovers, 0) << "a hidden window is not uncovered";
}

TEST(WindowTest, ResizingRepaintsTheWholeWindow) {
    ProbeWindow w;
    w.resize(10, 10);
    w.show();
    w.UpdateWindow();
    w.resize(30, 20);
    EXPECT_TRUE(w.HasPendingPaint());
    w.UpdateWindow();
    // The last pixel of the new size lies outside the old 10 by 10 area, so it is green only if
    // the added part was painted.
    EXPECT_EQ(Pixel(w, 29, 19), 0x00FF00u);
}

TEST(WindowTest, SentCommandsRunAtOncePostedOnesFromTheLoop) {
    ProbeWindow w;
    w.SendCommand(1);
    w.PostCommand(2);
    w.SendCommand(3);
    // No events have run yet, so the posted 2 is still waiting although it came before 3.
    EXPECT_EQ(w.commands, (std::vector<int>{1, 3}));
    QApplication::processEvents();
    EXPECT_EQ(w.commands, (std::vector<int>{1, 3, 2}));
}

TEST(WindowTest, TimersFireOnceAndARestartReplacesTheRunningOne) {
    ProbeWindow w;
    w.SetTimer(275, 30);
    w.SetTimer(275, 30);
    w.SetTimer(9, 10);
    w.KillTimer(9);
    EXPECT_TRUE(w.TimerRunning(275));
    // Four times the interval of 30 ms: a repeating timer, or a second one left from the double
    // start, would show up as more entries.
    RunEventsFor(120);
    EXPECT_EQ(w.timers, (std::vector<int>{275}));
    EXPECT_FALSE(w.TimerRunning(275));
}

TEST(WindowTest, NothingPostedRunsAfterDestroy) {
    // Reports into a log that outlives it.
    class Logger : public Window {
    public:
        explicit Logger(std::vector<int>& log) : Window(nullptr, kWhite), log_(log) {}

    protected:
        void OnCommand(int id, intptr_t) override { log_.push_back(id); }
        void OnTimer(int id) override { log_.push_back(id); }

    private:
        std::vector<int>& log_;
    };
    std::vector<int> log;
    // On the heap because Destroy leads to deletion; the QPointer turns null when that happens, so
    // it can be asked afterwards.
    QPointer<Logger> w = new Logger(log);
    w->SetTimer(1, 5);
    w->PostCommand(5);
    w->Destroy();
    // Destroy hides the window at once, but the object still exists until its deferred deletion.
    EXPECT_TRUE(w->isHidden());
    RunEventsFor(30);
    // processEvents does not carry out deferred deletions when no event loop is running, so they
    // are sent explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(w.isNull()) << "deleted from the loop";
}

}  // namespace
}  // namespace placardo
