// The text dialog through Add Text and Edit All: what it shows in either unit, what OK stores
// and in which order it refuses fields, the right-edge margin, and the colour C&olor writes.

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPalette>

#include "model/line_text.h"
#include "model/palette.h"
#include "model/sign_record.h"
#include "model/text_codec.h"
#include "platform/qt_color.h"
#include "resources/command_ids.h"
#include "tests/editor/element_fixture.h"

namespace placardo::test {
namespace {

using namespace dlg;

// These tests drive the text dialog from both ends. Each one writes a sign record, queues a
// handler with dialogs.Then for every dialog it expects, and then sends a command that opens them.
// The handlers run during Send, in the order queued, so they have to be in place before it; what
// they type and click is checked in the record once Send returns. Dialog names gather in
// dialogs.shown and message boxes in boxes.shown until a test clears them, so loops that count or
// compare them clear them on each pass.
class TextDialogTest : public ElementDialogTest {};

// Each row pairs a record with what the fields show. The size list has 8 entries with 0.75 at
// index 2; 0.6 is not among them, so it is inserted there and the count becomes 9. A
// right-justified margin is shown as 8.125 - 7.625 = 0.500. Millimetres have one decimal, padded
// to seven characters.
TEST_F(TextDialogTest, OpensOnTheLineInEitherUnit) {
    struct Case {
        bool inch;
        float size;
        float margin;
        int16_t justify;
        const char* sizeText;
        int sizeIndex;
        int sizeCount;
        const char* marginText;
        int checked;
    } cases[] = {
        {true, 0.5f, 0.5f, 0, "0.500", 1, 8, "0.500", kTextLeft},
        {true, 0.6f, 1.25f, 2, "0.600", 2, 9, "1.250", kTextCenter},
        // Right-justified: the distance of the alignment point from the right edge.
        {true, 0.75f, 7.625f, 1, "0.750", 2, 8, "0.500", kTextRight},
        {false, 0.25f, 0.5f, 0, "    6.3", 0, 8, "   12.7", kTextLeft},
        // 0.75 x 25.4 is a little less than 19.05.
        {false, 0.75f, 0.5f, 0, "   19.0", 2, 8, "   12.7", kTextLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sizeText);
        // The unit outlasts a dialog, so each row sets its own instead of inheriting that of the
        // row before.
        Send(c.inch ? cmd::kInches : cmd::kMetric);
        Only(1, 0, 0);
        sign().lineSize[0] = c.size;
        sign().lineMargin[0] = c.margin;
        sign().lineJustify[0] = c.justify;
        // Weight 400 with italic on is style 2, Italic; the heavier weight 900 with italic on is
        // style 3.
        sign().lineWeight[0] = 400;
        sign().lineItalic[0] = 1;
        CopyText(sign().lineText[0], "Fire Exit");
        // The face comes from the list of this machine, so no particular font has to be installed
        // beyond there being two. The record holds its name in Windows-1252 while the dialog shows
        // UTF-8, hence the conversion on the way in.
        const std::string face(ctx().fonts.Faces().at(1));
        CopyText(sign().lineFont[0], Windows1252FromUtf8(face));
        dialogs.Then("TextDialog", [&](DialogDriver& d) {
            EXPECT_EQ(d.Text(kTextSize), c.sizeText);
            EXPECT_EQ(d.Selection(kTextSize), c.sizeIndex);
            EXPECT_EQ(d.Count(kTextSize), c.sizeCount);
            EXPECT_EQ(d.Text(kTextMargin), c.marginText);
            EXPECT_EQ(d.Text(kTextBaseline), c.inch ? "1.000" : "   25.4");
            EXPECT_TRUE(d.Checked(c.checked));
            EXPECT_EQ(d.Text(kTextText), "Fire Exit");
            EXPECT_EQ(d.ItemText(kTextStyle, 3), "Bold Italic");
            EXPECT_EQ(d.Selection(kTextStyle), 2) << "Italic";
            EXPECT_EQ(d.Text(kTextFont), face);
            EXPECT_EQ(d.Focused(), kTextText);
            d.Click(kTextCancel);
        });
        Send(cmd::kEditAll);
        EXPECT_EQ(dialogs.shown.back(), "TextDialog");
    }
    EXPECT_TRUE(dialogs.unexpected.empty());
}

// Inches first: "1 1/2" is read as 1.5, "3/4" as 0.75, and the leading blanks of "  2" are
// skipped. Style 3 becomes weight 900 with italic 1, and Center becomes justify 2.
TEST_F(TextDialogTest, OkStoresTheFieldsInInches) {
    Only(1, 0, 0);
    CopyText(sign().lineFont[0], "No Such Face");
    dialogs.Then("TextDialog", [](DialogDriver& d) {
        EXPECT_EQ(d.Selection(kTextFont), -1) << "a face missing from the list is not selected";
        d.Type(kTextSize, "1 1/2");
        d.Type(kTextMargin, "3/4");
        d.Type(kTextBaseline, "  2");
        d.Choose(kTextStyle, 3);
        d.Click(kTextCenter);
        // The two UTF-8 bytes of the accented letter become the single byte E9 before the cut.
        // Cutting the UTF-8 at 49 bytes would lose one more letter and end in "hol".
        d.Type(kTextText, "Fire Exit \xC3\xA9 and a text longer than the field holds, cut at 49");
        d.Click(kTextOk);
    });
    Send(cmd::kEditAll);
    EXPECT_EQ(sign().lineSize[0], 1.5f);
    EXPECT_EQ(sign().lineMargin[0], 0.75f);
    EXPECT_EQ(sign().lineBaseline[0], 2.0f);
    EXPECT_EQ(sign().lineWeight[0], 900);
    EXPECT_EQ(sign().lineItalic[0], 1);
    EXPECT_EQ(sign().lineJustify[0], 2);
    // With no face selected in the list, OK leaves the stored name alone, so a sign made with a
    // font this machine lacks does not lose it.
    EXPECT_EQ(FieldText(sign().lineFont[0]), "No Such Face") << "kept";
    EXPECT_EQ(FieldText(sign().lineText[0]),
              std::string_view("Fire Exit \xE9 and a text longer than the field hold"))
        << "49 characters, in Windows-1252";

    // Millimetres: 6.3 and 19.0 confirmed unchanged keep the exact inches.
    Send(cmd::kMetric);
    // 0.25 in is 6.35 mm and shows as 6.3; reading that back would give 6.3 / 25.4 = 0.248 in. The
    // margin of 0.75 left by the first half would likewise drift to 0.748. A field confirmed as
    // shown must therefore keep its stored value.
    sign().lineSize[0] = 0.25f;
    dialogs.Then("TextDialog", [](DialogDriver& d) {
        d.Choose(kTextFont, 0);
        // Return confirms the dialog just as a click on OK does.
        d.Key(Qt::Key_Return);
    });
    Send(cmd::kEditAll);
    EXPECT_EQ(sign().lineSize[0], 0.25f) << "showed as 6.3";
    EXPECT_EQ(sign().lineMargin[0], 0.75f) << "showed as 19.0";
    EXPECT_EQ(FieldText(sign().lineFont[0]), Windows1252FromUtf8(ctx().fonts.GetFont(0)));
}

// Fields are checked in the order size, margin, baseline. The fields after the one refused are bad
// as well, so a different order would bring up a different message. "2 " fails on its trailing
// blank, although leading blanks are accepted; "1.5.2" has two points and "1/2/3" two slashes.
TEST_F(TextDialogTest, RefusesTheFirstBadFieldInOrderAndStoresNothing) {
    struct Case {
        const char* size;
        const char* margin;
        const char* baseline;
        const char* message;
        int focused;
    } cases[] = {
        {"2 ", "1.5.2", "x", "Illegal size", kTextSize},
        {"3/4", "1.5.2", "x", "Illegal margin", kTextMargin},
        {"3/4", "1", "1/2/3", "Illegal baseline", kTextBaseline},
    };
    Only(1, 0, 0);
    // The whole record is compared, not just the three fields. The text "changed" is valid in
    // every row, so storing field by field as each one passes would show up here.
    const SignBytes before = SerializeSign(sign());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        dialogs.Then("TextDialog", [&](DialogDriver& d) {
            d.Type(kTextSize, c.size);
            d.Type(kTextMargin, c.margin);
            d.Type(kTextBaseline, c.baseline);
            d.Type(kTextText, "changed");
            d.Click(kTextOk);
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.Focused(), c.focused);
            EXPECT_EQ(d.Text(kTextMargin), c.margin) << "the fields stay as typed";
            EXPECT_EQ(SerializeSign(sign()), before);
            d.Click(kTextCancel);
        });
        Send(cmd::kEditAll);
        // The count is asserted before the box is read, since indexing an empty vector is
        // undefined; exactly one box also shows that checking stops at the first bad field.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, c.message);
        EXPECT_EQ(boxes.shown[0].caption, "Error");
        EXPECT_EQ(boxes.shown[0].icon, BoxIcon::Stop);
        boxes.shown.clear();
    }
    EXPECT_EQ(SerializeSign(sign()), before);
}

