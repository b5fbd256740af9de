// The formats gallery: the grid of previews, their painting, choosing one with the mouse or
// the keyboard, when the gallery appears, and the chosen sign next to placardo-batch new --format.

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "editor/draw_area.h"
#include "editor/gallery/control_window.h"
#include "editor/main_frame.h"
#include "model/formats.h"
#include "model/parts.h"
#include "model/sign_fields.h"
#include "model/text_codec.h"
#include "platform/frame_window.h"
#include "platform/qt_color.h"
#include "resources/command_ids.h"
#include "tests/editor/editor_fixture.h"

namespace placardo::test {
namespace {

// The record with every text field's bytes after its terminator zeroed: the working sign keeps
// what earlier, longer texts left there, a new record has zeros.
SignBytes WithoutTextTails(const Sign& sign) {
    // Works on a copy, so the caller's sign keeps its tails.
    Sign s = sign;
    for (const SignField& f : SignFields())
        if (f.type == FieldType::Text)
            for (int i = 0; i < f.count; ++i) {
                char* text = static_cast<char*>(f.at(s, i));
                // The length stops at the terminator. For "301" it is 3, so bytes 3 up to the
                // field's width are zeroed and the text itself stays.
                const std::size_t length = FieldText(text, f.width).size();
                std::fill(text + length, text + f.width, '\0');
            }
    return SerializeSign(s);
}

// Tests show a gallery, act on one of its previews by mouse, key or accessible action, and then
// expire the deferred timer to get the chosen sign. Choosing takes two stages: the posted choice
// closes the gallery, and the timer's command then puts the format into the sign.
class GalleryTest : public EditorTest {
protected:
    // Past the title screen at globalScale 1 with the gallery of part 0 shown.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_NO_FATAL_FAILURE(Dismiss());
        // The pixel positions expected below are worked out from this client size, so changing it
        // means working them out again.
        ResizeClient(452, 310);
        ASSERT_EQ(ctx().shell.globalScale, 1.0f);
    }

    // Empty slots are skipped and the slot order is kept, so the index in the result is the
    // format's index from 0. Call it again after each new gallery, because the pointers belong to
    // the windows of the one then shown.
    std::vector<ControlWindow*> Previews() {
        std::vector<ControlWindow*> shown;
        for (ControlWindow* w : ctx().windows.hWndControl)
            if (w) shown.push_back(w);
        return shown;
    }

    // A key pressed where the keyboard focus is.
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // Qt reports a focus widget only in an active window, so tests that use keys activate the
        // frame first.
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(target, &press);
        Settle();
    }

    void ShowGallery(int part) {
        editor->main().SendCommand(cmd::kFirstPart + part);
        // A command for the part already open does not bring up its gallery, so Format > Standard
        // asks for it in that case.
        if (!ctx().shell.isShowControl) editor->main().SendCommand(cmd::kStandard);
        Settle();
        // Painted at once, so that Backing holds the finished picture when a test reads its
        // pixels.
        for (ControlWindow* w : Previews()) w->UpdateWindow();
    }
};

TEST_F(GalleryTest, ScreenReadersHearThePreviewsAsButtonsSayingWhatTheyShow) {
    ShowGallery(0);
    const std::vector<ControlWindow*> shown = Previews();
    ASSERT_GE(shown.size(), 9u);
    const struct {
        std::size_t index;
        const char* name;
    } cases[] = {
        {0, "Format 1: Arrow Down in the centre"},
        {1,
         "Format 2: Susan Miller at the left, 0.750 inch in; Arrow Down at the right, 0.875 "
         "inch in"},
        {2,
         "Format 3: Susan Miller at the right, 0.875 inch in; Arrow Down at the left, 0.750 "
         "inch in"},
        {3, "Format 4: Susan Miller in the centre"},
        {4, "Format 5: Susan Miller at the left, 0.750 inch in; 301 at the right, 0.875 inch in"},
        {8, "Format 9: Susan Miller in the centre; Production Supervisor in the centre"},
        {9, "Format 10: no text or symbol"},
    };
    // The spoken numbers start at 1 and the indexes at 0, so index 3 is "Format 4".
    for (const auto& c : cases) {
        QAccessibleInterface* preview = QAccessible::queryAccessibleInterface(shown[c.index]);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->role(), QAccessible::Button) << c.name;
        EXPECT_EQ(preview->text(QAccessible::Name).toStdString(), c.name);
    }
}

