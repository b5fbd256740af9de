// The launcher entry: where it goes, that the desktop's own validator accepts it for awkward
// paths, and the icon written beside the program.

#include "install/launcher_entry.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/desktop_identity.h"

namespace placardo::install {
namespace {

// Builds launcher entries, compares their lines with the expected text and passes the files to
// desktop-file-validate, which has to be installed. The fixture points XDG_DATA_HOME at a
// temporary directory, so the entry is written there and not among the user's own. Environment
// variables belong to the whole process, so what a test changes has to be put back for the next
// one.
struct Validation {
    int exitCode;
    QString output;
};

Validation DesktopFileValidate(const QString& path) {
    QProcess process;
    // Both streams go into one output, so a complaint is seen whichever stream it was written to.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("desktop-file-validate"), {path});
    // Also false when the program cannot be started. The -1 fails the callers' check for 0, and
    // the error text takes the place of the validator's output.
    if (!process.waitForFinished(30000)) return {-1, process.errorString()};
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

// A file that cannot be opened reads as empty, so the checks for expected lines fail.
QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class LauncherEntryTest : public ::testing::Test {
protected:
    void SetUp() override { qputenv("XDG_DATA_HOME", data.path().toLocal8Bit()); }
    void TearDown() override { qunsetenv("XDG_DATA_HOME"); }

    QTemporaryDir data;
    QTemporaryDir target;
};

TEST_F(LauncherEntryTest, WritesAValidEntryAndTheIconBesideTheProgram) {
    const QString dir = target.filePath(QStringLiteral("PLACRD30"));
    ASSERT_TRUE(QDir().mkpath(dir));
    QString error;
    ASSERT_TRUE(WriteLauncher(dir + QStringLiteral("/PLACRD30.EXE"), dir, error))
        << error.toStdString();

    EXPECT_EQ(LauncherEntryPath(),
              data.filePath(QStringLiteral("applications/placardo-3.0.desktop")));
    const Validation validation = DesktopFileValidate(LauncherEntryPath());
    EXPECT_EQ(validation.exitCode, 0) << validation.output.toStdString();
    // The validator can print warnings and still exit with 0, so the output has to be empty as
    // well.
    EXPECT_TRUE(validation.output.isEmpty()) << validation.output.toStdString();

    const QString entry = ReadText(LauncherEntryPath());
    // The newlines on both sides match a whole line; without the first, the end of a GenericName
    // line could match too.
    EXPECT_TRUE(entry.contains(QStringLiteral("\nName=Placardo 3.0\n")));
    for (const char* lang : {"de", "es", "fr", "pl"})
        for (const char* key : {"GenericName", "Comment"})
            EXPECT_TRUE(entry.contains(
                QStringLiteral("\n%1[%2]=").arg(QLatin1String(key), QLatin1String(lang))))
                << key << '[' << lang << "]: the desktop shows the user's language";
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=\"%1/PLACRD30.EXE\"\n").arg(dir)));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nPath=%1\n").arg(dir)));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nIcon=%1/placardo.png\n").arg(dir)));
    EXPECT_TRUE(
        entry.contains(QStringLiteral("\nStartupWMClass=%1\n").arg(QLatin1String(kWindowClass))))
        << "the dock groups the editor's window under this entry";
    const QImage icon(dir + QStringLiteral("/placardo.png"));
    EXPECT_EQ(icon.size(), QSize(128, 128));
}

TEST_F(LauncherEntryTest, AwkwardPathsAreEscapedSoTheEntryStaysValid) {
    const QString dir = QStringLiteral("/tmp/a b/$x\"%y`z\\w");
    const QString text = LauncherEntryText(dir + QStringLiteral("/PLACRD30.EXE"), dir,
                                           dir + QStringLiteral("/placardo.png"));
    // Exec is escaped twice, first for its quotes and then as a string value: a dollar sign gets
    // one backslash, which is then doubled, and a single backslash becomes two and then four. The
    // percent sign is doubled because Exec uses it for field codes.
    EXPECT_TRUE(text.contains(
        QStringLiteral("\nExec=\"/tmp/a b/\\\\$x\\\\\"%%y\\\\`z\\\\\\\\w/PLACRD30.EXE\"\n")))
        << text.toStdString();
    // Path is a plain string value, so only the backslash is doubled and the quote, dollar and
    // percent signs stay as they are.
    EXPECT_TRUE(text.contains(QStringLiteral("\nPath=/tmp/a b/$x\"%y`z\\\\w\n")));

    const QString path = data.filePath(QStringLiteral("awkward.desktop"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    file.close();
    const Validation validation = DesktopFileValidate(path);
    EXPECT_EQ(validation.exitCode, 0) << validation.output.toStdString();
}

TEST_F(LauncherEntryTest, DataHomeDefaultsToLocalShare) {
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(ApplicationsDir(),
              QDir::home().filePath(QStringLiteral(".local/share/applications")));
    qputenv("XDG_DATA_HOME", "relative/dir");
    EXPECT_EQ(ApplicationsDir(), QDir::home().filePath(QStringLiteral(".local/share/applications")))
        << "a relative XDG_DATA_HOME is ignored, as the base directory rules say";

    // HOME unset: the home of the user database, never "/.local".
    const QByteArray home = qgetenv("HOME");
    qunsetenv("HOME");
    const passwd* entry = ::getpwuid(::getuid());
    const QString user = entry && entry->pw_dir ? QString::fromLocal8Bit(entry->pw_dir) : "";
    EXPECT_EQ(ApplicationsDir(), user.isEmpty() || user == "/"
                                     ? QString()
                                     : user + QStringLiteral("/.local/share/applications"));
    // The checks above are EXPECTs, which do not leave the test on failure, so HOME is restored
    // either way.
    qputenv("HOME", home);
}

}  // namespace
}  // namespace placardo::install
