// The editor program in real display servers. Under a headless Weston with its desktop shell
// (Wayland) the compositor's screenshot shows the title screen pixel for pixel as the editor
// draws it; under Xvfb (X11) the window's class is the StartupWMClass of the installed launcher
// entry, whatever the program file is called, and keys pressed as a user types reach the editor:
// Page Down steps the batch, UnDo and Redo reach the file saved.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "batch/template_file.h"
#include "editor/title_screen.h"
#include "model/palette.h"
#include "model/sign.h"
#include "model/sign_record.h"
#include "model/text_codec.h"
#include "platform/qt_color.h"
#include "tests/editor/display_session.h"
#include "tests/editor/editor_fixture.h"
#include "tests/file_bytes.h"

namespace placardo::test {
namespace {

// Whether the picture lies somewhere in the screenshot, every pixel the same.
bool Shows(const QImage& screenshot, const QImage& picture) {
    const QImage shot = screenshot.convertToFormat(QImage::Format_RGB32);
    const QImage want = picture.convertToFormat(QImage::Format_RGB32);
    const int w = want.width();
    const int h = want.height();
    for (int y = 0; y + h <= shot.height(); ++y)
        for (int x = 0; x + w <= shot.width(); ++x) {
            bool same = true;
            for (int row = 0; same && row < h; ++row) {
                const auto* a = reinterpret_cast<const QRgb*>(shot.constScanLine(y + row)) + x;
                const auto* b = reinterpret_cast<const QRgb*>(want.constScanLine(row));
                for (int col = 0; same && col < w; ++col)
                    same = ((a[col] ^ b[col]) & 0xFFFFFF) == 0;
            }
            if (same) return true;
        }
    return false;
}

class DesktopSessionTest : public EditorTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        ASSERT_TRUE(QFile::setPermissions(runtime.path(),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("PLACARDO_HOME"), dir.path());
        // The English texts the tests read, whatever the desktop running them speaks.
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    }

    // The environment of a program on that display; none when Xvfb named no display.
    std::optional<QProcessEnvironment> X11Client(const XvfbDisplay& xvfb) {
        if (!xvfb.Ready()) return std::nullopt;
        QProcessEnvironment client = env;
        client.insert(QStringLiteral("DISPLAY"), xvfb.Name());
        client.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return client;
    }

    QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
};

TEST_F(DesktopSessionTest, WaylandCompositorShowsTheTitleScreen) {
    // The title screen as the editor draws it, here offscreen with the same fonts.
    Start();
    TitleScreen* title = ctx().windows.hWndFirstScreen;
    ASSERT_NE(title, nullptr);
    title->UpdateWindow();
    const QImage drawn = title->Backing().copy();
    editor.reset();

    const QString socket =
        QStringLiteral("placardo-test-%1").arg(QCoreApplication::applicationPid());
    Background weston(QStringLiteral("weston"),
                      {QStringLiteral("--backend=headless-backend.so"),
                       QStringLiteral("--use-pixman"), QStringLiteral("--socket=") + socket,
                       QStringLiteral("--width=1024"), QStringLiteral("--height=768"),
                       QStringLiteral("--shell=desktop-shell.so"), QStringLiteral("--idle-time=0"),
                       QStringLiteral("--log=") + runtime.filePath(QStringLiteral("weston.log")),
                       // Lets weston-screenshooter read the output.
                       QStringLiteral("--debug")},
                      env);
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(runtime.filePath(socket)); })) << [&] {
        QFile log(runtime.filePath(QStringLiteral("weston.log")));
        return log.open(QIODevice::ReadOnly) ? log.readAll().toStdString() : "no log";
    }();

    QProcessEnvironment client = env;
    client.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
    client.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    Background placardo(QStringLiteral(PLACARDO_EDITOR), {}, client);
    // The title screen stays five seconds after its first paint.
    QDir shots(runtime.path());
    QImage last;
    const bool shown = WaitFor([&] {
        if (!Output(QStringLiteral("weston-screenshooter"), {}, client, shots.path())) return false;
        for (const QString& name : shots.entryList({QStringLiteral("wayland-screenshot-*.png")})) {
            last = QImage(shots.filePath(name));
            shots.remove(name);
        }
        return !last.isNull() && Shows(last, drawn);
    });
    EXPECT_TRUE(placardo.Running()) << placardo.process().readAllStandardError().toStdString();
    if (!shown && !last.isNull()) last.save(QDir(dir.path()).filePath("screenshot.png"));
    EXPECT_TRUE(shown) << "the compositor's last screenshot: " << last.width() << " x "
                       << last.height();
}

