// The rule dialog through Add Rule and Edit All: the reading order of its four fields with
// their messages, inches and millimetres, Cancel, and the colour sample.

#include <QImage>
#include <QWidget>

#include "model/sign_record.h"
#include "model/text_codec.h"
#include "resources/command_ids.h"
#include "tests/editor/element_fixture.h"

namespace placardo::test {
namespace {

using namespace dlg;

// Adds only a suite name to the shared fixture. Each test prepares rule 0, queues a script for the
// dialog, and sends Edit All to run it before checking the sign.
class RuleDialogTest : public ElementDialogTest {};

TEST_F(RuleDialogTest, ReadsTopRightLeftBottomAndRefusesTheFirstBadOne) {
    // Bad fields after the expected one prove the order: in the second case left and bottom are
    // bad too, yet right is reported, so right is read before left.
    struct Case {
        const char* top;
        const char* left;
        const char* right;
        const char* bottom;
        const char* message;
        int focused;
    } cases[] = {
        {"x", "x", "x", "x", "Illegal top entered", kRuleTop},
        {"0.5", "x", "1.5.2", "x", "Illegal right entered", kRuleRight},
        {"0.5", "x", "2", "x", "Illegal left entered", kRuleLeft},
        {"0.5", "0.5", "2", "1/2/3", "Illegal bottom entered", kRuleBottom},
    };
    Only(0, 0, 1);
    const SignBytes before = SerializeSign(sign());
    for (const Case& c : cases) {
        dialogs.Then("RuleDialog", [&](DialogDriver& d) {
            d.Type(kRuleTop, c.top);
            d.Type(kRuleLeft, c.left);
            d.Type(kRuleRight, c.right);
            d.Type(kRuleBottom, c.bottom);
            d.Click(kRuleOk);
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.Focused(), c.focused) << c.message;
            // A refusal leaves the dialog open, so the script has to close it itself.
            d.Click(kRuleCancel);
        });
        Send(cmd::kEditAll);
        // Exactly one message per pass: reading stops at the first bad field, and nothing from an
        // earlier case may linger.
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(SerializeSign(sign()), before) << "not even a valid top is stored";
    }
}

TEST_F(RuleDialogTest, StoresTheEdgesAsTypedInInchesOrMillimetres) {
    for (const bool inch : {true, false}) {
        Send(inch ? cmd::kInches : cmd::kMetric);
        Only(0, 0, 1);
        // In metric the top shows 1 x 25.4 = 25.4 and the right 3 x 25.4 = 76.2, padded with
        // blanks to seven characters.
        sign().rules[0] = {1.0f, 1.25f, 1.0f, 3.0f, 0};
        dialogs.Then("RuleDialog", [&](DialogDriver& d) {
            EXPECT_EQ(d.Text(kRuleTop), inch ? "1.000" : "   25.4");
            EXPECT_EQ(d.Text(kRuleRight), inch ? "3.000" : "   76.2");
            // The same strings are typed in both units, so "1/2" means half an inch or half a
            // millimetre, the latter stored as about 0.0197.
            d.Type(kRuleTop, "0.5");
            d.Type(kRuleLeft, "1/2");
            d.Type(kRuleRight, "2");
            // Below the top: stored as entered.
            d.Type(kRuleBottom, "1/4");
            d.Key(Qt::Key_Return);
        });
        Send(cmd::kEditAll);
        const Rule& r = sign().rules[0];
        // Divides in double before narrowing to float, because the comparisons below are exact.
        const auto stored = [inch](float v) { return inch ? v : static_cast<float>(v / 25.4); };
        EXPECT_EQ(r.top, stored(0.5f));
        EXPECT_EQ(r.left, stored(0.5f));
        EXPECT_EQ(r.right, stored(2.0f));
        EXPECT_EQ(r.bottom, stored(0.25f));
    }
}

TEST_F(RuleDialogTest, CancelKeepsTheRuleAndTheSampleShowsItsColour) {
    Only(0, 0, 1);
    CopyText(sign().ruleColor[0], "27 Deep Green");
    const SignBytes before = SerializeSign(sign());
    dialogs.Then("RuleDialog", [](DialogDriver& d) {
        const QImage sample = d.dialog().Item(kRuleSample)->grab().toImage();
        EXPECT_EQ(sample.pixelColor(0, 0), QColor(0, 0, 0)) << "framed in black";
        EXPECT_EQ(sample.pixelColor(88, 17), QColor(0, 0, 0));
        // Midway between the two corner pixels, so well inside the frame.
        EXPECT_EQ(sample.pixelColor(44, 9), QColor(15, 130, 33));
        // "3" is a valid number in each field, so only the Escape keeps these edits out of the
        // rule.
        for (int id : {kRuleTop, kRuleLeft, kRuleRight, kRuleBottom}) d.Type(id, "3");
        d.Key(Qt::Key_Escape);
    });
    Send(cmd::kEditAll);
    EXPECT_EQ(SerializeSign(sign()), before);
}

}  // namespace
}  // namespace placardo::test
