// The editor by keyboard: the menus' shortcuts run their items (and nothing while an item is
// grayed), the arrow keys move the selection, Escape ends a paste's placement.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTranslator>
#include <QWidget>
#include <algorithm>

#include "editor/main_frame.h"
#include "editor/selection.h"
#include "platform/frame_window.h"
#include "resources/command_ids.h"
#include "tests/editor/draw_area_fixture.h"

namespace placardo::test {
namespace {

// Sends key and mouse events to the editor within the test's own process and reads the result from
// the sign, the selection, the menu and the recorded dialogs. SetUp leaves one text line as
// element 0 and the window active; a test then mostly clicks that line and presses keys. The
// helpers that send input end with Settle, so a check can follow them directly. A second fixture,
// at the end, runs the same setup with the German catalogue installed first.
class KeyboardTest : public DrawAreaTest {
protected:
    void SetUp() override {
        DrawAreaTest::SetUp();
        LineAt(0, 72, 20, 140, 36);
        ReCreateButtons(ctx());
        area().Invalidate();
        editor->frame().activateWindow();
        // Qt matches menu shortcuts only in the active window. Without this wait the first keys of
        // a test could do nothing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor->frame()));
        Settle();
    }
    // A key as the window system delivers it: shortcuts first, then the focus.
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // When there is no draw area the frame takes the key, so the shortcuts can still be tried.
        QWidget* focus = ctx().windows.hWndDrawArea;
        QTest::keyClick(focus ? focus : &editor->frame(), key, mods);
        Settle();
    }
    // The point (100, 30) lies within the numbers SetUp gives LineAt, 72 to 140 across and 20 to
    // 36 down.
    void ClickLine() {
        Press(area(), 100, 30);
        Release(area(), 100, 30);
        Settle();
    }
    // Finds the shown action of a command by walking the menu template and the menu bar side by
    // side: popup i of the one is action i of the other. The match is by text, mnemonic included,
    // and the result is null when no popup has the command.
    QAction* ActionOf(int id) {
        const Menu& menu = *ctx().windows.ghMenu;
        for (int i = 0; i < menu.Count(); ++i) {
            const Menu* popup = menu.GetSubMenu(i);
            // An entry without a popup is passed over but still counts in i, which keeps the index
            // in step with the menu bar.
            if (!popup) continue;
            QMenu* shown = editor->frame().menuBar()->actions()[i]->menu();
            // The menu is never opened here, so its signal is sent by hand; what the editor does
            // on opening a menu then happens before the actions are read.
            Q_EMIT shown->aboutToShow();
            for (QAction* action : shown->findChildren<QAction*>())
                if (popup->Find(id) &&
                    action->text() == QString::fromStdString(popup->Find(id)->text))
                    return action;
        }
        return nullptr;
    }
};

TEST_F(KeyboardTest, MenusShowTheStandardKeysBesideTheirItems) {
    const struct {
        int id;
        const char* keys;
    } cases[] = {
        {cmd::kSave, "Ctrl+S"}, {cmd::kPrint, "Ctrl+P"},     {cmd::kCut, "Ctrl+X"},
        {cmd::kCopy, "Ctrl+C"}, {cmd::kPaste, "Ctrl+V"},     {cmd::kUndo, "Ctrl+Z"},
        {cmd::kExit, "Ctrl+Q"}, {cmd::kOpenBatch, "Ctrl+O"}, {cmd::kDeleteElement, "Del"},
    };
    for (const auto& c : cases) {
        QAction* action = ActionOf(c.id);
        ASSERT_NE(action, nullptr) << c.keys;
        // shortcut() gives just the first of an action's keys, so further bindings do not matter
        // here.
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(c.keys))) << c.keys;
        EXPECT_TRUE(action->text().contains(u'&')) << "the mnemonic stays: " << c.keys;
    }
    // Redo has the platform's own key first, and both of the desktops' keys whatever it is.
    QAction* redo = ActionOf(cmd::kRedo);
    ASSERT_NE(redo, nullptr);
    for (const char* keys : {"Ctrl+Shift+Z", "Ctrl+Y"})
        EXPECT_TRUE(redo->shortcuts().contains(QKeySequence(QString::fromLatin1(keys)))) << keys;
}