TEST_F(DesktopSessionTest, X11WindowClassIsTheLaunchersStartupWMClass) {
    QFile entry(QStringLiteral(PLACARDO_DESKTOP_ENTRY));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QRegularExpressionMatch startup =
        QRegularExpression(QStringLiteral("\nStartupWMClass=([^\n]+)\n"))
            .match(QString::fromUtf8(entry.readAll()));
    ASSERT_TRUE(startup.hasMatch());

    XvfbDisplay xvfb(env);
    std::optional<QProcessEnvironment> display = X11Client(xvfb);
    ASSERT_TRUE(display.has_value()) << "Xvfb named no display";
    QProcessEnvironment& client = *display;

    // The installer copies the program under a name of its own.
    const QString copy = QDir(dir.path()).filePath(QStringLiteral("PLACRD30.EXE"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PLACARDO_EDITOR), copy));
    for (const QString& program : {QStringLiteral(PLACARDO_EDITOR), copy}) {
        // Each a first start of its own: nothing the one before left when it was ended.
        const QString home = QDir(dir.path()).filePath(QFileInfo(program).fileName() + ".home");
        ASSERT_TRUE(QDir().mkpath(home));
        client.insert(QStringLiteral("PLACARDO_HOME"), home);
        Background placardo(program, {}, client);
        std::optional<QString> windows;
        ASSERT_TRUE(WaitFor([&] {
            windows = Output(
                QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--name"), QString::fromLatin1(kCaption)},
                client);
            return windows.has_value();
        })) << program.toStdString();
        const QString window = windows->split(u'\n', Qt::SkipEmptyParts).value(0);
        const auto wmClass =
            Output(QStringLiteral("xprop"),
                   {QStringLiteral("-id"), window, QStringLiteral("WM_CLASS")}, client);
        ASSERT_TRUE(wmClass.has_value());
        const QRegularExpressionMatch names =
            QRegularExpression(QStringLiteral("= \"([^\"]*)\", \"([^\"]*)\"")).match(*wmClass);
        ASSERT_TRUE(names.hasMatch()) << wmClass->toStdString();
        EXPECT_EQ(names.captured(2), startup.captured(1)) << program.toStdString();
    }
}