// The right edge lies at 8.125 in, and the record keeps the edge minus what is typed: 1 gives
// 7.125 and 0.500 gives 7.625. An empty field counts as 0 and gives the edge itself.
TEST_F(TextDialogTest, RightJustifiedMarginIsEnteredFromTheRightEdge) {
    struct Case {
        const char* typed;
        float stored;
    } cases[] = {{"1", 7.125f}, {"", 8.125f}, {"0.500", 7.625f}};
    for (const Case& c : cases) {
        Only(1, 0, 0);
        sign().lineJustify[0] = 1;
        // Set again for each row, because the row before has stored its own margin.
        sign().lineMargin[0] = 7.625f;
        dialogs.Then("TextDialog", [&](DialogDriver& d) {
            d.Type(kTextMargin, c.typed);
            d.Click(kTextOk);
        });
        Send(cmd::kEditAll);
        EXPECT_EQ(sign().lineMargin[0], c.stored) << c.typed;
    }
    // Switching to Left stores the typed value as it stands.
    dialogs.Then("TextDialog", [](DialogDriver& d) {
        // This relies on the last row having left 7.625 with right justification, which the dialog
        // shows as 0.500. After the switch to Left that 0.5 is stored directly, not as 8.125 -
        // 0.5.
        d.Click(kTextLeft);
        d.Click(kTextOk);
    });
    Send(cmd::kEditAll);
    EXPECT_EQ(sign().lineJustify[0], 0);
    EXPECT_EQ(sign().lineMargin[0], 0.5f);
}