TEST_F(KeyboardTest, EditKeysDoWhatTheirItemsDoAndNothingWhileGrayed) {
    ctx().selection.ButtonRect[0].selected = false;
    area().Invalidate();
    Settle();
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(sign().numLines, 1) << "Cut is grayed without a selection";
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(ctx().shell.isCopying) << "Paste is grayed before a copy";

    ClickLine();
    ASSERT_EQ(GetCurButton(ctx()), 0);
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(sign().numLines, 0);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(sign().numLines, 1) << "UnDo brings the cut line back";
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(sign().numLines, 1) << "UnDo is grayed once it has acted";
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(sign().numLines, 0) << "Redo cuts it again";
    // Brings the line back so that the other Redo key has a step to work on; the count goes from 0
    // to 1 and to 0 again.
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(sign().numLines, 0) << "and so does its other key";
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(sign().numLines, 0) << "Redo is grayed with nothing undone";
}

// The desktop's own bindings of the standard actions run them too (Shift+Del cuts beside
// Ctrl+X), not only the keys the menus show first.
TEST_F(KeyboardTest, EveryKeyTheDesktopBindsToCutAndUndoRunsIt) {
    const QList<QKeySequence> cuts = QKeySequence::keyBindings(QKeySequence::Cut);
    const QList<QKeySequence> undos = QKeySequence::keyBindings(QKeySequence::Undo);
    ASSERT_GT(cuts.size(), 1) << "this platform binds Cut to one key only: nothing to show";
    ASSERT_GT(undos.size(), 1);
    const auto press = [this](const QKeySequence& keys) {
        QTest::keySequence(ctx().windows.hWndDrawArea, keys);
        Settle();
    };
    // Runs to the end of the longer list while the shorter one stays at its last key. With three
    // keys for Cut and two for UnDo the pairs are 0-0, 1-1 and 2-1.
    for (qsizetype i = 0; i < std::max(cuts.size(), undos.size()); ++i) {
        const QKeySequence& cut = cuts[std::min(i, cuts.size() - 1)];
        const QKeySequence& undo = undos[std::min(i, undos.size() - 1)];
        // Selected anew in each round, since Cut is grayed without a selection.
        ClickLine();
        ASSERT_EQ(GetCurButton(ctx()), 0);
        press(cut);
        EXPECT_EQ(sign().numLines, 0) << cut.toString().toStdString();
        press(undo);
        EXPECT_EQ(sign().numLines, 1) << undo.toString().toStdString();
    }
}

TEST_F(KeyboardTest, FileKeysOpenTheirDialogsOnlyWhileTheItemIsOffered) {
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.shown.size(), 1u) << "Save asks for the template's name";
    // Emptied so that the last check sees only dialogs opened by the two keys pressed in the
    // gallery.
    dialogs.shown.clear();
    editor->main().SendCommand(cmd::kStandard);  // the gallery greys File
    Settle();
    Key(Qt::Key_S, Qt::ControlModifier);
    Key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(KeyboardTest, ArrowsMoveTheSelectionByHundredthsAndWithShiftByTenths) {
    ClickLine();
    // A copy, since the moves below change the frame in place.
    const ElementFrame before = ctx().selection.ButtonRect[0];
    const float margin = sign().lineMargin[0];
    const float baseline = sign().lineBaseline[0];
    Key(Qt::Key_Right);
    // One nudge is one float addition, so it can be compared exactly. Going there and back may
    // leave a rounding error, hence the tolerances further down.
    EXPECT_EQ(sign().lineMargin[0], margin + 0.01f);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(sign().lineBaseline[0], baseline + 0.1f);
    Key(Qt::Key_Up, Qt::ShiftModifier);
    Key(Qt::Key_Left);
    EXPECT_NEAR(sign().lineMargin[0], margin, 1e-6);
    EXPECT_NEAR(sign().lineBaseline[0], baseline, 1e-6);

    for (int i = 0; i < 10; ++i) Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_NEAR(sign().lineMargin[0], margin + 1.0f, 1e-5);
    const ElementFrame& after = ctx().selection.ButtonRect[0];
    // Ten tenths make one inch, 72 pixels at this scale. One tenth is 7.2 pixels, so a frame moved
    // by a rounded 7 at each press would end at 70; it has to follow the margin instead.
    EXPECT_EQ(after.left - before.left, 72) << "the frame follows by whole pixels";
    EXPECT_EQ(after.right - after.left, before.right - before.left);
    EXPECT_EQ(GetCurButton(ctx()), 0) << "the line stays selected";

    // Part 6 is 6 inches wide: the margin stops on the sign.
    for (int i = 0; i < 60; ++i) Key(Qt::Key_Right, Qt::ShiftModifier);
    // Sixty more tenths would take the margin six inches further, well past the edge. The lower
    // bound shows that the line did travel there, and was not merely refused.
    EXPECT_LE(sign().lineMargin[0], 6.0f);
    EXPECT_GT(sign().lineMargin[0], 5.8f);
}

