// The editor's window opens where the last one was when it ended.

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include "platform/frame_window.h"
#include "platform/profile.h"
#include "tests/editor/editor_fixture.h"

namespace placardo::test {
namespace {

// Starts the editor with different kept places and checks the frame's geometry: a place that fits
// is used as kept, one off every screen gives way to the base place, and one partly off is brought
// wholly onto the screen.
TEST_F(EditorTest, WindowOpensWhereTheLastOneEnded) {
    Start();
    EXPECT_EQ(editor->frame().geometry(), QRect(50, 50, kBaseWSize, kBaseHSize)) << "first start";
    editor->frame().setGeometry(120, 90, 600, 400);
    Settle();
    // Ending the editor is what writes the place, so the settings are read after this, and the
    // next Start finds them.
    editor.reset();
    EXPECT_EQ(Profile::Read(SettingsFile()).Get("Window", "Width", "", 16), "600");

    Start();
    EXPECT_EQ(editor->frame().geometry(), QRect(120, 90, 600, 400));
}

TEST_F(EditorTest, WindowKeptOffEveryScreenOpensAtTheBasePlace) {
    Start("[Window]\nLeft=-5000\nTop=40\nWidth=600\nHeight=400\nMaximized=0\n");
    EXPECT_EQ(editor->frame().geometry(), QRect(50, 50, kBaseWSize, kBaseHSize));
}

TEST_F(EditorTest, WindowKeptPartlyOffTheScreenOpensWhollyOnItWithItsTitleBar) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Larger than the screen both ways, so moving the window is not enough: on a 1000 by 800
    // screen it would be 1400 by 1100 and has to shrink too.
    const QByteArray kept = QByteArray("[Window]\nLeft=-500\nTop=-300\nWidth=") +
                            QByteArray::number(screen.width() + 400) +
                            "\nHeight=" + QByteArray::number(screen.height() + 300) +
                            "\nMaximized=0\n";
    Start(kept);
    const QRect opened = editor->frame().geometry();
    EXPECT_TRUE(screen.contains(opened)) << opened.x() << ", " << opened.y();
    EXPECT_GE(opened.top(), screen.top() + 32) << "room for the title bar";
}

}  // namespace
}  // namespace placardo::test
