#pragma once
// A fresh editor per test: real windows offscreen, scripted message boxes and dialogs, its own
// settings file.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>
#include <memory>

#include "editor/editor.h"
#include "resources/dialog_ids.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_message_boxes.h"

class QWidget;

namespace placardo {
class Window;
}

namespace placardo::test {

// The programs' catalogue of one language ("de"), installed while this lives.
class InstalledCatalogue {
public:
    explicit InstalledCatalogue(const char* language)
        : loaded_(translator_.load(QStringLiteral("placardo_") + QLatin1String(language),
                                   QStringLiteral(":/i18n"))) {
        if (loaded_) QCoreApplication::installTranslator(&translator_);
    }
    bool loaded() const { return loaded_; }

private:
    QTranslator translator_;  // removes itself when it goes
    bool loaded_;
};

class EditorTest : public ::testing::Test {
protected:
    // ini: the settings file's content; none when null.
    void Start(const QByteArray& ini = QByteArray());
    // Clicks the title screen and lets the posted first-part command run; the insert-size dialog
    // is answered with OK on the part at that index of its list.
    void Dismiss(int part = 0);
    // Runs the event loop briefly and every pending paint.
    void Settle();
    void ResizeClient(int width, int height);
    // Past the title screen with part 6 open at globalScale 1: one inch is 72 pixels.
    void OpenPartSixAtScaleOne();
    // Clicks preview `index` of the gallery shown and lets the deferred command that paints the
    // chosen format run at once.
    void ChooseFormat(int index);
    // Runs the window's timer now, as if its time had passed.
    void ExpireTimer(Window& window, int id);
    // The same for the main window's deferred-command timer and its 500 ms.
    void ExpireDeferredTimer();
    // In the draw area: a press and a release at the point, then what they cause; the same at
    // the middle of a frame; Edit > Paste, the mouse moved to the point and released there.
    void Click(int x, int y);
    void ClickFrame(const ElementFrame& f);
    void PasteAt(int x, int y);

    EditorContext& ctx() { return editor->ctx(); }
    QString SettingsFile() const {
        return settingsPath.isEmpty() ? dir.filePath("Placardo.ini") : settingsPath;
    }

    QTemporaryDir dir;
    QString settingsPath;  // elsewhere than in dir when set
    ScriptedMessageBoxes boxes;
    ScriptedDialogs dialogs;
    std::unique_ptr<Editor> editor;
    int quits = 0;  // the times Exit ended the editor
};

void Press(QWidget& w, int x, int y, Qt::KeyboardModifiers mods = Qt::NoModifier);
void Move(QWidget& w, int x, int y, Qt::MouseButtons buttons,
          Qt::KeyboardModifiers mods = Qt::NoModifier);
void Release(QWidget& w, int x, int y);
void DoubleClick(QWidget& w, int x, int y);

}  // namespace placardo::test