// Past their numbers two previews read alike only when they show the same sign.
TEST_F(GalleryTest, PreviewsOfDifferentSignsNeverReadAlike) {
    for (int part = 0; part < kNumParts; ++part) {
        SCOPED_TRACE(part);
        ShowGallery(part);
        std::map<std::string, SignBytes> said;
        for (ControlWindow* preview : Previews()) {
            const QString name =
                QAccessible::queryAccessibleInterface(preview)->text(QAccessible::Name);
            // Drops the part up to the first colon, since the number alone would make every name
            // different: "Format 4: Susan Miller in the centre" leaves " Susan Miller in the
            // centre".
            const std::string what = name.section(u':', 1).toStdString();
            Sign sign = EmptySign();
            ASSERT_TRUE(FillFormat(sign, part, static_cast<int>(said.size()), true, "Arial",
                                   ctx().gallery.tempSymbolBase));
            const auto [at, added] = said.emplace(what, WithoutTextTails(sign));
            if (!added) {
                EXPECT_EQ(at->second, WithoutTextTails(sign)) << name.toStdString();
            }
        }
    }
}

TEST_F(GalleryTest, PressingAPreviewThroughItsActionChoosesItsFormat) {
    ShowGallery(1);
    // Index 7 is the preview spoken as format 8.
    QAccessibleInterface* preview = QAccessible::queryAccessibleInterface(Previews()[7]);
    QAccessibleActionInterface* actions = preview->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The action ends in the same two stages as a click: Settle runs the choice, then the expired
    // timer fills the sign.
    Settle();
    ASSERT_NO_FATAL_FAILURE(ExpireDeferredTimer());
    EXPECT_EQ(ctx().shell.isShowControl, 0);
    EXPECT_EQ(FieldText(ctx().sign.lineText[0]), "Handicapped") << "format 8";
}

TEST_F(GalleryTest, PreviewsFillTheGridRowByRow) {
    ShowGallery(1);  // PLS44: 10 of 57 x 57 in 3 rows of 4, gaps (452 - 228) / 5, (310 - 171) / 4
    std::vector<ControlWindow*> shown = Previews();
    ASSERT_EQ(shown.size(), 10u);
    // Across, the gap is 224 / 5 = 44 and each step is 44 + 57 = 101, which gives 44, 145, 246 and
    // 347. Down, the gap is 139 / 4 = 34 and each step is 91. The divisions drop the remainder.
    const int xs[] = {44, 145, 246, 347};
    const int ys[] = {34, 125, 216};
    // The remainder gives the column and the quotient the row: k = 9 is column 1 of row 2, at 145,
    // 216. The last row holds only two previews.
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(shown[static_cast<std::size_t>(k)]->geometry(),
                  QRect(xs[k % 4], ys[k / 4], 57, 57))
            << k;
    EXPECT_EQ(ctx().windows.hWndDrawArea, nullptr) << "the gallery covers the window instead";

    ShowGallery(5);  // PLS612: 8 in 3 x 3, two in the last row
    shown = Previews();
    ASSERT_EQ(shown.size(), 8u);
    // Indexes 6 and 7 open the third row, so they share a y below index 5 and line up with the
    // first two columns instead of being centred.
    EXPECT_EQ(shown[6]->y(), shown[7]->y());
    EXPECT_GT(shown[6]->y(), shown[5]->y());
    EXPECT_EQ(shown[6]->x(), shown[0]->x());
    EXPECT_EQ(shown[7]->x(), shown[1]->x());
}

