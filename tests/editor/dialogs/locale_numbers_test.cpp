// Numbers in the element dialogs as the desktop's locale writes them: every field shows its
// measure with the locale's decimal separator and reads that separator or the point back, while
// the record saved holds the same value whatever the locale.

#include <functional>
#include <string>
#include <vector>

#include "model/sign_record.h"
#include "resources/command_ids.h"
#include "tests/editor/batch_editor_fixture.h"
#include "tests/editor/element_fixture.h"
#include "tests/file_bytes.h"
#include "tests/locales.h"

namespace placardo::test {
namespace {

using namespace dlg;

struct Field {
    const char* dialog;
    int ok;
    int cancel;
    int id;
    const char* refusal;
    std::function<float&(Sign&)> value;
};

const std::vector<Field>& Fields() {
    static const std::vector<Field> fields = {
        {"TextDialog", kTextOk, kTextCancel, kTextSize, "Illegal size",
         [](Sign& s) -> float& { return s.lineSize[0]; }},
        {"TextDialog", kTextOk, kTextCancel, kTextMargin, "Illegal margin",
         [](Sign& s) -> float& { return s.lineMargin[0]; }},
        {"TextDialog", kTextOk, kTextCancel, kTextBaseline, "Illegal baseline",
         [](Sign& s) -> float& { return s.lineBaseline[0]; }},
        {"SymbolDialog", kSymbolOk, kSymbolCancel, kSymbolSize, "Illegal size entered",
         [](Sign& s) -> float& { return s.symbolSize[0]; }},
        {"SymbolDialog", kSymbolOk, kSymbolCancel, kSymbolMargin, "Illegal margin entered",
         [](Sign& s) -> float& { return s.symbolMargin[0]; }},
        {"SymbolDialog", kSymbolOk, kSymbolCancel, kSymbolBaseline, "Illegal baseline entered",
         [](Sign& s) -> float& { return s.symbolBaseline[0]; }},
        {"RuleDialog", kRuleOk, kRuleCancel, kRuleTop, "Illegal top entered",
         [](Sign& s) -> float& { return s.rules[0].top; }},
        {"RuleDialog", kRuleOk, kRuleCancel, kRuleRight, "Illegal right entered",
         [](Sign& s) -> float& { return s.rules[0].right; }},
        {"RuleDialog", kRuleOk, kRuleCancel, kRuleLeft, "Illegal left entered",
         [](Sign& s) -> float& { return s.rules[0].left; }},
        {"RuleDialog", kRuleOk, kRuleCancel, kRuleBottom, "Illegal bottom entered",
         [](Sign& s) -> float& { return s.rules[0].bottom; }},
    };
    return fields;
}

class LocaleNumbersTest : public ElementDialogTest {
protected:
    // One text line, symbol and rule, each measure an inch, left-justified.
    void Reset() {
        Only(1, 1, 1);
        for (const Field& f : Fields()) f.value(sign()) = 1.0f;
        sign().lineJustify[0] = sign().symbolJustify[0] = 0;
    }