// Page Down pressed as fast as a user types steps one sign a press, as clicks on Next do. Each
// sign of the batch has a background of its own, so the draw area's middle says which is shown.
TEST_F(DesktopSessionTest, X11PageDownStepsOneSignAPressAtTypingSpeed) {
    const Palette& palette = FactoryPalette();
    constexpr int kSigns = 12;
    QByteArray batch;
    for (int i = 0; i < kSigns; ++i) {
        Sign sign = EmptySign();
        InitSign(sign, "Arial");
        sign.part = 1;
        sign.numLines = 0;
        CopyText(sign.background, FieldText(palette.colors[3 + i].name));
        const SignBytes bytes = SerializeSign(sign);
        batch.append(reinterpret_cast<const char*>(bytes.data()),
                     static_cast<qsizetype>(bytes.size()));
    }
    const QString plb = QDir(dir.path()).filePath(QStringLiteral("rooms.plb"));
    ASSERT_TRUE(WriteBytes(plb, batch));
    const auto shown = [&](const QImage& screen, QPoint at) {
        const QRgb pixel = screen.pixel(at) & 0xFFFFFFu;
        for (int i = 0; i < kSigns; ++i)
            if ((QtColor(ColorValue(palette.colors[3 + i])).rgb() & 0xFFFFFFu) == pixel)
                return i + 1;
        return 0;
    };

    XvfbDisplay xvfb(env);
    std::optional<QProcessEnvironment> display = X11Client(xvfb);
    ASSERT_TRUE(display.has_value()) << "Xvfb named no display";
    QProcessEnvironment& client = *display;
    Background placardo(QStringLiteral(PLACARDO_EDITOR), {plb}, client);
    QString window;
    ASSERT_TRUE(WaitFor([&] {
        const auto found = Output(QStringLiteral("xdotool"),
                                  {QStringLiteral("search"), QStringLiteral("--name"),
                                   u'^' + QString::fromLatin1(kCaption)},
                                  client);
        window = found ? found->split(u'\n', Qt::SkipEmptyParts).value(0) : QString();
        return !window.isEmpty();
    }));
    const auto geometry =
        Output(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), window}, client);
    ASSERT_TRUE(geometry.has_value());
    const QRegularExpressionMatch place =
        QRegularExpression(QStringLiteral("Position: (\\d+),(\\d+).*Geometry: (\\d+)x(\\d+)"),
                           QRegularExpression::DotMatchesEverythingOption)
            .match(*geometry);
    ASSERT_TRUE(place.hasMatch()) << geometry->toStdString();
    // The draw area is centred in the window.
    const QPoint middle(place.captured(1).toInt() + place.captured(3).toInt() / 2,
                        place.captured(2).toInt() + place.captured(4).toInt() / 2);
    const QString shot = QDir(dir.path()).filePath(QStringLiteral("screen.png"));
    const auto sign = [&] {
        if (!Output(QStringLiteral("import"),
                    {QStringLiteral("-window"), QStringLiteral("root"), shot}, client))
            return -1;
        return shown(QImage(shot), middle);
    };
    // The title screen gives way to the batch's first sign.
    ASSERT_TRUE(WaitFor([&] { return sign() == 1; })) << "shows sign " << sign();

    ASSERT_TRUE(Output(QStringLiteral("xdotool"),
                       {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}, client));
    QStringList presses = {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")};
    for (int i = 0; i < 10; ++i) presses << QStringLiteral("Next");
    ASSERT_TRUE(Output(QStringLiteral("xdotool"), presses, client));
    int last = 0;
    EXPECT_TRUE(WaitFor([&] { return (last = sign()) == 11; }, 5000)) << "shows sign " << last;
    EXPECT_TRUE(placardo.Running());
}