TEST_F(GalleryTest, ResizingReLaysThePreviewsWithGapsNoLessThanZero) {
    ShowGallery(7);  // PLMS18: 5 rows of one 303 x 37 preview
    // Five rows of 37 need 185 pixels and only 40 are there, so the gap would be negative. Held at
    // zero, the rows touch, with tops at 0, 37, 74, 111 and 148, and the later ones run below the
    // window. Across, (452 - 303) / 2 = 74.
    ResizeClient(452, 40);
    ASSERT_EQ(ctx().shell.globalScale, 1.0f) << "no room for the read-out: the fit keeps 1";
    const std::vector<ControlWindow*> shown = Previews();
    ASSERT_EQ(shown.size(), 5u);
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(shown[static_cast<std::size_t>(r)]->geometry(), QRect(74, 37 * r, 303, 37)) << r;

    // The same preview pointers are read after this second resize: the windows are moved and
    // scaled, not made anew.
    ResizeClient(904, 620);
    const float g = ctx().shell.globalScale;
    ASSERT_GT(g, 1.0f);
    EXPECT_EQ(shown[0]->size(), QSize(PreviewWidth(7, g), PreviewHeight(7, g)));
    EXPECT_EQ(shown[0]->x(), (904 - PreviewWidth(7, g)) / 2);
}

TEST_F(GalleryTest, PreviewsShowTheReducedFormatOnTheirGround) {
    // Kept to prove at the end that painting previews left the working sign alone.
    const Sign before = ctx().sign;
    ShowGallery(1);
    const QImage handicapped = Previews()[7]->Backing();  // "Handicapped" and its symbol
    // The mask drops the alpha byte, so colours compare as plain red, green and blue.
    const QRgb fireRed = QtColor(ColorOfName(ctx().colors, "08 Fire Red")).rgb() & 0xFFFFFF;
    // Pixels inside the outline of that colour, or as dark as black text.
    auto count = [](const QImage& image, QRgb colour) {
        int n = 0;
        // The outermost row and column on each side are left out, or the black outline would be
        // counted as black text.
        for (int y = 1; y < image.height() - 1; ++y)
            for (int x = 1; x < image.width() - 1; ++x) {
                const QRgb p = image.pixel(x, y) & 0xFFFFFF;
                // The conditional gives 1 or 0 to add. Black accepts any grey below 64, because
                // smoothed text has few purely black pixels; other colours must match exactly.
                n += colour == 0 ? qGray(p) < 64 : p == colour;
            }
        return n;
    };
    // The corner lies on the outline, and 2, 2 is the ground just inside it.
    EXPECT_EQ(handicapped.pixel(0, 0) & 0xFFFFFF, 0u) << "outlined in black";
    EXPECT_EQ(handicapped.pixel(2, 2) & 0xFFFFFF, 0xC0C0C0u) << "light grey ground";
    EXPECT_GT(count(handicapped, fireRed), 50) << "the symbol in \"08 Fire Red\"";
    EXPECT_GT(count(handicapped, 0x000000), 20) << "the text in black";
    // The empty format has no symbol, so no Fire Red may appear; the count above therefore comes
    // from the symbol and not from the ground.
    EXPECT_EQ(count(Previews()[9]->Backing(), fireRed), 0) << "the empty format";

    ShowGallery(11);
    const QImage name = Previews()[1]->Backing();
    EXPECT_EQ(name.pixel(2, 2) & 0xFFFFFF, 0u) << "a name part lies on black";
    EXPECT_GT(count(name, 0xFFFFFF), 20) << "white text";
    // The part number is the one difference allowed, because ShowGallery sends the part command.
    // The expected record is the earlier sign with just that field set to 11.
    EXPECT_EQ(SerializeSign(ctx().sign), [&] {
        Sign s = before;
        s.part = 11;
        return SerializeSign(s);
    }()) << "previews paint into the scratch record, not the working sign";
}

