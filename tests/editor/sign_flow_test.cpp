// A user's whole flow headless: the insert size, adding and editing a line, a symbol and a rule
// through their dialogs, dragging, style, font, colours, the unit switch and Exit; then the
// record it leaves.

#include "editor/draw_area.h"
#include "editor/main_frame.h"
#include "model/sign_record.h"
#include "model/text_codec.h"
#include "resources/command_ids.h"
#include "tests/editor/editor_fixture.h"

namespace placardo::test {
namespace {

using namespace dlg;

TEST_F(EditorTest, MakingASignThroughTheDialogsLeavesTheRecordTheUserMeant) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Dismiss(1));       // PLS44, 4.1 inches square
    ASSERT_NO_FATAL_FAILURE(ChooseFormat(9));  // the empty format
    ASSERT_EQ(ctx().sign.part, 1);
    auto send = [this](int id) { editor->main().SendCommand(id); };

    dialogs.Then("TextDialog", [](DialogDriver& d) {
        d.Type(kTextText, "ROOM 101");
        d.Type(kTextSize, "3/4");
        d.Type(kTextMargin, "2 1/16");
        d.Type(kTextBaseline, "1.5");
        d.Click(kTextCenter);
        d.Click(kTextOk);
    });
    send(cmd::kAddText);
    dialogs.Then("SymbolDialog", [&](DialogDriver& d) {
        d.Choose(kSymbolType, 5);
        d.Choose(kSymbolList, 1);
        dialogs.Then("ColorDialog", [&](DialogDriver& c) {
            c.Choose(kColorList, GetColorIndex(ctx().colors, "27 Deep Green"));
            c.Click(kColorOk);
        });
        d.Click(kSymbolColor);
        d.Type(kSymbolBaseline, "3.5");
        d.Click(kSymbolOk);
    });
    send(cmd::kAddSymbol);
    dialogs.Then("RuleDialog", [](DialogDriver& d) {
        d.Type(kRuleTop, "2");
        d.Type(kRuleBottom, "2 1/8");
        d.Type(kRuleLeft, "0.25");
        d.Type(kRuleRight, "3.85");
        d.Click(kRuleOk);
    });
    send(cmd::kAddRule);
    ASSERT_TRUE(dialogs.unexpected.empty());

    // Drag the line ten pixels to the right, then make it italic in face 0.
    DrawArea& area = *ctx().windows.hWndDrawArea;
    Settle();
    const ElementFrame f = ctx().selection.ButtonRect[0];
    const int x = (f.left + f.right) / 2, y = (f.top + f.bottom) / 2;
    Press(area, x, y);
    Move(area, x + 10, y, Qt::LeftButton);
    Release(area, x + 10, y);
    Settle();
    const float dragged = ctx().sign.lineMargin[0];
    EXPECT_NEAR(dragged, 2.0625f + ctx().ToInches(10), 0.05f);
    send(cmd::kStyleItalic);
    send(cmd::kFirstFont);

    // Background through its dialog; the unit switch changes no stored value.
    dialogs.Then("ColorDialog", [&](DialogDriver& c) {
        c.Choose(kColorList, GetColorIndex(ctx().colors, "08 Fire Red"));
        c.Click(kColorOk);
    });
    send(cmd::kBackground);
    const SignBytes before = SerializeSign(ctx().sign);
    send(cmd::kMetric);
    send(cmd::kInches);
    send(cmd::kMetric);
    EXPECT_EQ(SerializeSign(ctx().sign), before);

    // In millimetres, a double click on the rule edits it.
    Settle();
    dialogs.Then("RuleDialog", [](DialogDriver& d) {
        EXPECT_EQ(d.Text(kRuleTop), "   50.8");
        d.Type(kRuleBottom, "60");
        d.Click(kRuleOk);
    });
    const int ry = ctx().ToPixels(2.05f), rx = ctx().ToPixels(3.0f);
    DoubleClick(area, rx, ry);
    EXPECT_EQ(dialogs.shown.back(), "RuleDialog");
    send(cmd::kExit);

    const Sign& s = ctx().sign;
    EXPECT_EQ(s.numLines, 1);
    EXPECT_EQ(FieldText(s.lineText[0]), "ROOM 101");
    EXPECT_EQ(s.lineSize[0], 0.75f);
    EXPECT_EQ(s.lineMargin[0], dragged);
    EXPECT_EQ(s.lineJustify[0], 2);
    EXPECT_EQ(s.lineWeight[0], 400);
    EXPECT_EQ(s.lineItalic[0], 1);
    EXPECT_EQ(FieldText(s.lineFont[0]), Windows1252FromUtf8(ctx().fonts.GetFont(0)));
    EXPECT_EQ(s.numSymbols, 1);
    EXPECT_EQ(s.symbolCategory[0], 5);
    EXPECT_EQ(s.symbolIndex[0], 1);
    EXPECT_EQ(s.symbolBaseline[0], 3.5f);
    EXPECT_EQ(FieldText(s.symbolColor[0]), "27 Deep Green");
    EXPECT_EQ(s.numRules, 1);
    EXPECT_EQ(s.rules[0].top, static_cast<float>(50.8f / 25.4));
    EXPECT_EQ(s.rules[0].bottom, static_cast<float>(60.0f / 25.4));
    EXPECT_EQ(s.rules[0].left, 0.25f) << "showed as 6.3 and left alone";
    EXPECT_EQ(FieldText(s.background), "08 Fire Red");
    EXPECT_TRUE(dialogs.unexpected.empty());
    EXPECT_TRUE(dialogs.leftOpen.empty());
}

}  // namespace
}  // namespace placardo::test
