// The draw area on a screen of any device pixel ratio (this binary runs at 1, 1.5 and 2): the
// windows' images at the screen's density, while hits, read-out values and repaints stay those
// of ratio 1.

#include <QImage>
#include <QtMath>
#include <array>

#include "editor/hit_test.h"
#include "editor/main_frame.h"
#include "tests/editor/draw_area_fixture.h"

namespace placardo::test {
namespace {

qreal ScreenRatio() {
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble()
                                                        : 1.0;
}

QSize AtRatio(int width, int height, qreal ratio) {
    return {qCeil(width * ratio), qCeil(height * ratio)};
}

TEST_F(DrawAreaTest, WindowImagesAreAtTheScreensRatio) {
    const qreal ratio = ScreenRatio();
    EXPECT_EQ(area().Backing().devicePixelRatio(), ratio);
    EXPECT_EQ(area().Backing().size(),
              AtRatio(ctx().shell.areaWidth, ctx().shell.areaHeight, ratio));
    EXPECT_EQ(editor->main().Backing().size(),
              AtRatio(ctx().shell.clientWidth, ctx().shell.clientHeight, ratio));
    EXPECT_EQ(ctx().area.lastSizeLabel, "Size: 1\" x 6\"");
}

// Each step repaints the line's old and new areas only; with the button held the full repaint
// also leaves the symbols out, so the two must agree everywhere.
TEST_F(DrawAreaTest, DragStepsMatchTheFullRepaintAndHitAsAtRatioOne) {
    LineAt(0, 40, 20, 100, 36);
    RuleAt(0, 0.9f, 0.3f, 2.1f, 0.45f);
    area().Invalidate();
    Settle();
    EXPECT_EQ(GetRuleRect(ctx(), 100, 30), 0);
    EXPECT_EQ(GetButtonRect(ctx(), 50, 30), 0);
    Press(area(), 50, 30);
    ASSERT_EQ(ctx().area.curFocus, 0);
    struct Step {
        int x, y;
        std::array<int, 4> frame;
    };
    for (const Step& s : {Step{83, 41, {73, 31, 133, 47}}, Step{84, 41, {74, 31, 134, 47}},
                          Step{61, 26, {51, 16, 111, 32}}, Step{127, 53, {117, 43, 177, 59}}}) {
        Move(area(), s.x, s.y, Qt::LeftButton);
        area().UpdateWindow();
        const QImage step = area().Backing().copy();
        area().Invalidate();
        area().UpdateWindow();
        EXPECT_TRUE(step == area().Backing()) << "to " << s.x << "," << s.y;
        const ElementFrame& f = ctx().selection.ButtonRect[0];
        EXPECT_EQ((std::array<int, 4>{f.left, f.top, f.right, f.bottom}), s.frame);
        EXPECT_FLOAT_EQ(sign().lineMargin[0], static_cast<float>(s.frame[0]) / 72.0f);
        EXPECT_FLOAT_EQ(sign().lineBaseline[0], static_cast<float>(s.frame[3]) / 72.0f);
    }
    Release(area(), 127, 53);
}

}  // namespace
}  // namespace placardo::test