TEST_F(GalleryTest, ChoosingAPreviewMakesItsFormatTheSignAfterTheClick) {
    ShowGallery(4);
    const Menu& menu = *ctx().windows.ghMenu;
    // While the gallery is up these menus are grey and those at 3 and 4 stay usable.
    for (int pos : {0, 1, 2, 5}) EXPECT_TRUE(menu.At(pos).grayed) << pos;
    for (int pos : {3, 4}) EXPECT_FALSE(menu.At(pos).grayed) << pos;

    Press(*Previews()[8], 10, 10);
    // Checked before the event loop runs: the press itself must bring the menus back, ahead of the
    // gallery's removal.
    for (int pos = 0; pos <= 5; ++pos) EXPECT_FALSE(menu.At(pos).grayed) << pos;
    Settle();
    EXPECT_TRUE(Previews().empty()) << "the click takes the gallery away";
    EXPECT_EQ(ctx().windows.hWndDrawArea, nullptr);
    // Between the two stages there is neither a gallery nor a draw area, only the timer that holds
    // the paint command.
    ASSERT_TRUE(editor->main().TimerRunning(kDeferredTimer));
    EXPECT_EQ(ctx().shell.timerCommand, cmd::kPaintFormat);
    ASSERT_NO_FATAL_FAILURE(ExpireDeferredTimer());

    const Sign& s = ctx().sign;
    EXPECT_FALSE(ctx().shell.isShowControl);
    ASSERT_NE(ctx().windows.hWndDrawArea, nullptr);
    ASSERT_EQ(s.numLines, 4);
    EXPECT_EQ(FieldText(s.lineText[0]), "Handicapped");
    EXPECT_EQ(FieldText(s.lineColor[0]), "02 Black");
    ASSERT_EQ(s.numSymbols, 1);
    EXPECT_EQ(s.symbolMargin[0], 0.5f);
    EXPECT_EQ(s.symbolBaseline[0], 3.25f);
    EXPECT_EQ(s.symbolSize[0], 2.5f);
    EXPECT_EQ(s.symbolJustify[0], 0);
    EXPECT_EQ(s.symbolIndex[0], 9);
    // The preview paints its symbol in Fire Red for display only; the colour that reaches the sign
    // is the format's own.
    EXPECT_EQ(FieldText(s.symbolColor[0]), "02 Black") << "not the preview's Fire Red";
    EXPECT_TRUE(ctx().selection.SymbolRect[0].selected) << "frames rebuilt, the last selected";
    EXPECT_FALSE(menu.Find(cmd::kEditAll)->grayed) << "&Edit All";

    // A name part reverses the colours: its ground is black, so the text must come out white to be
    // seen.
    ShowGallery(12);
    ASSERT_NO_FATAL_FAILURE(ChooseFormat(1));
    EXPECT_EQ(FieldText(ctx().sign.background), "02 Black");
    EXPECT_EQ(FieldText(ctx().sign.lineColor[1]), "01 White");
}

TEST_F(GalleryTest, TabMovesTheFocusRoundThePreviewsAndTheFocusedOneIsMarked) {
    // Without an active window there would be no focus widget, and the key helper would stop the
    // test.
    editor->frame().activateWindow();
    const struct {
        int part;
        QRgb ground;
        QRgb mark;
    } parts[] = {{1, 0xC0C0C0, 0x000000}, {11, 0x000000, 0xFFFFFF}};
    for (const auto& p : parts) {
        SCOPED_TRACE(p.part);
        ShowGallery(p.part);
        const std::vector<ControlWindow*> shown = Previews();
        const int last = static_cast<int>(shown.size()) - 1;
        ASSERT_EQ(QApplication::focusWidget(), shown[0]) << "the first preview takes the focus";
        // Shift+Tab is tried both as Backtab and as Tab with Shift, since either form can arrive.
        // Going back from 0 wraps to the last preview, going on from there wraps to 0, and the
        // final step leaves the focus on preview 1.
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            int focused;
        } steps[] = {
            {Qt::Key_Tab, Qt::NoModifier, 1},       {Qt::Key_Tab, Qt::NoModifier, 2},
            {Qt::Key_Backtab, Qt::NoModifier, 1},   {Qt::Key_Tab, Qt::ShiftModifier, 0},
            {Qt::Key_Tab, Qt::ShiftModifier, last}, {Qt::Key_Tab, Qt::NoModifier, 0},
            {Qt::Key_Tab, Qt::NoModifier, 1},
        };
        for (const auto& step : steps) {
            ASSERT_NO_FATAL_FAILURE(Key(step.key, step.mods));
            ASSERT_EQ(QApplication::focusWidget(), shown[static_cast<std::size_t>(step.focused)]);
        }
        // Moving the focus changes how two previews look, so all are painted before their pixels
        // are read. The steps end on preview 1, which alone must carry the mark: black on the
        // light ground, white on the black one.
        for (ControlWindow* w : shown) w->UpdateWindow();
        // Inside the border: the mark on the focused preview only, the ground on the others.
        for (int k = 0; k <= last; ++k)
            EXPECT_EQ(shown[static_cast<std::size_t>(k)]->Backing().pixel(2, 2) & 0xFFFFFF,
                      k == 1 ? p.mark : p.ground)
                << k;
    }
}

