// A whole run of the installer with its real dialogs, driven by control id: the directory
// dialog, the copy with its progress and Cancel, the launcher entry only after a complete copy.

#include "install/installer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "install/dialog_templates.h"
#include "install/launcher_entry.h"
#include "tests/small_disk.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_message_boxes.h"

namespace placardo::install {
namespace {

// Runs Install from start to end on temporary directories, with scripted steps working the real
// dialogs. A test registers its steps with Then before it calls Run, which returns when the
// installer is done and checks that no dialog came unexpected or was left open. The tests then
// compare the result with what is on disk: the program and launcher entry after a success, and
// neither of them after a cancel or a failure.
QByteArray Pattern(int size) {
    QByteArray bytes(size, '\0');
    // The i / 509 term keeps the pattern from repeating every 256 bytes, so blocks written in the
    // wrong order would not compare equal.
    for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 13 + i / 509) & 0xFF);
    return bytes;
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A control as drawn, one pixel per unit at any screen ratio.
QImage Seen(QWidget* control) {
    // grab() gives device pixels: at a ratio of 2 a control of 234 by 24 comes back as 468 by 48.
    // Scaling to the control's own size keeps the coordinates in the tests valid, and the fast
    // transformation picks existing pixels without blending, so colours can be compared exactly.
    return control->grab().toImage().scaled(control->size(), Qt::IgnoreAspectRatio,
                                            Qt::FastTransformation);
}

// The right end of the blue part of the progress bar, along one of its rows.
int BlueEdge(const QImage& bar) {
    // Stays 0 when the row has no blue. The x + 1 turns the last blue column into a width: a last
    // column of 155 gives 156.
    int edge = 0;
    for (int x = 1; x < bar.width(); ++x)
        if (bar.pixel(x, 6) == qRgb(0, 0, 255)) edge = x + 1;
    return edge;
}

class InstallerTest : public ::testing::Test {
protected:
    // LauncherEntryPath follows this variable, so the entry lands in the fixture's own directory
    // and not in the user's menu.
    void SetUp() override { qputenv("XDG_DATA_HOME", data.path().toLocal8Bit()); }
    void TearDown() override { qunsetenv("XDG_DATA_HOME"); }

    QString Source() const { return dist.filePath(QStringLiteral("PLACRD30.EX_")); }
    QString Exe() const { return installation.targetDir + QStringLiteral("/PLACRD30.EXE"); }
    InstallResult Run() {
        const InstallResult result = Install(installation, dialogs, boxes);
        EXPECT_TRUE(dialogs.unexpected.empty());
        EXPECT_TRUE(dialogs.leftOpen.empty());
        return result;
    }