TEST_F(TextDialogTest, TheFontANewLineGetsIsInTheFontBox) {
    Only(1, 0, 0);
    // Asserted first, because the rest compares with the literal name: the current font has to be
    // in the list, or the box would open with nothing selected.
    ASSERT_EQ(ctx().fonts.curFont, "Arial");
    CopyText(sign().lineFont[0], ctx().fonts.curFont);
    dialogs.Then("TextDialog", [](DialogDriver& d) {
        EXPECT_EQ(d.Text(kTextFont), "Arial");
        d.Click(kTextOk);
    });
    Send(cmd::kEditAll);
    EXPECT_EQ(FieldText(sign().lineFont[0]), "Arial");
}

// After the fonts the list offers the codes a line can be drawn as; OK refuses a text the code
// cannot hold, or a size too small to scan, with the reason, and stores nothing.
TEST_F(TextDialogTest, CodesFollowTheFontsAndTextsTheyCannotHoldAreRefused) {
    Only(1, 0, 0);
    // The codes follow the last face, so this count is the index of the first code and each row's
    // code is an offset from it.
    const int fonts = static_cast<int>(ctx().fonts.Faces().size());
    const SignBytes before = SerializeSign(sign());
    const struct {
        // Each row breaks one rule only. "40063A" has a letter, at a generous size of 2. "Room
        // 101" fits a QR Code but not at 1/4 in: 21 x 2 = 42 pixels, and 42 / 54 = 0.78 in.
        int code;
        const char* text;
        const char* size;
        std::string message;
    } refused[] = {
        {3, "40063A", "2", "This line cannot be drawn as EAN-13: EAN-13 takes digits only."},
        {0, "Room 101", "1/4",
         // 21 modules of two pixels at the part's 54 pixels an inch.
         "This line cannot be drawn as QR Code: this QR Code needs a size of at least 0.78 in "
         "to scan."},
    };
    for (const auto& r : refused) {
        dialogs.Then("TextDialog", [&](DialogDriver& d) {
            ASSERT_EQ(d.Count(kTextFont), fonts + 4);
            EXPECT_EQ(d.ItemText(kTextFont, fonts), "QR Code");
            EXPECT_EQ(d.ItemText(kTextFont, fonts + 1), "Data Matrix");
            EXPECT_EQ(d.ItemText(kTextFont, fonts + 2), "Code 128");
            EXPECT_EQ(d.ItemText(kTextFont, fonts + 3), "EAN-13");
            d.Choose(kTextFont, fonts + r.code);
            d.Type(kTextText, r.text);
            d.Type(kTextSize, r.size);
            d.Click(kTextOk);
            EXPECT_TRUE(d.IsOpen());
            // The focus goes to the text even when the size is what is too small.
            EXPECT_EQ(d.Focused(), kTextText);
            EXPECT_EQ(SerializeSign(sign()), before);
            d.Click(kTextCancel);
        });
        Send(cmd::kEditAll);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, r.message);
        boxes.shown.clear();
    }

    dialogs.Then("TextDialog", [&](DialogDriver& d) {
        d.Choose(kTextFont, fonts + 3);
        // Thirteen digits, the last being the check digit: the first twelve weigh 20 + 3 x 23 =
        // 89, and 1 brings that to 90.
        d.Type(kTextText, "4006381333931");
        d.Type(kTextSize, "2");
        d.Click(kTextOk);
    });
    Send(cmd::kEditAll);
    EXPECT_TRUE(boxes.shown.empty());
    // A code is stored by its name in the font field, which is how the dialog finds it again when
    // it is reopened.
    EXPECT_EQ(FieldText(sign().lineFont[0]), "EAN-13");
    EXPECT_EQ(FieldText(sign().lineText[0]), "4006381333931");
    dialogs.Then("TextDialog", [&](DialogDriver& d) {
        EXPECT_EQ(d.Selection(kTextFont), fonts + 3) << "the code is shown chosen";
        d.Click(kTextCancel);
    });
    Send(cmd::kEditAll);
}