    // Edit All with the i-th field given typed(i); the dialogs are cancelled if OK refuses.
    void TypeEveryField(const std::function<std::string(std::size_t)>& typed) {
        for (const char* dialog : {"TextDialog", "SymbolDialog", "RuleDialog"})
            dialogs.Then(dialog, [&, dialog](DialogDriver& d) {
                const Field* last = nullptr;
                for (std::size_t i = 0; i < Fields().size(); ++i)
                    if (const Field& f = Fields()[i]; f.dialog == std::string(dialog)) {
                        d.Type(f.id, typed(i));
                        last = &f;
                    }
                d.Click(last->ok);
                if (d.IsOpen()) d.Click(last->cancel);
            });
        Send(cmd::kEditAll);
    }
};

// Field i takes 0.5 + i/4 of the unit: every field a value of its own.
float Typed(std::size_t i) { return 0.5f + static_cast<float>(i) / 4.0f; }
std::string TypedText(std::size_t i, char separator) {
    std::string text = std::to_string(Typed(i)).substr(0, 4);
    text[1] = separator;
    return text;
}

TEST_F(LocaleNumbersTest, EveryFieldShowsTheLocalesFormAndReadsItsCommaAndThePoint) {
    for (const Language& l : kLanguages) {
        const DefaultLocale locale(l);
        for (const bool inch : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << QLocale().name().toStdString() << ' ' << (inch ? "inch" : "mm"));
            Send(inch ? cmd::kInches : cmd::kMetric);
            Reset();
            const std::string inchShown = In(l, inch ? "1.000" : "   25.4");
            for (const char* dialog : {"TextDialog", "SymbolDialog", "RuleDialog"})
                dialogs.Then(dialog, [&, dialog](DialogDriver& d) {
                    const Field* first = nullptr;
                    for (const Field& f : Fields()) {
                        if (f.dialog != std::string(dialog)) continue;
                        EXPECT_EQ(d.Text(f.id), inchShown);
                        if (!first) first = &f;
                    }
                    // The text and symbol dialogs' first field is the size list.
                    if (dialog != std::string("RuleDialog")) {
                        EXPECT_EQ(d.ItemText(first->id, 0), In(l, inch ? "0.250" : "    6.3"));
                    }
                    d.Click(first->cancel);
                });
            Send(cmd::kEditAll);

            const auto stored = [inch](float v) { return inch ? v : static_cast<float>(v / 25.4); };
            // A comma, refused where the locale does not write it, as ever.
            TypeEveryField([](std::size_t i) { return TypedText(i, ','); });
            for (std::size_t i = 0; i < Fields().size(); ++i)
                EXPECT_EQ(Fields()[i].value(sign()), l.separator == ',' ? stored(Typed(i)) : 1.0f)
                    << Fields()[i].refusal;
            const std::vector<std::string> refusals = {"Illegal size", "Illegal size entered",
                                                       "Illegal top entered"};
            EXPECT_EQ(Messages(), l.separator == ',' ? std::vector<std::string>{} : refusals);

            Reset();
            TypeEveryField([](std::size_t i) { return TypedText(i, '.'); });
            for (std::size_t i = 0; i < Fields().size(); ++i)
                EXPECT_EQ(Fields()[i].value(sign()), stored(Typed(i))) << Fields()[i].refusal;
            EXPECT_TRUE(Messages().empty());
        }
    }
    EXPECT_TRUE(dialogs.unexpected.empty());
}

// What the locale does not change either: a field left empty is 0 and one that holds no number
// is refused, and a German "2,5" is saved as the very record an English "2.5" is.
TEST_F(LocaleNumbersTest, BadEntriesAreRefusedAsEverAndTheRecordSavedIsTheSame) {
    ctx().batch.directory = dir.path().toStdString();
    std::vector<std::string> saved;
    for (const Language& l : {kLanguages[1], kLanguages[0]}) {
        const DefaultLocale locale(l);
        Only(0, 0, 1);
        sign().rules[0] = {1.0f, 2.0f, 1.0f, 3.0f, 0};
        dialogs.Then("RuleDialog", [&](DialogDriver& d) {
            d.Type(kRuleTop, "");
            for (const char* refused : {"1,5.0", "x"}) {
                d.Type(kRuleLeft, refused);
                d.Click(kRuleOk);
                EXPECT_TRUE(d.IsOpen()) << refused;
            }
            d.Type(kRuleLeft, In(l, "2.5"));
            d.Click(kRuleOk);
        });
        Send(cmd::kEditAll);
        EXPECT_EQ(Messages(),
                  (std::vector<std::string>{"Illegal left entered", "Illegal left entered"}));
        EXPECT_EQ(sign().rules[0].top, 0.0f);
        EXPECT_EQ(sign().rules[0].left, 2.5f);
        const std::string name = QLocale().name().toStdString();
        dialogs.Then("#38", Name(name));
        Send(cmd::kSave);
        saved.push_back(Slurp(dir.filePath(QString::fromStdString(name + ".tpl")).toStdString()));
    }
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].size(), kSignRecordSize);
    EXPECT_EQ(saved[0], saved[1]);
    EXPECT_TRUE(dialogs.unexpected.empty());
}

}  // namespace
}  // namespace placardo::test