// The keys a user would press, on the editor under Xvfb: three nudges of the one line, a colour,
// Fit to Insert, then Ctrl+Z four times and Ctrl+Y once. The three presses are one step, so the
// four undo all three steps (the last finds UnDo grayed) and the redo moves the line again: the
// saved template is the one opened but for the line's margin.
TEST_F(DesktopSessionTest, X11UndoAndRedoFromTheKeyboardReachTheSavedTemplate) {
    Sign sign = EmptySign();
    InitSign(sign, "Arial");
    sign.part = 4;  // 4" x 8"
    CopyText(sign.background, "01 White");
    CopyText(sign.lineText[0], "Outpatient Registration");  // past the insert's edge
    sign.lineMargin[0] = 0.625f;
    sign.lineBaseline[0] = 3.375f;
    sign.lineSize[0] = 0.88f;
    sign.numLines = 1;
    const QString opened = QDir(dir.path()).filePath(QStringLiteral("door.tpl"));
    std::string error;
    ASSERT_TRUE(WriteTemplate(opened.toStdString(), sign, error)) << error;

    XvfbDisplay xvfb(env);
    std::optional<QProcessEnvironment> display = X11Client(xvfb);
    ASSERT_TRUE(display.has_value()) << "Xvfb named no display";
    const QProcessEnvironment& client = *display;
    Background placardo(QStringLiteral(PLACARDO_EDITOR), {opened}, client, dir.path());
    const auto xdotool = [&](const QStringList& arguments) {
        return Output(QStringLiteral("xdotool"), arguments, client);
    };
    // The visible top-level windows: the editor's, and a dialog (which has no title) or an open
    // menu over it.
    const auto shown = [&] {
        const auto ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                  QStringLiteral("--class"), QStringLiteral(".")});
        return ids ? ids->split(u'\n', Qt::SkipEmptyParts) : QStringList();
    };
    const auto key = [&](const QString& keys) {
        return xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"),
                                   QStringLiteral("150")} +
                       keys.split(u' '))
            .has_value();
    };
    // Keys that open a window over the editor's (through a menu, each given the time to open
    // it), then keys for it once it has the keyboard, until it has gone.
    const auto inWindow = [&](const QStringList& opening, const QStringList& then) {
        const qsizetype before = shown().size();
        for (const QString& keys : opening) {
            if (!key(keys)) return false;
            QThread::msleep(500);
        }
        if (!WaitFor([&] { return shown().size() > before; })) return false;
        for (const QString& keys : then) key(keys);
        return WaitFor([&] { return shown().size() == before; });
    };
    QString frame;
    ASSERT_TRUE(WaitFor([&] {
        const auto ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                  QStringLiteral("--name"), QString::fromLatin1(kCaption)});
        if (ids) frame = ids->split(u'\n', Qt::SkipEmptyParts).value(0);
        return !frame.isEmpty();
    }));
    // A click on the line's first letter, in the window of a first start (452 x 310 at 50, 50),
    // whose menu bar a later click also leaves: the line stays selected, the draw area takes
    // the keys.
    const auto clickLine = [&] {
        return xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), frame,
                        QStringLiteral("60"), QStringLiteral("225"), QStringLiteral("click"),
                        QStringLiteral("1")})
            .has_value();
    };
    ASSERT_TRUE(clickLine());  // the title screen goes, the template opens
    QThread::msleep(1500);
    ASSERT_TRUE(clickLine());
    ASSERT_TRUE(key(QStringLiteral("Right Right Right")));
    // The colour dialog opens on OK: Shift+Tab reaches the colour list.
    ASSERT_TRUE(inWindow({QStringLiteral("alt+c"), QStringLiteral("f")},
                         {QStringLiteral("shift+Tab Down Down"), QStringLiteral("Return")}));
    ASSERT_TRUE(
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), frame}).has_value());
    ASSERT_TRUE(inWindow({QStringLiteral("alt+t")}, {QStringLiteral("i")}));
    ASSERT_TRUE(clickLine());
    ASSERT_TRUE(key(QStringLiteral("ctrl+z ctrl+z ctrl+z ctrl+z ctrl+y")));
    ASSERT_TRUE(inWindow({QStringLiteral("ctrl+s")},
                         {QStringLiteral("ctrl+a"), QStringLiteral("s a v e d period t p l"),
                          QStringLiteral("Return")}));
    const QString saved = QDir(dir.path()).filePath(QStringLiteral("saved.tpl"));
    ASSERT_TRUE(WaitFor([&] { return QFileInfo(saved).size() == 6600; }))
        << placardo.process().readAllStandardError().toStdString();

    const auto dump = [&](const QString& path) {
        const auto json =
            Output(QStringLiteral(PLACARDO_BATCH_TOOL), {QStringLiteral("dump"), path}, env);
        return json ? QJsonDocument::fromJson(json->toUtf8()).object() : QJsonObject();
    };
    QJsonObject want = dump(opened);
    const QJsonObject got = dump(saved);
    ASSERT_FALSE(want.isEmpty());
    const double margin = got.value(QStringLiteral("lineMargin")).toArray().at(0).toDouble();
    EXPECT_NEAR(margin, 0.625 + 3 * 0.01, 0.002) << "three steps of 1/100 inch, redone";
    QJsonArray margins = want.value(QStringLiteral("lineMargin")).toArray();
    margins.replace(0, margin);
    want.insert(QStringLiteral("lineMargin"), margins);
    EXPECT_EQ(got, want) << "the colour and the size as they were opened: "
                         << QJsonDocument(got).toJson().toStdString();
}