TEST_F(TextDialogTest, ColorWritesAtOnceAndCancelRestoresTheColourBeforeIt) {
    const int fireRed = GetColorIndex(ctx().colors, "08 Fire Red");
    // Both ways out start from black, so the pass that cancels and the pass that confirms differ
    // only in the final click.
    for (const bool confirm : {false, true}) {
        Only(1, 0, 0);
        CopyText(sign().lineColor[0], "02 Black");
        dialogs.Then("TextDialog", [&](DialogDriver& d) {
            // The handler for the inner dialog is queued from within the outer one, before the
            // click that opens it.
            dialogs.Then("ColorDialog", [&](DialogDriver& c) {
                c.Choose(kColorList, fireRed);
                c.Click(kColorOk);
            });
            d.Click(kTextColor);
            EXPECT_EQ(FieldText(sign().lineColor[0]), "08 Fire Red") << "written at once";
            const QPalette look = d.dialog().Item(kTextText)->palette();
            EXPECT_EQ(look.color(QPalette::Text), QColor(215, 62, 31))
                << "the field in the line's colours";
            d.Click(confirm ? kTextOk : kTextCancel);
        });
        Send(cmd::kEditAll);
        EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"TextDialog", "ColorDialog"}));
        dialogs.shown.clear();
        EXPECT_EQ(FieldText(sign().lineColor[0]), confirm ? "08 Fire Red" : "02 Black");
    }
}

