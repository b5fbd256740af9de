/*
 * Drives a real editor from inside a test by sending Qt mouse events to its widgets and answering
 * its dialogs from scripts queued beforehand. Start builds the editor, Dismiss gets past the title
 * screen, and ChooseFormat takes a format from the gallery, so they run in that order. Each step
 * ends in Settle, which runs what the input posted, or in an expired timer. The free functions
 * only deliver events, so their callers settle when the effect is posted.
 */
#include "tests/editor/editor_fixture.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>

#include "editor/draw_area.h"
#include "editor/gallery/control_window.h"
#include "editor/main_frame.h"
#include "editor/title_screen.h"
#include "platform/frame_window.h"
#include "resources/command_ids.h"

namespace placardo::test {
namespace {

void SendMouse(QWidget& w, QEvent::Type type, int x, int y, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    // sendEvent calls the handler directly, so it has returned before SendMouse does.
    const QPointF at(x, y);
    QMouseEvent event(type, at, w.mapToGlobal(at), button, buttons, mods);
    QApplication::sendEvent(&w, &event);
}

}  // namespace

void EditorTest::Start(const QByteArray& ini) {
    if (!ini.isNull()) {
        QFile f(SettingsFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ini);
    }
    editor = std::make_unique<Editor>(boxes, dialogs, SettingsFile());
    ctx().quit = [this] { ++quits; };
    Settle();
}

void EditorTest::Dismiss(int part) {
    ASSERT_NE(ctx().windows.hWndFirstScreen, nullptr);
    // Queued before the press, because the dialog opens and needs its answer while events are
    // being run.
    dialogs.Then("TextPartDialog", [part](DialogDriver& d) {
        d.Choose(dlg::kPartList, part);
        d.Click(dlg::kPartOk);
    });
    Press(*ctx().windows.hWndFirstScreen, 10, 10);
    Settle();
}

void EditorTest::Settle() {
    // Handling one event can post another, hence several rounds. processEvents alone may leave
    // deleteLater objects alive, so their deletion is sent explicitly.
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    editor->main().UpdateWindow();
    if (DrawArea* area = ctx().windows.hWndDrawArea) area->UpdateWindow();
}

void EditorTest::ResizeClient(int width, int height) {
    // The menu takes its height from the frame, so that difference is added to give the client
    // area exactly the height asked for.
    const int menuHeight = editor->frame().height() - editor->main().height();
    editor->frame().resize(width, height + menuHeight);
    Settle();
}

void EditorTest::OpenPartSixAtScaleOne() {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    editor->main().SendCommand(cmd::kFirstPart + 6);
    ASSERT_NO_FATAL_FAILURE(ChooseFormat(0));  // the empty format
    ResizeClient(452, 300);
    ASSERT_EQ(ctx().shell.globalScale, 1.0f);
    boxes.shown.clear();
    dialogs.shown.clear();
}

void EditorTest::ChooseFormat(int index) {
    ASSERT_TRUE(ctx().shell.isShowControl);
    ControlWindow* preview = ctx().windows.hWndControl[index];
    ASSERT_NE(preview, nullptr);
    Press(*preview, 5, 5);
    Release(*preview, 5, 5);
    Settle();
    ASSERT_NO_FATAL_FAILURE(ExpireDeferredTimer());
}

void EditorTest::ExpireTimer(Window& window, int id) {
    // Without this check SetTimer would start a timer the editor had not set, and hide that it was
    // missing.
    ASSERT_TRUE(window.TimerRunning(id));
    window.SetTimer(id, 0);
    while (window.TimerRunning(id)) QApplication::processEvents();
    Settle();
}

void EditorTest::ExpireDeferredTimer() {
    ASSERT_NO_FATAL_FAILURE(ExpireTimer(editor->main(), kDeferredTimer));
}

void Press(QWidget& w, int x, int y, Qt::KeyboardModifiers mods) {
    SendMouse(w, QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton, mods);
}

void Move(QWidget& w, int x, int y, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    SendMouse(w, QEvent::MouseMove, x, y, Qt::NoButton, buttons, mods);
}

void Release(QWidget& w, int x, int y) {
    // No button is passed as held, since the one released is already up.
    SendMouse(w, QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
}

void DoubleClick(QWidget& w, int x, int y) {
    Press(w, x, y);
    Release(w, x, y);
    SendMouse(w, QEvent::MouseButtonDblClick, x, y, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    Release(w, x, y);
}

}  // namespace placardo::test