// The editor in the desktop's language, as a user of a German desktop starts it: the menu bar
// reads "Datei" where the English one reads "File". The bar's strip of the screenshot differs
// from the English one, and Alt+D, the mnemonic of "&Datei" that no English menu has, opens a
// menu there and nothing in English.
TEST_F(DesktopSessionTest, X11MenuBarSpeaksTheDesktopsLanguage) {
    Sign sign = EmptySign();
    InitSign(sign, "Arial");
    const QString opened = QDir(dir.path()).filePath(QStringLiteral("plate.tpl"));
    std::string error;
    ASSERT_TRUE(WriteTemplate(opened.toStdString(), sign, error)) << error;
    XvfbDisplay xvfb(env);
    std::optional<QProcessEnvironment> display = X11Client(xvfb);
    ASSERT_TRUE(display.has_value()) << "Xvfb named no display";
    const auto xdotool = [&](const QProcessEnvironment& client, const QStringList& arguments) {
        return Output(QStringLiteral("xdotool"), arguments, client);
    };
    struct Run {
        QImage bar;
        bool altDOpens = false;
        bool altFOpens = false;
    };
    const auto run = [&](const QString& language, const QString& locale) {
        Run seen;
        QProcessEnvironment client = *display;
        client.remove(QStringLiteral("LC_ALL"));
        client.remove(QStringLiteral("LC_MESSAGES"));
        client.insert(QStringLiteral("LANGUAGE"), language);
        client.insert(QStringLiteral("LANG"), locale);
        const QString home = QDir(dir.path()).filePath(language);
        EXPECT_TRUE(QDir().mkpath(home));
        client.insert(QStringLiteral("PLACARDO_HOME"), home);
        Background placardo(QStringLiteral(PLACARDO_EDITOR), {opened}, client, dir.path());
        QString frame;
        EXPECT_TRUE(WaitFor([&] {
            const auto ids =
                xdotool(client, {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                 QStringLiteral("--name"), QString::fromLatin1(kCaption)});
            if (ids) frame = ids->split(u'\n', Qt::SkipEmptyParts).value(0);
            return !frame.isEmpty();
        }));
        if (frame.isEmpty()) return seen;
        // A click on the title screen lets the template's sign, and the menu bar, come.
        xdotool(client, {QStringLiteral("mousemove"), QStringLiteral("--window"), frame,
                         QStringLiteral("200"), QStringLiteral("200"), QStringLiteral("click"),
                         QStringLiteral("1")});
        QThread::msleep(1500);
        const auto geometry = xdotool(client, {QStringLiteral("getwindowgeometry"), frame});
        const QRegularExpressionMatch place =
            QRegularExpression(QStringLiteral("Position: (\\d+),(\\d+).*Geometry: (\\d+)x"),
                               QRegularExpression::DotMatchesEverythingOption)
                .match(geometry.value_or(QString()));
        EXPECT_TRUE(place.hasMatch());
        const QString shot = QDir(dir.path()).filePath(language + QStringLiteral(".png"));
        EXPECT_TRUE(Output(QStringLiteral("import"),
                           {QStringLiteral("-window"), QStringLiteral("root"), shot}, client));
        seen.bar = QImage(shot).copy(place.captured(1).toInt(), place.captured(2).toInt(),
                                     place.captured(3).toInt(), 20);
        const auto visible = [&] {
            const auto ids =
                xdotool(client, {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                 QStringLiteral("--class"), QStringLiteral(".")});
            return ids ? ids->split(u'\n', Qt::SkipEmptyParts).size() : 0;
        };
        const auto opens = [&](const QString& keys) {
            const qsizetype before = visible();
            xdotool(client, {QStringLiteral("windowfocus"), QStringLiteral("--sync"), frame});
            xdotool(client, {QStringLiteral("key"), keys});
            const bool popped = WaitFor([&] { return visible() > before; }, 3000);
            xdotool(client,
                    {QStringLiteral("key"), QStringLiteral("Escape"), QStringLiteral("Escape")});
            WaitFor([&] { return visible() == before; }, 3000);
            return popped;
        };
        seen.altDOpens = opens(QStringLiteral("alt+d"));
        seen.altFOpens = opens(QStringLiteral("alt+f"));
        EXPECT_TRUE(placardo.Running()) << language.toStdString();
        return seen;
    };
    const Run english = run(QStringLiteral("en"), QStringLiteral("C.UTF-8"));
    const Run german = run(QStringLiteral("de"), QStringLiteral("de_DE.UTF-8"));
    ASSERT_FALSE(english.bar.isNull());
    ASSERT_FALSE(german.bar.isNull());
    EXPECT_NE(german.bar, english.bar) << "the menu bar reads the same in German";
    EXPECT_TRUE(english.altFOpens) << "\"&File\"";
    EXPECT_FALSE(english.altDOpens) << "no English menu has D";
    EXPECT_TRUE(german.altDOpens) << "\"&Datei\"";
}

}  // namespace
}  // namespace placardo::test
