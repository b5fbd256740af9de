// The editor's keys on a real X display, driven as a keyboard user drives it (xdotool), under a
// window manager (openbox) and without one: the standard keys and the arrows keep working after
// the gallery, a menu opened and left by keyboard, and a dialog.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <memory>

#include "editor/editor.h"
#include "editor/main_frame.h"
#include "tests/editor/display_session.h"

namespace placardo::test {
namespace {

// What a dialog or the editor may take to come and go on a loaded machine.
constexpr int kWindowMs = 20000;

enum class Desktop { WindowManager, Bare };

class KeyboardSessionTest : public ::testing::TestWithParam<Desktop>, protected DisplaySession {
protected:
    void SetUp() override {
        ASSERT_TRUE(PrepareSession());
        ASSERT_TRUE(StartDisplay());
        if (GetParam() == Desktop::WindowManager) {
            wm = std::make_unique<Background>(QStringLiteral("openbox"), QStringList(), env);
            // The manager is there once it names itself on the root window.
            ASSERT_TRUE(WaitFor([&] {
                const auto said = Output(
                    QStringLiteral("xprop"),
                    {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}, env);
                return said && said->contains(QStringLiteral("window id"));
            }));
        }
    }

    void StartEditor(const QStringList& arguments = {}) {
        editor = std::make_unique<Background>(QStringLiteral(PLACARDO_EDITOR), arguments, env);
        // A loaded machine may take longer to start the editor than to open a dialog.
        ASSERT_TRUE(WaitFor([&] { return Visible(QString::fromLatin1(kCaption)); }, kStartMs))
            << "the editor's window never showed";
        ASSERT_TRUE(EditorHasKeyboard()) << "the editor's window showed without the keyboard";
    }
    void Type(const QString& text) {
        ASSERT_TRUE(Output(QStringLiteral("xdotool"), {QStringLiteral("type"), text}, env));
    }
    bool Visible(const QString& caption) {
        const auto found = Output(QStringLiteral("xdotool"),
                                  {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                   QStringLiteral("--name"), u'^' + caption + u'$'},
                                  env);
        return found && !found->trimmed().isEmpty();
    }
    // A window of that caption has the keyboard, so what is typed next goes to it: a window just
    // mapped may not have it yet, and keys typed then go to the one that had it.
    bool HasKeyboard(const QString& caption) {
        const auto focus =
            Output(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}, env);
        const auto windows = Output(
            QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--name"), u'^' + caption + u'$'}, env);
        return focus && windows && windows->split(u'\n').contains(focus->trimmed());
    }
    bool Shows(const QString& caption) {
        return WaitFor([&] { return HasKeyboard(caption); }, kWindowMs);
    }
    // The window closes and the editor's has the keyboard again, as a user sees before typing on.
    bool Gone(const QString& caption) {
        return WaitFor([&] { return !Visible(caption); }, kWindowMs) && EditorHasKeyboard();
    }
    bool EditorHasKeyboard() { return Shows(QString::fromLatin1(kCaption)); }
    // The window that has the keyboard shows a sign: the size of its insert written in blue above
    // it (and the chosen line's place beside), where the gallery has no blue.
    bool ShowsASign() {
        const auto focus =
            Output(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}, env);
        const QString shot = Path("window.png");
        if (!focus || !Output(QStringLiteral("import"),
                              {QStringLiteral("-window"), focus->trimmed(), shot}, env))
            return false;
        const QImage image(shot);
        int blue = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                blue += qBlue(p) > 180 && qRed(p) < 80 && qGreen(p) < 80;
            }
        return blue > 20;
    }
    // Ctrl+S asks for the template's name; Escape leaves the dialog.
    void SaveAsks(const char* after) {
        SCOPED_TRACE(after);
        ASSERT_TRUE(Keys({QStringLiteral("ctrl+s")}));
        ASSERT_TRUE(Shows(QStringLiteral("File Open"))) << "Ctrl+S is dead " << after;
        ASSERT_TRUE(Keys({QStringLiteral("Escape")}));
        ASSERT_TRUE(Gone(QStringLiteral("File Open")));
    }
    // Ctrl+S with a name typed into the dialog; the template written, as placardo-batch reads it.
    QJsonObject Save(const char* name) {
        EXPECT_TRUE(Keys({QStringLiteral("ctrl+s")}));
        EXPECT_TRUE(Shows(QStringLiteral("File Open")));
        Type(Path(name));
        EXPECT_TRUE(Keys({QStringLiteral("Return")}));
        EXPECT_TRUE(Gone(QStringLiteral("File Open")));
        EXPECT_TRUE(WaitFor([&] { return QFile::exists(Path(name)); }, kWindowMs));
        return Dump(Path(name));
    }
    QJsonObject Dump(const QString& file) {
        const auto json =
            Output(QStringLiteral(PLACARDO_BATCH_TOOL), {QStringLiteral("dump"), file}, env);
        return json ? QJsonDocument::fromJson(json->toUtf8()).object() : QJsonObject();
    }
    // Past the title screen and the insert size (the first part) to format 5, by keyboard.
    void ChooseFifthFormat() {
        ASSERT_TRUE(Keys({QStringLiteral("Return")}));
        ASSERT_TRUE(Shows(QStringLiteral("Select Insert Size")));
        ASSERT_TRUE(Keys({QStringLiteral("Return")}));
        ASSERT_TRUE(Gone(QStringLiteral("Select Insert Size")));
        ASSERT_FALSE(ShowsASign()) << "the gallery shows what only a sign shows";
        ASSERT_TRUE(Keys({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"),
                          QStringLiteral("Tab"), QStringLiteral("Return")}));
        // The chosen format's sign comes after the main window's deferred-command delay, and
        // later still on a loaded machine.
        ASSERT_TRUE(WaitFor([&] { return ShowsASign(); }, kWindowMs));
    }

