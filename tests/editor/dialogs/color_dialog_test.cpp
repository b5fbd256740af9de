// The colour dialog through Background: what it opens on, the bars' arithmetic
// and the swatch, OK and Reset on the palette for the run, Cancel changing nothing.

#include <QAccessible>
#include <QImage>
#include <QScrollBar>
#include <QWidget>
#include <cstdio>

#include "editor/draw_area.h"
#include "model/palette.h"
#include "model/text_codec.h"
#include "paint/sign_painter.h"
#include "resources/command_ids.h"
#include "tests/editor/element_fixture.h"

namespace placardo::test {
namespace {

using namespace dlg;

// The tests share one pattern: dialogs.Then registers a script under the dialog's name, then Send
// issues the command that opens it. The script has to be registered first, and the checks after
// Send see what the closed dialog left in the sign and the palette.
class ColorDialogTest : public ElementDialogTest {
protected:
    // The swatch's colour in its middle, as painted.
    static QColor Swatch(DialogDriver& d) {
        QWidget* swatch = d.dialog().Item(kColorBrush);
        // grab() renders the widget through its own painting, so this reads what is drawn rather
        // than a stored colour value.
        return swatch->grab().toImage().pixelColor(swatch->width() / 2, swatch->height() / 2);
    }
    // The result also serves as a row number for Choose, so the list must keep the palette's
    // order.
    int Index(const char* name) { return GetColorIndex(ctx().colors, name); }
};

TEST_F(ColorDialogTest, OpensOnTheCallersColourWithItsValues) {
    // The second name is not in the palette: the dialog falls back to 01 White, yet the field must
    // still hold the unknown name after Escape.
    struct Case {
        const char* name;
        const char* shown;
        const char* values[3];
        QColor swatch;
    } cases[] = {
        {"08 Fire Red", "08 Fire Red", {"215", "062", "031"}, QColor(215, 62, 31)},
        {"no such colour", "01 White", {"255", "255", "255"}, QColor(255, 255, 255)},
    };
    for (const Case& c : cases) {
        CopyText(sign().background, c.name);
        dialogs.Then("ColorDialog", [&](DialogDriver& d) {
            EXPECT_EQ(d.Count(kColorList), kNumColors);
            EXPECT_EQ(d.ItemText(kColorList, kNumColors - 1), "CUSTOM GREEN");
            EXPECT_EQ(d.Text(kColorList), c.shown);
            EXPECT_EQ(d.Text(kColorRedValue), c.values[0]);
            EXPECT_EQ(d.Text(kColorGreenValue), c.values[1]);
            EXPECT_EQ(d.Text(kColorBlueValue), c.values[2]);
            // stoi reads base 10, so the padded "062" gives 62 and is not taken as octal.
            EXPECT_EQ(d.ScrollPos(kColorRed), std::stoi(c.values[0]));
            EXPECT_EQ(Swatch(d), c.swatch);
            EXPECT_EQ(d.Focused(), kColorOk);
            d.Key(Qt::Key_Escape);
        });
        Send(cmd::kBackground);
        EXPECT_EQ(FieldText(sign().background), c.name) << "Cancel writes the old name back";
    }
    EXPECT_TRUE(dialogs.unexpected.empty());
}

TEST_F(ColorDialogTest, BarsStepClampAndRepaintTheSwatch) {
    // The thumb field counts only for ThumbTrack. A line is 1 and a page 16, held to 0..255:
    // PageUp takes 100 to 84, and from 7 it would reach -9 and stops at 0. PageDown from 250 stops
    // at 255, and EndScroll moves nothing.
    struct Case {
        int start;
        ScrollCode code;
        int thumb;
        int value;
    } cases[] = {
        {250, ScrollCode::PageDown, 0, 255},  {0, ScrollCode::LineUp, 0, 0},
        {100, ScrollCode::PageUp, 0, 84},     {10, ScrollCode::LineDown, 0, 11},
        {7, ScrollCode::PageUp, 0, 0},        {100, ScrollCode::Top, 0, 0},
        {100, ScrollCode::Bottom, 0, 255},    {100, ScrollCode::ThumbTrack, 77, 77},
        {100, ScrollCode::EndScroll, 0, 100},
    };
    // Starting from black keeps red and blue at 0, so the swatch must be exactly (0, value, 0) in
    // each case.
    CopyText(sign().background, "02 Black");
    dialogs.Then("ColorDialog", [&](DialogDriver& d) {
        for (const Case& c : cases) {
            // Tracking the thumb to the start value first makes each case independent of where the
            // last one ended.
            d.Scroll(kColorGreen, ScrollCode::ThumbTrack, c.start);
            d.Scroll(kColorGreen, c.code, c.thumb);
            EXPECT_EQ(d.ScrollPos(kColorGreen), c.value) << c.start;
            char text[8];
            // The precision pads with zeros, as the dialog does: 84 becomes "084".
            std::snprintf(text, sizeof text, "%3.3d", c.value);
            EXPECT_EQ(d.Text(kColorGreenValue), text);
            EXPECT_EQ(Swatch(d), QColor(0, c.value, 0));
        }
        // The keyboard reaches the bars too.
        d.dialog().SetItemFocus(kColorBlue);
        // The loop moved only green, so blue is still 0 and one step down gives 1.
        d.Key(Qt::Key_Down);
        EXPECT_EQ(d.Text(kColorBlueValue), "001");
        d.Click(kColorCancel);
    });
    Send(cmd::kBackground);
    EXPECT_EQ(ColorOfName(ctx().colors, "02 Black"), kBlack) << "Cancel leaves the palette";
    EXPECT_EQ(FieldText(sign().background), "02 Black");
}

TEST_F(ColorDialogTest, ScreenReadersHearTheSwatchsColourAndTheBarsNames) {
    CopyText(sign().background, "08 Fire Red");
    dialogs.Then("ColorDialog", [&](DialogDriver& d) {
        // The interface is queried again at each call, so every check reads the state left by the
        // step before it.
        auto swatch = [&] {
            return QAccessible::queryAccessibleInterface(d.dialog().Item(kColorBrush));
        };
        // ASSERT returns from this lambda only; the test body carries on after Send.
        ASSERT_NE(swatch(), nullptr);
        EXPECT_EQ(swatch()->role(), QAccessible::Graphic);
        EXPECT_EQ(swatch()->text(QAccessible::Name).toStdString(), "08 Fire Red");
        EXPECT_EQ(swatch()->text(QAccessible::Description).toStdString(),
                  "red 215, green 62, blue 31");
        d.Scroll(kColorGreen, ScrollCode::LineDown);
        EXPECT_EQ(swatch()->text(QAccessible::Description).toStdString(),
                  "red 215, green 63, blue 31")
            << "the values follow the bars";
        d.Choose(kColorList, Index("02 Black"));
        EXPECT_EQ(swatch()->text(QAccessible::Name).toStdString(), "02 Black");
        // The dialog item is a container; the accessible name belongs to the scroll bar found
        // inside it.
        QScrollBar* blue = d.dialog().Item(kColorBlue)->findChild<QScrollBar*>();
        ASSERT_NE(blue, nullptr);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(blue)->text(QAccessible::Name), "Blue");
        d.Click(kColorCancel);
    });
    Send(802);
}

// The three dialogs build on each other: each OK leaves the background name and the palette that
// the next one opens on.
TEST_F(ColorDialogTest, OkWritesThePaletteForTheRunAndResetBringsBackTheFactoryValues) {
    CopyText(sign().background, "01 White");
    dialogs.Then("ColorDialog", [&](DialogDriver& d) {
        d.Choose(kColorList, Index("27 Deep Green"));
        EXPECT_EQ(d.Text(kColorGreenValue), "130");
        d.Click(kColorOk);
    });
    Send(cmd::kBackground);
    EXPECT_EQ(FieldText(sign().background), "27 Deep Green");
    // OK writes the bars' values to the palette even when only the selection changed, so an
    // untouched colour must survive the round trip exactly.
    EXPECT_EQ(ColorOfName(ctx().colors, "27 Deep Green"), MakeColor(15, 130, 33))
        << "rewritten unchanged";

    dialogs.Then("ColorDialog", [&](DialogDriver& d) {
        d.Choose(kColorList, Index("02 Black"));
        for (int bar : {kColorRed, kColorGreen, kColorBlue})
            d.Scroll(bar, ScrollCode::ThumbTrack, 40);
        d.Click(kColorOk);
    });
    Send(cmd::kBackground);
    EXPECT_EQ(ColorOfName(ctx().colors, "02 Black"), MakeColor(40, 40, 40));
    // Every black element draws dark grey now.
    Only(1, 0, 0);
    CopyText(sign().lineText[0], "EXIT");
    // The text colour is checked after a repaint, since the palette entry changed and the element
    // itself did not.
    ctx().windows.hWndDrawArea->Invalidate();
    Settle();
    EXPECT_EQ(ctx().shell.TextColor, MakeColor(40, 40, 40));

    dialogs.Then("ColorDialog", [&](DialogDriver& d) {
        // No Choose is needed here: the previous OK made 02 Black the background, and its changed
        // value, 40, is what the dialog opens on.
        EXPECT_EQ(d.Text(kColorRedValue), "040");
        d.Click(kColorReset);
        // Reset shows in the fields and the swatch at once, before OK is clicked.
        EXPECT_EQ(d.Text(kColorRedValue), "000");
        EXPECT_EQ(Swatch(d), QColor(0, 0, 0));
        d.Click(kColorOk);
    });
    Send(cmd::kBackground);
    EXPECT_EQ(ColorOfName(ctx().colors, "02 Black"), kBlack);
    EXPECT_EQ(FieldText(sign().background), "02 Black");
}

}  // namespace
}  // namespace placardo::test