TEST_F(KeyboardTest, ArrowsWithoutASelectionMoveNothing) {
    const float margin = sign().lineMargin[0];
    ctx().selection.ButtonRect[0].selected = false;
    Key(Qt::Key_Right);
    EXPECT_EQ(sign().lineMargin[0], margin);
}

TEST_F(KeyboardTest, EscapeDuringAPastePlacementPastesNothing) {
    ClickLine();
    Key(Qt::Key_C, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(ctx().shell.isCopying);
    // The mouse grab and the override cursor belong to the whole application, so both have to be
    // given up when the placement ends, not just the isCopying flag.
    EXPECT_EQ(QWidget::mouseGrabber(), &area());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(ctx().shell.isCopying);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the hand has gone";
    // The same spot takes the line in the second placement below, so nothing being placed here is
    // due to Escape and not to the position.
    Press(area(), 300, 50);
    Release(area(), 300, 50);
    Settle();
    EXPECT_EQ(sign().numLines, 1) << "the release after Escape places nothing";

    // The clipboard still holds the line: Paste is offered again and places it.
    EXPECT_TRUE(ctx().windows.ghMenu->Available(cmd::kPaste));
    Key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(ctx().shell.isCopying, 1);
    Press(area(), 300, 50);
    Release(area(), 300, 50);
    Settle();
    EXPECT_EQ(sign().numLines, 2);
}

}  // namespace
}  // namespace placardo::test

namespace placardo::test {
namespace {

// The editor in German: its menus in the catalogue's words, with the same keys doing the same.
class GermanKeyboardTest : public KeyboardTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(german_.load(QStringLiteral("placardo_de"), QStringLiteral(":/i18n")));
        // Installed before the base SetUp, so that the words it puts into the menus already come
        // from the catalogue.
        QCoreApplication::installTranslator(&german_);
        KeyboardTest::SetUp();
    }
    // Undoes SetUp in reverse: the base is torn down with the catalogue still in place, then the
    // translator leaves the application.
    void TearDown() override {
        KeyboardTest::TearDown();
        QCoreApplication::removeTranslator(&german_);
    }

    // The application keeps a pointer to the installed translator, not a copy, so it has to live
    // as long as the test.
    QTranslator german_;
};

TEST_F(GermanKeyboardTest, MenusSpeakGermanAndKeepTheirKeys) {
    const QList<QAction*> bar = editor->frame().menuBar()->actions();
    ASSERT_FALSE(bar.isEmpty());
    EXPECT_EQ(bar[0]->text(), QStringLiteral("&Datei"));
    EXPECT_EQ(bar[1]->text(), QStringLiteral("&Bearbeiten"));
    // ActionOf compares the shown text with the template's, so finding the item here means that
    // the template holds the German words too.
    QAction* save = ActionOf(cmd::kSave);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->text(), QStringLiteral("&Speichern"));
    EXPECT_EQ(save->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));

    ClickLine();
    ASSERT_EQ(GetCurButton(ctx()), 0);
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(sign().numLines, 0) << "Ctrl+X cuts as \"Ausschneiden\"";
}

}  // namespace
}  // namespace placardo::test