TEST_F(GalleryTest, ArrowsMoveTheFocusAcrossTheGridAndStopAtItsEdges) {
    editor->frame().activateWindow();
    ShowGallery(0);
    const std::vector<ControlWindow*> shown = Previews();
    ASSERT_EQ(signFormat[0].formatColumns, 2);
    ASSERT_EQ(shown.size(), 10u);
    // With two columns, even indexes are on the left and odd ones on the right, and Up or Down
    // moves by 2. Right from 1 stays at 1 instead of going on to 2, and Down from 8 stays at 8 in
    // the last row. Tab has no such edges: from 9 it wraps to 0.
    const struct {
        Qt::Key key;
        int focused;
    } steps[] = {
        {Qt::Key_Right, 1}, {Qt::Key_Right, 1}, {Qt::Key_Down, 3}, {Qt::Key_Left, 2},
        {Qt::Key_Left, 2},  {Qt::Key_Up, 0},    {Qt::Key_Up, 0},   {Qt::Key_Down, 2},
        {Qt::Key_Down, 4},  {Qt::Key_Down, 6},  {Qt::Key_Down, 8}, {Qt::Key_Down, 8},
        {Qt::Key_Right, 9}, {Qt::Key_Tab, 0},
    };
    ASSERT_EQ(QApplication::focusWidget(), shown[0]);
    for (const auto& step : steps) {
        ASSERT_NO_FATAL_FAILURE(Key(step.key));
        ASSERT_EQ(QApplication::focusWidget(), shown[static_cast<std::size_t>(step.focused)])
            << step.key << " to " << step.focused;
    }
}

TEST_F(GalleryTest, EnterOrSpaceChoosesTheFocusedPreviewAsAClickDoes) {
    editor->frame().activateWindow();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        ShowGallery(1);
        // Focus starts on preview 0, so seven Tabs reach index 7.
        for (int k = 0; k < 7; ++k) ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Tab));
        ASSERT_NO_FATAL_FAILURE(Key(key));
        ASSERT_NO_FATAL_FAILURE(ExpireDeferredTimer());
        ASSERT_FALSE(ctx().shell.isShowControl);
        // Saved now, because the click below fills the same working sign again.
        const SignBytes chosen = WithoutTextTails(ctx().sign);
        EXPECT_EQ(FieldText(ctx().sign.lineText[0]), "Handicapped")
            << "format 7, not the last, empty one";

        // The part is already open here, so this gallery comes from Standard. The same format
        // chosen by a click must give the same record as the key did.
        ShowGallery(1);
        ASSERT_NO_FATAL_FAILURE(ChooseFormat(7));
        EXPECT_EQ(chosen, WithoutTextTails(ctx().sign));
    }
}