    QTemporaryDir dist;
    QTemporaryDir home;
    QTemporaryDir data;
    // Members are initialised in the order they are declared, so dist and home have to stand above
    // this one, which uses their paths.
    Installation installation{dist.path(), home.filePath(QStringLiteral("PLACRD30"))};
    ScriptedDialogs dialogs;
    ScriptedMessageBoxes boxes;
};

TEST_F(InstallerTest, CopiesTheProgramWithItsProgressAndWritesAValidLauncherEntry) {
    const QByteArray program = Pattern(4096);
    ASSERT_TRUE(Write(Source(), program));
    const QString offered = installation.targetDir;
    dialogs.Then("DirInputDlg", [&](DialogDriver& d) {
        EXPECT_EQ(d.dialog().windowTitle(), QStringLiteral("Placardo Installing"));
        EXPECT_EQ(d.Text(kDirEdit), offered.toStdString());
        const QImage icon = Seen(d.dialog().Item(kIconArea));
        EXPECT_EQ(icon.pixel(1, 5), qRgb(0, 0, 0)) << "the icon's frame";
        EXPECT_EQ(icon.pixel(2, 6), qRgb(255, 255, 255)) << "the icon's plate";
        d.Click(kDirOk);
    });
    // The bar as the user sees it, each time the copy hands the dialog its messages.
    int edge = -1;
    QSize barSize;
    dialogs.Then("InstallDlg", [&](DialogDriver& d) {
        QWidget* bar = d.dialog().Item(kProgressControl);
        barSize = bar->size();
        // The dialog owns the timer, so the sampling ends with the dialog and its bar.
        auto* watch = new QTimer(&d.dialog());
        QObject::connect(watch, &QTimer::timeout, [&edge, bar] {
            const QImage seen = Seen(bar);
            // Column 233 and row 23 are the last of the 234 by 24 control, so these two pixels lie
            // on its right and bottom edges.
            EXPECT_EQ(seen.pixel(233, 12), qRgb(0, 0, 0)) << "the control's frame stays";
            EXPECT_EQ(seen.pixel(100, 23), qRgb(0, 0, 0));
            // Keeps the furthest edge seen. It would still be -1 if the timer had not fired, as
            // BlueEdge gives at least 0.
            edge = std::max(edge, BlueEdge(seen));
        });
        // A timer of 0 ms fires on each pass through the event loop, so the bar is sampled
        // whenever the copy lets messages through.
        watch->start(0);
    });

    ASSERT_EQ(Run(), InstallResult::Installed);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(barSize, QSize(234, 24));
    // The 4096 bytes make 3 blocks, with the progress drawn before each. Before the last one 2 of
    // 3 are done, and 234 * 2 / 3 = 156; a rounded 66 percent would give 154.
    EXPECT_EQ(edge, 156) << "66 % of the bar's 234 pixels before the last, empty read";
    EXPECT_EQ(Read(Exe()), program);
    EXPECT_TRUE(QFileInfo(Exe()).isExecutable());

    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(QStringLiteral("desktop-file-validate"), {LauncherEntryPath()});
    // A validator that is not installed stops the test here, because waitForFinished returns false
    // for a process that did not start.
    ASSERT_TRUE(validate.waitForFinished(30000));
    EXPECT_EQ(validate.exitCode(), 0) << validate.readAll().toStdString();
    const QByteArray entry = Read(LauncherEntryPath());
    // The newlines on both sides pin the match to a whole line of the entry.
    EXPECT_TRUE(entry.contains("\nExec=\"" + Exe().toUtf8() + "\"\n")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("\nPath=" + offered.toUtf8() + "\n")) << entry.toStdString();
}

TEST_F(InstallerTest, ADirectoryThatCannotBeTheTargetIsRefusedAndTheDialogStaysOpen) {
    ASSERT_TRUE(Write(Source(), Pattern(100)));
    // The slash and 49 letters make 50 characters, one more than the message allows.
    const QString overlong = QStringLiteral("/") + QString(49, u'x');
    const struct {
        QString typed;
        const char* message;
    } refused[] = {
        {QStringLiteral("PLACRD30"), "The directory must be a full path, starting with /."},
        {overlong, "The directory name is longer than 49 characters."},
    };
    dialogs.Then("DirInputDlg", [&](DialogDriver& d) {
        size_t shown = 0;
        for (const auto& r : refused) {
            d.Type(kDirEdit, r.typed.toStdString());
            d.Click(kDirOk);
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(static_cast<QLineEdit*>(d.dialog().Item(kDirEdit))->selectedText(), r.typed)
                << "the text is not cut, and is selected for retyping";
            // The expected count goes up inside the check, so each refusal must show exactly one
            // box.
            EXPECT_EQ(boxes.shown.size(), ++shown);
            // EXPECT_EQ does not stop the test, so back() needs its own guard against an empty
            // list.
            if (!boxes.shown.empty()) {
                EXPECT_EQ(boxes.shown.back().text, r.message);
            }
        }
        // After the refusals the dialog is still open, and it has to be left for Run() to return.
        d.Click(kDirExit);
    });

    EXPECT_EQ(Run(), InstallResult::Stopped);
    EXPECT_FALSE(QFileInfo::exists(installation.targetDir));
    // The overlong path points straight below the root, so that is where a directory made by
    // mistake would be.
    EXPECT_FALSE(QFileInfo::exists(QDir(QStringLiteral("/")).filePath(QString(49, u'x'))));
    EXPECT_FALSE(QFileInfo::exists(LauncherEntryPath()));
}

TEST_F(InstallerTest, CancelDuringTheCopyLeavesNoProgramFileAndNoLauncherEntry) {
    // Twenty full blocks and an empty one, which leaves the copy many chances to notice the
    // Cancel.
    ASSERT_TRUE(Write(Source(), Pattern(40960)));
    dialogs.Then("DirInputDlg", [](DialogDriver& d) { d.Click(kDirOk); });
    dialogs.Then("InstallDlg", [](DialogDriver& d) { d.Click(kCopyCancel); });

    EXPECT_EQ(Run(), InstallResult::Stopped);
    EXPECT_TRUE(boxes.shown.empty());
    // The default filter of isEmpty passes over hidden files, so Hidden is added to catch a
    // partial copy under a dot name.
    EXPECT_TRUE(QDir(installation.targetDir)
                    .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_FALSE(QFileInfo::exists(LauncherEntryPath()));
}

TEST_F(InstallerTest, AFailedCopyShowsItsMessageAndWritesNoLauncherEntry) {
    const struct {
        const char* what;
        // Run in table order, just before the installer: the first case needs the source still
        // missing, and the second writes it and moves the target below a plain file, where no
        // directory can be made.
        std::function<void()> prepare;
        const char* message;
    } cases[] = {
        {"missing source", [] {}, "Could not Open source file"},
        {"target below a file",
         [&] {
             ASSERT_TRUE(Write(Source(), Pattern(100)));
             ASSERT_TRUE(Write(home.filePath(QStringLiteral("taken")), "a file"));
             installation.targetDir = home.filePath(QStringLiteral("taken/PLACRD30"));
         },
         "Error while creating file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.shown.clear();
        dialogs.Then("DirInputDlg", [](DialogDriver& d) { d.Click(kDirOk); });
        dialogs.Then("InstallDlg", [](DialogDriver&) {});
        c.prepare();
        EXPECT_EQ(Run(), InstallResult::Failed);
        ASSERT_EQ(boxes.shown.size(), 1u);
        const std::string& text = boxes.shown[0].text;
        // Only the first line is fixed; a reason with the path can follow it.
        EXPECT_EQ(text.substr(0, text.find('\n')), c.message);
        EXPECT_EQ(boxes.shown[0].caption, "Error");
        EXPECT_FALSE(QFileInfo::exists(Exe()));
        EXPECT_FALSE(QFileInfo::exists(LauncherEntryPath()));
    }
}

// The names in the target directory are the installer's: a link planted there is replaced, and
// what it pointed at is neither written nor made executable.
TEST_F(InstallerTest, LinksInTheTargetDirectoryAreReplacedNeverWrittenThrough) {
    const QByteArray program = Pattern(4096);
    ASSERT_TRUE(Write(Source(), program));
    ASSERT_TRUE(QDir().mkpath(installation.targetDir));
    QTemporaryDir elsewhere;
    const QString victims[] = {elsewhere.filePath(QStringLiteral("a")),
                               elsewhere.filePath(QStringLiteral("b")),
                               elsewhere.filePath(QStringLiteral("c"))};
    // Paired with victims by index: the program, the icon beside it and the launcher entry.
    const QString names[] = {Exe(), installation.targetDir + QStringLiteral("/placardo.png"),
                             LauncherEntryPath()};
    // A link can be made only in a folder that exists, and the installer has not run yet.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(LauncherEntryPath()).path()));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Write(victims[i], "precious"));
        // Starting without any execute bit means that one found later must have been set through
        // the link.
        ASSERT_TRUE(
            QFile::setPermissions(victims[i], QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        ASSERT_TRUE(QFile::link(victims[i], names[i]));
    }
    dialogs.Then("DirInputDlg", [](DialogDriver& d) { d.Click(kDirOk); });
    dialogs.Then("InstallDlg", [](DialogDriver&) {});
    ASSERT_EQ(Run(), InstallResult::Installed);
    EXPECT_EQ(Read(Exe()), program);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(QFileInfo(names[i]).isSymLink()) << names[i].toStdString();
        EXPECT_EQ(Read(victims[i]), "precious");
        EXPECT_FALSE(QFileInfo(victims[i]).isExecutable());
    }
}

// A launcher step that fails takes the program with it: nothing of the run is left.
TEST_F(InstallerTest, AReadOnlyApplicationsFolderLeavesNothingInstalled) {
    test::SmallDisk disk;
    PLACARDO_NEED_DISK(disk);
    // Made while the disk still takes writes, so that the step that fails is writing the entry and
    // not making its folder.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(disk.path("applications"))));
    ASSERT_TRUE(disk.MakeReadOnly());
    // Takes the place of the value from SetUp; TearDown unsets it either way.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(disk.path("")));
    ASSERT_TRUE(Write(Source(), Pattern(8192)));
    dialogs.Then("DirInputDlg", [](DialogDriver& d) { d.Click(kDirOk); });
    dialogs.Then("InstallDlg", [](DialogDriver&) {});
    EXPECT_EQ(Run(), InstallResult::Failed);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("placardo-3.0.desktop': Read-only file system"),
              std::string::npos)
        << boxes.shown[0].text;
    // The target is not on the read-only disk, so the program could be written there and has to be
    // removed again.
    EXPECT_TRUE(QDir(installation.targetDir)
                    .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// The disk fills up after the program: the icon beside it is what cannot be written.
TEST_F(InstallerTest, AFullDiskAtTheIconLeavesNothingInstalled) {
    test::SmallDisk disk;
    PLACARDO_NEED_DISK(disk);
    installation.targetDir = QString::fromStdString(disk.path("PLACRD30"));
    // Made before the disk is filled, as a new directory can need space of its own.
    ASSERT_TRUE(QDir().mkpath(installation.targetDir));
    // The source lies outside the small disk and takes none of its room. The 8192 bytes left there
    // match the program's size, so the icon is the first to find no space.
    ASSERT_TRUE(Write(Source(), Pattern(8192)));
    disk.Fill(8192);  // room for the program and no more
    dialogs.Then("DirInputDlg", [](DialogDriver& d) { d.Click(kDirOk); });
    dialogs.Then("InstallDlg", [](DialogDriver&) {});
    EXPECT_EQ(Run(), InstallResult::Failed);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("placardo.png"), std::string::npos) << boxes.shown[0].text;
    EXPECT_NE(boxes.shown[0].text.find("No space left on device"), std::string::npos)
        << boxes.shown[0].text;
    EXPECT_TRUE(QDir(installation.targetDir)
                    .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    // The entry's folder is on another disk that still has room, so a full disk alone would not
    // keep the entry from being written.
    EXPECT_FALSE(QFileInfo::exists(LauncherEntryPath()));
}

}  // namespace
}  // namespace placardo::install
