// OK in the element dialogs stores only what was edited: the fields show rounded text, and a
// field left as it opened keeps its exact value in either unit.

#include <vector>

#include "resources/command_ids.h"
#include "tests/editor/element_fixture.h"

namespace placardo::test {
namespace {

using namespace dlg;

// Each pass fills the first line, symbol and rule, queues the dialog scripts, sends Edit All to
// run them, then compares the stored floats exactly.
class MeasureFieldsTest : public ElementDialogTest {
protected:
    // The order only has to be the same in both snapshots, as the vectors are compared element by
    // element without tolerance.
    std::vector<float> Measures() {
        const Sign& s = sign();
        const Rule& r = s.rules[0];
        return {s.lineSize[0],   s.lineMargin[0],   s.lineBaseline[0],
                s.symbolSize[0], s.symbolMargin[0], s.symbolBaseline[0],
                r.top,           r.bottom,          r.left,
                r.right};
    }
};

// Values the fields cannot show exactly: 2 1/16 shows "2.062", 0.75 inches "19.0" mm.
constexpr float kAwkward[] = {2.0625f, 0.75f, 1.0f / 3.0f, 7.5f / 25.4f};

TEST_F(MeasureFieldsTest, OkKeepsEveryUneditedMeasureAndStoresAnEditedOne) {
    const struct {
        const char* dialog;
        int ok;
        int edited;  // the field typed into in the second round
    } dialogsUnderTest[] = {
        {"TextDialog", kTextOk, kTextSize},
        {"SymbolDialog", kSymbolOk, kSymbolBaseline},
        {"RuleDialog", kRuleOk, kRuleLeft},
    };
    for (const bool inch : {true, false}) {
        // Justification changes what a margin field means: in the symbol dialog, one inch typed
        // with value 1 is stored as 8.125 - 1. An untouched margin must survive each value.
        for (const int16_t justify : {int16_t{0}, int16_t{1}, int16_t{2}}) {
            SCOPED_TRACE(testing::Message() << (inch ? "inch" : "mm") << " justify " << justify);
            Send(inch ? cmd::kInches : cmd::kMetric);
            Only(1, 1, 1);
            // All ten measures are set anew on each pass, since the second round leaves typed
            // values in three of them.
            sign().lineSize[0] = sign().symbolSize[0] = kAwkward[0];
            sign().lineMargin[0] = sign().symbolMargin[0] = kAwkward[1];
            sign().lineBaseline[0] = sign().symbolBaseline[0] = kAwkward[2];
            sign().lineJustify[0] = sign().symbolJustify[0] = justify;
            sign().rules[0] = {kAwkward[2], kAwkward[0], kAwkward[3], kAwkward[1],
                               0};  // top, bottom, left, right
            const std::vector<float> before = Measures();
            // The script captures u by reference, which holds because u names an element of the
            // array, still alive when Send runs it.
            for (const auto& u : dialogsUnderTest)
                dialogs.Then(u.dialog, [&](DialogDriver& d) { d.Click(u.ok); });
            Send(cmd::kEditAll);
            // Reading 0.75 back from its "19.0" mm would give about 0.748 and fail here.
            EXPECT_EQ(Measures(), before) << "OK moved a measure nobody edited";

            for (const auto& u : dialogsUnderTest)
                dialogs.Then(u.dialog, [&](DialogDriver& d) {
                    d.Type(u.edited, inch ? "1.5" : "38.1");
                    d.Click(u.ok);
                });
            Send(cmd::kEditAll);
            // Divided in double and then narrowed: 38.1f lies just under 38.1, so the result is
            // one float step below 1.5 and comparing with 1.5f would fail.
            const float typed = inch ? 1.5f : static_cast<float>(38.1f / 25.4);
            EXPECT_EQ(sign().lineSize[0], typed);
            EXPECT_EQ(sign().symbolBaseline[0], typed);
            EXPECT_EQ(sign().rules[0].left, typed);
            // Neighbours of the edited fields, in the same dialogs, must still hold their exact
            // values.
            EXPECT_EQ(sign().lineMargin[0], kAwkward[1]);
            EXPECT_EQ(sign().symbolSize[0], kAwkward[0]);
            EXPECT_EQ(sign().rules[0].bottom, kAwkward[0]);
        }
    }
    EXPECT_TRUE(dialogs.unexpected.empty());
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace placardo::test
