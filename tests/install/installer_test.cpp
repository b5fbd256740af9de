// A whole run of the installer with its real dialogs, driven by control id: the directory
// dialog, the copy with its progress and Cancel, the launcher entry only after a complete copy.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "install/installer.h"
#include "install/launcher_entry.h"
#include "install/template_dialog.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace placardo::install {
namespace {

// Runs each step once its dialog is showing, in order; a step that returns false stays to run
// again on the next look.
class DialogScript {
public:
    using Step = std::function<bool(TemplateDialog&)>;

    void Add(const char* dialog, Step step) { steps_.push_back({dialog, std::move(step)}); }
    void Start() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
        timer_.start(0);
    }
    bool Done() const { return next_ == steps_.size(); }

private:
    void Look() {
        if (Done()) return;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = dynamic_cast<TemplateDialog*>(widget);
            if (!dialog || !dialog->isVisible() || dialog->objectName() != QLatin1String(steps_[next_].first))
                continue;
            if (steps_[next_].second(*dialog)) ++next_;
            return;
        }
    }

    std::vector<std::pair<const char*, Step>> steps_;
    size_t next_ = 0;
    QTimer timer_;
};

void Press(TemplateDialog& dialog, int id) { static_cast<QPushButton*>(dialog.Item(id))->click(); }

QByteArray Pattern(int size) {
    QByteArray bytes(size, '\0');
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

// The right end of the blue part of the progress bar, along its middle row.
int BlueEdge(const QImage& bar) {
    int edge = 0;
    for (int x = 1; x < bar.width(); ++x)
        if (bar.pixel(x, 6) == qRgb(0, 0, 255)) edge = x + 1;
    return edge;
}

class InstallerTest : public ::testing::Test {
protected:
    void SetUp() override { qputenv("XDG_DATA_HOME", data.path().toLocal8Bit()); }
    void TearDown() override { qunsetenv("XDG_DATA_HOME"); }

    QString Source() const { return dist.filePath(QStringLiteral("PLACRD30.EX_")); }
    QString Exe() const { return installation.targetDir + QStringLiteral("/PLACRD30.EXE"); }
    InstallResult Run() {
        script.Start();
        const InstallResult result = Install(installation, boxes);
        EXPECT_TRUE(script.Done()) << "the installer ended before the script";
        return result;
    }

    QTemporaryDir dist;
    QTemporaryDir home;
    QTemporaryDir data;
    Installation installation{dist.path(), home.filePath(QStringLiteral("PLACRD30"))};
    ScriptedMessageBoxes boxes;
    DialogScript script;
};

TEST_F(InstallerTest, CopiesTheProgramWithItsProgressAndWritesAValidLauncherEntry) {
    const QByteArray program = Pattern(4096);
    ASSERT_TRUE(Write(Source(), program));
    const QString offered = installation.targetDir;
    script.Add("DirInputDlg", [&](TemplateDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Placardo Installing"));
        EXPECT_EQ(dialog.ItemText(kDirEdit), offered);
        Press(dialog, kDirOk);
        return true;
    });
    int edge = 0;
    script.Add("InstallDlg", [&](TemplateDialog& dialog) {
        edge = std::max(edge, BlueEdge(dialog.DrawnItem(kProgressControl)->Backing()));
        return edge >= 156;
    });

    ASSERT_EQ(Run(), InstallResult::Installed);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(edge, 156) << "66 % of the bar's 234 pixels before the last, empty read";
    EXPECT_EQ(Read(Exe()), program);
    EXPECT_TRUE(QFileInfo(Exe()).isExecutable());

    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(QStringLiteral("desktop-file-validate"), {LauncherEntryPath()});
    ASSERT_TRUE(validate.waitForFinished(30000));
    EXPECT_EQ(validate.exitCode(), 0) << validate.readAll().toStdString();
    const QByteArray entry = Read(LauncherEntryPath());
    EXPECT_TRUE(entry.contains("\nExec=\"" + Exe().toUtf8() + "\"\n")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("\nPath=" + offered.toUtf8() + "\n")) << entry.toStdString();
}

TEST_F(InstallerTest, ADirectoryThatCannotBeTheTargetIsRefusedAndTheDialogStaysOpen) {
    ASSERT_TRUE(Write(Source(), Pattern(100)));
    const QString overlong = QStringLiteral("/") + QString(49, u'x');
    const struct {
        QString typed;
        const char* message;
    } refused[] = {
        {QStringLiteral("PLACRD30"), "The directory must be a full path, starting with /."},
        {overlong, "The directory name is longer than 49 characters."},
    };
    size_t shown = 0;
    for (const auto& r : refused) {
        script.Add("DirInputDlg", [&](TemplateDialog& dialog) {
            dialog.SetItemText(kDirEdit, r.typed);
            Press(dialog, kDirOk);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(static_cast<QLineEdit*>(dialog.Item(kDirEdit))->selectedText(), r.typed)
                << "the text is not cut, and is selected for retyping";
            EXPECT_EQ(boxes.shown.size(), ++shown);
            if (!boxes.shown.empty()) {
                EXPECT_EQ(boxes.shown.back().text, r.message);
            }
            return true;
        });
    }
    script.Add("DirInputDlg", [&](TemplateDialog& dialog) {
        Press(dialog, kDirExit);
        return true;
    });

    EXPECT_EQ(Run(), InstallResult::Stopped);
    EXPECT_FALSE(QFileInfo::exists(installation.targetDir));
    EXPECT_FALSE(QFileInfo::exists(QDir(QStringLiteral("/")).filePath(QString(49, u'x'))));
    EXPECT_FALSE(QFileInfo::exists(LauncherEntryPath()));
}

TEST_F(InstallerTest, CancelDuringTheCopyLeavesNoProgramFileAndNoLauncherEntry) {
    ASSERT_TRUE(Write(Source(), Pattern(40960)));
    script.Add("DirInputDlg", [&](TemplateDialog& dialog) {
        Press(dialog, kDirOk);
        return true;
    });
    script.Add("InstallDlg", [&](TemplateDialog& dialog) {
        Press(dialog, kCopyCancel);
        return true;
    });

    EXPECT_EQ(Run(), InstallResult::Stopped);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(QDir(installation.targetDir).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_FALSE(QFileInfo::exists(LauncherEntryPath()));
}

TEST_F(InstallerTest, AFailedCopyShowsItsMessageAndWritesNoLauncherEntry) {
    const struct {
        const char* what;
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
        DialogScript fresh;
        fresh.Add("DirInputDlg", [&](TemplateDialog& dialog) {
            Press(dialog, kDirOk);
            return true;
        });
        c.prepare();
        fresh.Start();
        EXPECT_EQ(Install(installation, boxes), InstallResult::Failed);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, c.message);
        EXPECT_EQ(boxes.shown[0].caption, "Error");
        EXPECT_FALSE(QFileInfo::exists(Exe()));
        EXPECT_FALSE(QFileInfo::exists(LauncherEntryPath()));
    }
}

}  // namespace
}  // namespace placardo::install