    std::unique_ptr<Background> wm;
    std::unique_ptr<Background> editor;
};

float Margin(const QJsonObject& sign, int line) {
    return static_cast<float>(sign[QStringLiteral("lineMargin")].toArray()[line].toDouble());
}

TEST_P(KeyboardSessionTest, KeysLiveAfterTheGalleryMenusAndDialogs) {
    ASSERT_NO_FATAL_FAILURE(StartEditor());
    ASSERT_NO_FATAL_FAILURE(ChooseFifthFormat());
    // Format 5's second line, "301", is selected as the format comes: the arrows move it.
    ASSERT_NO_FATAL_FAILURE(SaveAsks("after the gallery"));
    ASSERT_TRUE(Keys({QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Right")}));
    ASSERT_TRUE(Keys({QStringLiteral("alt"), QStringLiteral("Escape")}));
    ASSERT_NO_FATAL_FAILURE(SaveAsks("after Alt, Escape"));
    ASSERT_TRUE(
        Keys({QStringLiteral("alt+f"), QStringLiteral("Escape"), QStringLiteral("Escape")}));
    ASSERT_NO_FATAL_FAILURE(SaveAsks("after Alt+F, Escape, Escape"));
    ASSERT_TRUE(Keys({QStringLiteral("alt+e"), QStringLiteral("a"), QStringLiteral("t")}));
    ASSERT_TRUE(Shows(QStringLiteral("Text Edit")));
    ASSERT_TRUE(Keys({QStringLiteral("Escape")}));
    ASSERT_TRUE(Gone(QStringLiteral("Text Edit")));
    ASSERT_TRUE(Keys({QStringLiteral("Right"), QStringLiteral("Right")}));

    const QJsonObject saved = Save("moved.tpl");
    ASSERT_TRUE(Keys({QStringLiteral("ctrl+q")}));
    EXPECT_TRUE(editor->process().waitForFinished(kWindowMs)) << "Ctrl+Q is dead";

    ASSERT_FALSE(saved.isEmpty());
    EXPECT_EQ(saved[QStringLiteral("lineText")].toArray()[1].toString(), "301");
    EXPECT_NEAR(Margin(saved, 1), 7.25f + 5 * 0.01f, 1e-4) << "five nudges of 1/100 inch";
    EXPECT_FLOAT_EQ(Margin(saved, 0), 0.75f) << "the other line stays";
}

TEST_P(KeyboardSessionTest, ArrowsMoveTheSelectionOfATemplateOpenedAtStart) {
    ASSERT_TRUE(Output(
        QStringLiteral(PLACARDO_BATCH_TOOL),
        {QStringLiteral("new"), QStringLiteral("--part"), QStringLiteral("PLS48"),
         QStringLiteral("--format"), QStringLiteral("2"), QStringLiteral("-o"), Path("door.tpl")},
        env));
    const QJsonObject before = Dump(Path("door.tpl"));
    ASSERT_NO_FATAL_FAILURE(StartEditor({Path("door.tpl")}));
    ASSERT_TRUE(Keys({QStringLiteral("Left"), QStringLiteral("Left")}));
    const QJsonObject saved = Save("door-moved.tpl");
    const int last = saved[QStringLiteral("numLines")].toInt() - 1;
    ASSERT_GE(last, 0);
    EXPECT_NEAR(Margin(saved, last), Margin(before, last) - 0.02f, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Desktops, KeyboardSessionTest,
                         ::testing::Values(Desktop::WindowManager, Desktop::Bare),
                         [](const ::testing::TestParamInfo<Desktop>& desktop) {
                             return desktop.param == Desktop::WindowManager ? "WindowManager"
                                                                            : "NoWindowManager";
                         });

}  // namespace
}  // namespace placardo::test