// The text stands on the sign's background, in the line's colour; the rest of the field is white.
TEST_F(TextDialogTest, TheTextIsOnTheSignsBackgroundAndTheRestOfTheFieldWhite) {
    Only(1, 0, 0);
    CopyText(sign().background, "11 Cobalt Blue");
    CopyText(sign().lineColor[0], "01 White");
    CopyText(sign().lineText[0], "Exit");
    const QRgb cobalt = QtColor(ColorOfName(ctx().colors, "11 Cobalt Blue")).rgb() & 0xFFFFFF;
    dialogs.Then("TextDialog", [&](DialogDriver& d) {
        // An empty selection after the fourth character, the end of "Exit", keeps the selection
        // highlight from covering the background being measured.
        d.dialog().SelectEditText(kTextText, 4, 4);
        const QImage picture = d.Picture();
        const QWidget* field = d.dialog().Item(kTextText);
        const QRect box(field->mapTo(&d.dialog(), QPoint(0, 0)), field->size());
        // Counts pixels of exactly one colour in a range of columns measured from the field's left
        // side. Four rows at the top and about as many at the bottom are skipped, to stay off the
        // border.
        const auto count = [&](int from, int to, QRgb rgb) {
            int n = 0;
            for (int y = box.top() + 4; y < box.bottom() - 4; ++y)
                for (int x = box.left() + from; x < box.left() + to; ++x)
                    n += (picture.pixel(x, y) & 0xFFFFFF) == rgb;
            return n;
        };
        const int text = QFontMetrics(field->font()).horizontalAdvance("Exit");
        // Cobalt is looked for across the width of the word. The white part is measured from 8
        // pixels after its end, so the exact place where the background stops does not matter.
        EXPECT_GT(count(4, 4 + text, cobalt), 0) << "behind the text";
        EXPECT_EQ(count(text + 12, box.width() - 4, cobalt), 0) << "beyond it";
        EXPECT_GT(count(text + 12, box.width() - 4, 0xFFFFFF), 0);
        d.Click(kTextCancel);
    });
    Send(507);
    EXPECT_EQ(dialogs.shown.back(), "TextDialog");
}

TEST_F(TextDialogTest, AnyScriptIsTypedAndShownAndARecordWithoutRoomSaysSo) {
    const std::string russian = "\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9";
    const std::string hebrew = "\xD7\x93\xD7\x95\xD7\x93 \xD7\x9B\xD7\x94\xD7\x9F";
    Only(2, 0, 0);
    dialogs.Then("TextDialog", [&](DialogDriver& d) {
        d.Type(kTextText, russian);
        d.Click(kTextOk);
    });
    dialogs.Then("TextDialog", [&](DialogDriver& d) {
        d.Type(kTextText, hebrew);
        d.Click(kTextOk);
    });
    Send(cmd::kEditAll);
    // The text field itself holds only Windows-1252, so the Cyrillic goes in as a Latin
    // transliteration. The original characters are kept elsewhere in the record, and the round
    // trip through its bytes shows that they are saved with it.
    EXPECT_EQ(FieldText(sign().lineText[0]), "Dmitrij");
    const Sign saved = DeserializeSign(SerializeSign(sign()).data());
    EXPECT_EQ(LineText(saved, 0), russian);
    EXPECT_EQ(LineText(saved, 1), hebrew);
    // The handlers copy the text: they run in the Send after this loop, when the list it walks
    // over is gone.
    for (const std::string& text : {russian, hebrew})
        dialogs.Then("TextDialog", [text](DialogDriver& d) {
            EXPECT_EQ(d.Text(kTextText), text);
            d.Click(kTextCancel);
        });
    Send(cmd::kEditAll);

    // Twenty lines of 49 Cyrillic letters fill the room: a twenty-first is refused, a
    // Windows-1252 one is not.
    std::string full;
    for (int k = 0; k < 49; ++k) full += "\xD0\x96";
    Only(21, 0, 0);
    for (int i = 1; i < 21; ++i) SetLineText(sign(), i, full);
    const SignBytes before = SerializeSign(sign());
    dialogs.Then("TextDialog", [&](DialogDriver& d) {
        d.Type(kTextText, full);
        d.Click(kTextOk);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.Focused(), kTextText);
        EXPECT_EQ(SerializeSign(sign()), before);
        // The refusal leaves the dialog open, so the same handler can go on with a text that needs
        // no extra room.
        d.Type(kTextText, "Room 101");
        d.Click(kTextOk);
    });
    // Edit All goes on through the remaining lines, so each of the twenty needs a handler of its
    // own.
    for (int i = 1; i < 21; ++i)
        dialogs.Then("TextDialog", [](DialogDriver& d) { d.Click(kTextCancel); });
    Send(cmd::kEditAll);
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "The sign has no room left for its lines' characters beyond "
                              "Windows-1252; shorten this line or another such line, or choose a "
                              "face with a shorter name"}));
    EXPECT_EQ(LineText(sign(), 0), "Room 101");
    EXPECT_EQ(LineText(sign(), 20), full);
    EXPECT_TRUE(dialogs.unexpected.empty());
}

}  // namespace
}  // namespace placardo::test
