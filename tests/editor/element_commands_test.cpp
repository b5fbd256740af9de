// Adding, Edit All, the colour commands and the first choice of a part, through the main
// window's commands with their dialogs answered by control id.

#include "editor/draw_area.h"
#include "editor/main_frame.h"
#include "editor/selection.h"
#include "editor/title_screen.h"
#include "model/text_codec.h"
#include "platform/frame_window.h"
#include "resources/command_ids.h"
#include "tests/editor/element_fixture.h"

namespace placardo::test {
namespace {

using namespace dlg;

using Labels = std::vector<std::string>;

class ElementCommandsTest : public ElementDialogTest {
protected:
    // Reads the menu item itself, so it shows the state the last command left.
    bool EditAllEnabled() { return !ctx().windows.ghMenu->Find(cmd::kEditAll)->grayed; }
};

TEST_F(ElementCommandsTest, AddingBeyondEachLimitSaysSoAndOpensNothing) {
    struct Case {
        int command;
        int16_t Sign::*count;
        int16_t limit;
        const char* message;
    } cases[] = {
        {cmd::kAddText, &Sign::numLines, 30, "Could not create more than 30 TEXT"},
        {cmd::kAddSymbol, &Sign::numSymbols, 10, "Could not create more than 10 SYMBOLS"},
        {cmd::kAddRule, &Sign::numRules, 5, "Could not create more than 5 RULES"},
    };
    for (const Case& c : cases) {
        // Only the count is raised; the command is expected to refuse on the count alone, before
        // it touches an element.
        sign().*c.count = c.limit;
        // The whole record is compared as bytes, so a refused command that changed even one field
        // would show.
        const SignBytes before = SerializeSign(sign());
        Send(c.command);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, c.message);
        EXPECT_EQ(boxes.shown[0].caption, "Error");
        EXPECT_EQ(boxes.owners.back(), ctx().windows.frame) << "the box opens over the main window";
        // Emptied for each case, or the check for exactly one box would fail from the second case
        // on.
        boxes.shown.clear();
        EXPECT_EQ(SerializeSign(sign()), before);
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ElementCommandsTest, AddTakesTheNextIndexAndKeepsItOnlyWhenConfirmed) {
    struct Case {
        int command;
        const char* dialog;
        int ok;
        int cancel;
        int16_t Sign::*count;
    } cases[] = {
        {cmd::kAddText, "TextDialog", kTextOk, kTextCancel, &Sign::numLines},
        {cmd::kAddSymbol, "SymbolDialog", kSymbolOk, kSymbolCancel, &Sign::numSymbols},
        {cmd::kAddRule, "RuleDialog", kRuleOk, kRuleCancel, &Sign::numRules},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        // Cancel comes first, while the count is 0: it must give back the index it took. The same
        // command confirmed then raises the count to 1, which shows that the cancelled try left
        // nothing behind.
        dialogs.Then(c.dialog, [&](DialogDriver& d) { d.Click(c.cancel); });
        Send(c.command);
        EXPECT_EQ(sign().*c.count, 0);
        dialogs.Then(c.dialog, [&](DialogDriver& d) { d.Click(c.ok); });
        Send(c.command);
        EXPECT_EQ(sign().*c.count, 1);
        EXPECT_TRUE(EditAllEnabled());
        EXPECT_TRUE(ctx().windows.hWndDrawArea->HasPendingPaint());
    }
    EXPECT_TRUE(dialogs.unexpected.empty());
    // The rule case runs last, so its rule 0 holds the selection and no text button does.
    EXPECT_EQ(GetCurRule(ctx()), 0) << "the rule added last is the one selected";
    EXPECT_EQ(GetCurButton(ctx()), -1);
}

TEST_F(ElementCommandsTest, EditAllRunsLinesThenSymbolsThenRulesAndACancelSkipsOnlyItsElement) {
    // Two lines, one symbol and one rule make four dialogs. The scripts are queued in the order
    // they must open, and the first text dialog is the one cancelled.
    Only(2, 1, 1);
    dialogs.Then("TextDialog", [](DialogDriver& d) { d.Click(kTextCancel); });
    dialogs.Then("TextDialog", [](DialogDriver& d) {
        d.Type(kTextText, "second");
        d.Click(kTextOk);
    });
    dialogs.Then("SymbolDialog", [](DialogDriver& d) { d.Click(kSymbolOk); });
    dialogs.Then("RuleDialog", [](DialogDriver& d) {
        d.Type(kRuleTop, "0.25");
        d.Click(kRuleOk);
    });
    Send(cmd::kEditAll);
    EXPECT_EQ(dialogs.shown, (Labels{"TextDialog", "TextDialog", "SymbolDialog", "RuleDialog"}));
    EXPECT_TRUE(dialogs.unexpected.empty());
    // Index 1 is the second line: its text is stored although the dialog before it was cancelled.
    EXPECT_EQ(FieldText(sign().lineText[1]), "second");
    EXPECT_EQ(sign().rules[0].top, 0.25f);
}

TEST_F(ElementCommandsTest, ForegroundRunsOneColourDialogPerSelectedKindLineFirst) {
    Only(1, 0, 1);
    CopyText(sign().lineColor[0], "08 Fire Red");
    CopyText(sign().ruleColor[0], "27 Deep Green");
    // A line and a rule are selected together here, with no symbol in the sign, so the command has
    // two kinds to go through.
    ctx().shell.curEditLine = 0;
    CreateTextButtons(ctx());
    sign().rules[0].selected = 1;
    std::vector<std::string> openedOn;
    // Each script notes the colour its dialog opens on before changing anything. That tells which
    // element the dialog is for: Fire Red belongs to the line, Deep Green to the rule.
    dialogs.Then("ColorDialog", [&](DialogDriver& d) {
        openedOn.push_back(d.Text(kColorList));
        d.Choose(kColorList, GetColorIndex(ctx().colors, "01 White"));
        d.Click(kColorOk);
    });
    dialogs.Then("ColorDialog", [&](DialogDriver& d) {
        openedOn.push_back(d.Text(kColorList));
        d.Click(kColorCancel);
    });
    Send(cmd::kForeground);
    EXPECT_EQ(openedOn, (Labels{"08 Fire Red", "27 Deep Green"}));
    EXPECT_EQ(FieldText(sign().lineColor[0]), "01 White");
    EXPECT_EQ(FieldText(sign().ruleColor[0]), "27 Deep Green");
    EXPECT_TRUE(dialogs.unexpected.empty());
}

TEST_F(ElementCommandsTest, CancellingTheFirstInsertSizeLeavesTheEmptyWindowWithItsMenu) {
    // SetUp has already gone past the title screen. Start constructs the new editor before it
    // assigns the pointer, so without this reset two editors would exist for a moment.
    editor.reset();
    ASSERT_NO_FATAL_FAILURE(Start());
    dialogs.Then("TextPartDialog", [](DialogDriver& d) {
        EXPECT_EQ(d.Count(kPartList), 13);
        EXPECT_EQ(d.Text(kPartList), "PLS158     (1.5\" x 8\")");
        EXPECT_EQ(d.Focused(), kPartOk);
        d.Click(kPartCancel);
    });
    Press(*ctx().windows.hWndFirstScreen, 10, 10);
    Settle();
    // SetUp cleared the list, so a single entry means that the cancelled dialog was not offered
    // again.
    EXPECT_EQ(dialogs.shown, Labels{"TextPartDialog"});
    EXPECT_EQ(ctx().windows.hWndDrawArea, nullptr);
    EXPECT_EQ(editor->frame().AttachedMenu(), ctx().windows.ghMenu.get());
    // A part picked from the menu still works after the cancel, so the empty window is not a dead
    // end.
    Send(cmd::kFirstPart + 2);
    EXPECT_EQ(sign().part, 2);
    EXPECT_TRUE(ctx().shell.isShowControl) << "with the gallery of that part";
}

TEST_F(ElementCommandsTest, InsertSizeDialogListsThePartsInTheStoredUnit) {
    editor.reset();
    // With IsInch=0 the same part reads in whole millimetres: 1.5 x 25.4 = 38.1 gives 38, and 8 x
    // 25.4 = 203.2 gives 203.
    ASSERT_NO_FATAL_FAILURE(Start("[View]\nIsInch=0\n"));
    dialogs.Then("TextPartDialog", [](DialogDriver& d) {
        EXPECT_EQ(d.ItemText(kPartList, 0), "PLS158     (38mm x 203mm)");
        // Index 12 is the last of the 13 parts. Return is pressed instead of clicking OK, so the
        // default button is tried as well.
        d.Choose(kPartList, 12);
        d.Key(Qt::Key_Return);
    });
    Press(*ctx().windows.hWndFirstScreen, 10, 10);
    Settle();
    EXPECT_EQ(ctx().shell.partSelect, 12);
    EXPECT_EQ(sign().part, 12);
}

}  // namespace
}  // namespace placardo::test