TEST_F(GalleryTest, ShownForANewPartAndByStandardOnly) {
    // Choosing a format first takes the gallery away, so the next command shows whether repeating
    // part 0 brings it back.
    ASSERT_NO_FATAL_FAILURE(ChooseFormat(9));
    editor->main().SendCommand(cmd::kFirstPart);
    EXPECT_FALSE(ctx().shell.isShowControl) << "the same part again";
    EXPECT_NE(ctx().windows.hWndDrawArea, nullptr);
    editor->main().SendCommand(cmd::kStandard);
    EXPECT_EQ(Previews().size(), 10u) << "Format > Standard";
    EXPECT_EQ(ctx().windows.hWndDrawArea, nullptr);
    editor->main().SendCommand(cmd::kFirstPart + 6);
    EXPECT_EQ(Previews().size(), 5u) << "a new part";

    // A click whose preview a part command took away before it arrived chooses nothing.
    Press(*Previews()[2], 5, 5);
    // The press has only posted its choice, and there was no Settle in between. The part command
    // replaces the gallery first, so the choice arrives for a preview that is no longer shown and
    // must not start the timer.
    editor->main().SendCommand(cmd::kFirstPart + 1);
    Settle();
    EXPECT_FALSE(editor->main().TimerRunning(kDeferredTimer));
    EXPECT_EQ(Previews().size(), 10u) << "the gallery of the part command stays";

    // A new gallery before the chosen format is painted: the choice is given up.
    Press(*Previews()[2], 5, 5);
    // This time the choice is let through before the command, so the timer is already running when
    // the new gallery comes.
    Settle();
    ASSERT_TRUE(editor->main().TimerRunning(kDeferredTimer));
    // If the timer lived on, it would paint the old choice over the gallery just opened.
    editor->main().SendCommand(cmd::kStandard);
    EXPECT_FALSE(editor->main().TimerRunning(kDeferredTimer));
    EXPECT_EQ(Previews().size(), 10u);
}

// Every format the gallery makes is the record placardo-batch new --format N writes.
TEST_F(GalleryTest, EveryFormatIsWhatPlacardoBatchNewWrites) {
    for (int part = 0; part < kNumParts; ++part) {
        const int count = signFormat[part].formatCount;
        // One process for each format of the part is started before any is waited for, so they run
        // side by side. The vector owns them until the part is done.
        std::vector<std::unique_ptr<QProcess>> tools;
        for (int k = 0; k < count; ++k) {
            tools.push_back(std::make_unique<QProcess>());
            tools.back()->start(PLACARDO_BATCH_TOOL,
                                {"new", "--part", partname[part], "--format", QString::number(k),
                                 "-o", dir.filePath(QString("%1_%2.tpl").arg(part).arg(k))});
        }
        for (int k = 0; k < count; ++k) {
            QProcess& tool = *tools[static_cast<std::size_t>(k)];
            // waitForFinished returns false for a process that has already ended, so asserting on
            // it without this test would fail for a quick one.
            if (tool.state() != QProcess::NotRunning) {
                ASSERT_TRUE(tool.waitForFinished(60000));
            }
            ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
            // After the first format the part stays the same, so Standard brings the gallery back
            // for each later one.
            ShowGallery(part);
            ASSERT_NO_FATAL_FAILURE(ChooseFormat(k));
            QFile written(dir.filePath(QString("%1_%2.tpl").arg(part).arg(k)));
            ASSERT_TRUE(written.open(QIODevice::ReadOnly));
            const QByteArray bytes = written.readAll();
            const SignBytes chosen = WithoutTextTails(ctx().sign);
            // Checked before the raw bytes are used, since DeserializeSign gets only a pointer and
            // a short file would be read past its end.
            ASSERT_EQ(bytes.size(), static_cast<qsizetype>(chosen.size()));
            // Tails are cleared on both sides, because the working sign still carries remains of
            // the formats chosen before it.
            const SignBytes made = WithoutTextTails(
                DeserializeSign(reinterpret_cast<const uint8_t*>(bytes.constData())));
            // Finds the first differing byte, so a failure names the offset in the record instead
            // of just saying that the two are unequal.
            const auto differ = std::mismatch(chosen.begin(), chosen.end(), made.begin());
            EXPECT_EQ(differ.first, chosen.end())
                << partname[part] << " format " << k << " differs at byte "
                << differ.first - chosen.begin();
        }
    }
}

}  // namespace
}  // namespace placardo::test
