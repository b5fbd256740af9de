// The distribution folder the installer runs from, and the standard route: cmake --install into
// a scratch prefix gives files the desktop's own validators accept, and the Debian package holds
// the same files.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/desktop_identity.h"

namespace {

// Names the desktop entry, the metainfo, the file types and the icons; it must equal
// placardo::kDesktopFileName, which is checked further down.
const QString kAppId = QStringLiteral("org.placardo.Placardo");

struct ToolRun {
    int exitCode;
    QString out;  // standard output and error together
};

// Runs a tool to its end and returns its status with everything it printed, so a failing check can
// show why. A tool that can't start and one still running after 120 seconds both come back as -1
// with Qt's error text, and a crash gives -1 too. Leaving the function destroys the QProcess,
// which kills a process still running.
ToolRun RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return {-1, program + QStringLiteral(": ") + process.errorString()};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

// Every file below dir, relative to it, sorted.
QStringList FilesBelow(const QString& dir) {
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(dir).relativeFilePath(it.next());
    // QDirIterator promises no order, so both sides of a comparison are sorted the same way.
    files.sort();
    return files;
}

// What an installation holds below its prefix: eight fixed files and eight icons, 16 in all. Both
// the installed tree and the package are compared with it, so a file added to the install rules
// has to be added here.
QStringList ExpectedFiles() {
    QStringList files = {
        QStringLiteral("bin/placardo"),
        QStringLiteral("bin/placardo-batch"),
        QStringLiteral("share/applications/%1.desktop").arg(kAppId),
        QStringLiteral("share/doc/placardo/copyright"),
        QStringLiteral("share/man/man1/placardo-batch.1.gz"),
        QStringLiteral("share/man/man1/placardo.1.gz"),
        QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId),
        QStringLiteral("share/mime/packages/%1.xml").arg(kAppId),
    };
    // arg(size) fills both %1 places, giving 16x16 for 16, and the second arg fills %2.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        files << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId);
    files.sort();
    return files;
}

TEST(DistributionFolder, HoldsTheInstallerTheProgramFileByteForByteAndTheIcon) {
    const QDir dist(QStringLiteral(PLACARDO_BUILD_DIR "/dist"));
    // Compared as a complete list: an extra file fails just as a lacking one does.
    EXPECT_EQ(FilesBelow(dist.path()),
              (QStringList{QStringLiteral("PLACRD30.EX_"), QStringLiteral("install"),
                           QStringLiteral("placardo.png")}));
    EXPECT_TRUE(QFileInfo(dist.filePath(QStringLiteral("install"))).isExecutable());
    QFile editor(QStringLiteral(PLACARDO_EDITOR));
    QFile program(dist.filePath(QStringLiteral("PLACRD30.EX_")));
    ASSERT_TRUE(editor.open(QIODevice::ReadOnly));
    ASSERT_TRUE(program.open(QIODevice::ReadOnly));
    // EXPECT_TRUE on the comparison keeps a failure from printing two whole programs.
    EXPECT_TRUE(editor.readAll() == program.readAll());
    // An image that can't be loaded has size 0 x 0, so this covers a damaged or absent icon.
    EXPECT_EQ(QImage(dist.filePath(QStringLiteral("placardo.png"))).size(), QSize(128, 128));
}

// Installs the build into a scratch folder anew for each test, so a test may write into the tree
// without affecting another; QTemporaryDir removes it afterwards.
class InstalledTree : public ::testing::Test {
protected:
    void SetUp() override {
        const ToolRun install =
            RunTool(QStringLiteral(PLACARDO_CMAKE),
                    {QStringLiteral("--install"), QStringLiteral(PLACARDO_BUILD_DIR),
                     QStringLiteral("--prefix"), prefix.path()});
        // A fatal failure in SetUp keeps the test body from running on a half-installed tree.
        ASSERT_EQ(install.exitCode, 0) << install.out.toStdString();
    }
    QString At(const QString& relative) const { return QDir(prefix.path()).filePath(relative); }

    QTemporaryDir prefix;
};

TEST_F(InstalledTree, HoldsTheProgramsAndTheDesktopFiles) {
    EXPECT_EQ(FilesBelow(prefix.path()), ExpectedFiles());

    const ToolRun help =
        RunTool(At(QStringLiteral("bin/placardo-batch")), {QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("usage: placardo-batch")))
        << help.out.toStdString();

    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage icon(
            At(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId)));
        EXPECT_EQ(icon.size(), QSize(size, size));
    }
}

TEST_F(InstalledTree, DesktopEntryMetainfoFileTypesAndManualPagePassTheirValidators) {
    const QString desktop = At(QStringLiteral("share/applications/%1.desktop").arg(kAppId));
    const ToolRun entry = RunTool(QStringLiteral("desktop-file-validate"), {desktop});
    EXPECT_EQ(entry.exitCode, 0) << entry.out.toStdString();
    // The validator can print a warning and still exit with 0, so its output has to be empty as
    // well.
    EXPECT_TRUE(entry.out.isEmpty()) << entry.out.toStdString();
    QFile desktopFile(desktop);
    ASSERT_TRUE(desktopFile.open(QIODevice::ReadOnly));
    const QByteArray desktopText = desktopFile.readAll();
    // The newlines on both sides tie the match to a complete line, with nothing after %f.
    EXPECT_TRUE(desktopText.contains("\nExec=placardo %f\n"))
        << "a file manager hands the editor the template or batch opened";
    EXPECT_TRUE(
        desktopText.contains(QByteArray("\nStartupWMClass=") + placardo::kWindowClass + '\n'))
        << "the dock groups the editor's window under this entry";
    EXPECT_EQ(kAppId, QLatin1String(placardo::kDesktopFileName));

    const ToolRun metainfo =
        RunTool(QStringLiteral("appstreamcli"),
                {QStringLiteral("validate"), QStringLiteral("--no-net"),
                 At(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId))});
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.out.toStdString();

    const QString mime = At(QStringLiteral("share/mime/packages/%1.xml").arg(kAppId));
    const ToolRun xml = RunTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), mime});
    EXPECT_EQ(xml.exitCode, 0) << xml.out.toStdString();
    // The desktop's own database reads the types and their globs.
    const ToolRun database =
        RunTool(QStringLiteral("update-mime-database"), {At(QStringLiteral("share/mime"))});
    // globs2 is written by this run, so a failure here leaves nothing to read below.
    ASSERT_EQ(database.exitCode, 0) << database.out.toStdString();
    QFile globs(At(QStringLiteral("share/mime/globs2")));
    ASSERT_TRUE(globs.open(QIODevice::ReadOnly));
    const QByteArray globLines = globs.readAll();
    // A globs2 line is weight:type:glob; starting at the first colon leaves the weight open.
    EXPECT_TRUE(globLines.contains(":application/x-placardo-template:*.tpl\n"))
        << globLines.toStdString();
    EXPECT_TRUE(globLines.contains(":application/x-placardo-batch:*.plb\n"))
        << globLines.toStdString();

    QByteArray batchPage;
    for (const char* name : {"placardo.1", "placardo-batch.1"}) {
        const QString page = At(QStringLiteral("share/man/man1/%1").arg(QLatin1String(name)));
        // gzip -dc writes the page to standard output, from where it is saved beside the .gz file
        // for groff to read.
        const ToolRun unzipped =
            RunTool(QStringLiteral("gzip"), {QStringLiteral("-dc"), page + QStringLiteral(".gz")});
        ASSERT_EQ(unzipped.exitCode, 0) << name << unzipped.out.toStdString();
        QFile plain(page);
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        plain.write(unzipped.out.toUtf8());
        plain.close();
        const ToolRun roff =
            RunTool(QStringLiteral("groff"),
                    {QStringLiteral("-ww"), QStringLiteral("-z"), QStringLiteral("-man"), page});
        EXPECT_EQ(roff.exitCode, 0) << name;
        // -ww turns on the warnings and -z suppresses the formatted page, so whatever is printed
        // is a complaint.
        EXPECT_TRUE(roff.out.isEmpty()) << name << roff.out.toStdString();
        if (QLatin1String(name) == QLatin1String("placardo-batch.1"))
            batchPage = unzipped.out.toUtf8();
    }
    // The commands come from --help: only its commands block, each command once.
    const qsizetype commands = batchPage.indexOf("\n.SH COMMANDS\n");
    const qsizetype exits = batchPage.indexOf("\n.SH EXIT STATUS\n");
    // indexOf gives -1 for a heading it can't find, and the order matters, since the length below
    // is exits - commands.
    ASSERT_TRUE(commands >= 0 && exits > commands) << batchPage.toStdString();
    const QByteArray section = batchPage.mid(commands, exits - commands);
    EXPECT_TRUE(section.startsWith("\n.SH COMMANDS\n.TP\n.B new ")) << section.toStdString();
    EXPECT_TRUE(section.contains(".B render FILE")) << section.toStdString();
    EXPECT_FALSE(section.contains("help COMMAND")) << "the usage line is no command";
    EXPECT_FALSE(section.contains("success")) << "the exit statuses have their own section";

    QFile copyright(At(QStringLiteral("share/doc/placardo/copyright")));
    ASSERT_TRUE(copyright.open(QIODevice::ReadOnly));
    EXPECT_TRUE(copyright.readAll().startsWith(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
}

// The package of this build tree, made once for the tests below; empty when cpack failed.
class DebianPackage : public ::testing::Test {
protected:
    // gtest calls this once before the first test of the suite, hence the static members. deb is
    // set when cpack succeeds and leaves exactly one package; otherwise it stays empty and log
    // keeps cpack's output for SetUp to show.
    static void SetUpTestSuite() {
        out = new QTemporaryDir;
        const ToolRun cpack = RunTool(
            QStringLiteral(PLACARDO_CPACK),
            {QStringLiteral("--config"), QStringLiteral(PLACARDO_BUILD_DIR "/CPackConfig.cmake"),
             QStringLiteral("-B"), out->path()});
        log = cpack.out;
        const QStringList debs =
            QDir(out->path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
        if (cpack.exitCode == 0 && debs.size() == 1) deb = QDir(out->path()).filePath(debs.front());
    }
    // Deleting the QTemporaryDir removes the package with it, so the path in deb is usable until
    // here.
    static void TearDownTestSuite() { delete out; }
    // A test stops here when there is no package, with cpack's output as the reason.
    void SetUp() override { ASSERT_FALSE(deb.isEmpty()) << log.toStdString(); }

    // Asks dpkg-deb for one control field; trimmed() drops the newline at its end.
    static QString Field(const char* name) {
        return RunTool(QStringLiteral("dpkg-deb"),
                       {QStringLiteral("--field"), deb, QLatin1String(name)})
            .out.trimmed();
    }

    static inline QTemporaryDir* out = nullptr;
    static inline QString deb;
    static inline QString log;
};

TEST_F(DebianPackage, HoldsTheInstalledFilesTheChangelogsVersionAndTheDependencies) {
    const ToolRun contents =
        RunTool(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), deb});
    ASSERT_EQ(contents.exitCode, 0) << contents.out.toStdString();
    QStringList files;
    // Lines read like "-rw-r--r-- root/root 1234 DATE TIME ./usr/bin/placardo". The leading -
    // picks regular files and skips directories and links; the capture drops ./usr/, leaving
    // bin/placardo as in ExpectedFiles().
    const QRegularExpression fileLine(QStringLiteral("^-\\S+ \\S+ +\\d+ \\S+ \\S+ \\./usr/(.+)$"));
    for (const QString& line : contents.out.split(u'\n')) {
        const QRegularExpressionMatch match = fileLine.match(line);
        if (match.hasMatch()) files << match.captured(1);
    }
    files.sort();
    // The installed tree's files, and what Debian asks of every package besides.
    QStringList expected = ExpectedFiles();
    expected << QStringLiteral("share/doc/placardo/changelog.Debian.gz")
             << QStringLiteral("share/lintian/overrides/placardo");
    expected.sort();
    EXPECT_EQ(files, expected) << contents.out.toStdString();

    // The version is the one of debian/changelog's first entry, as the source package's.
    QFile changelog(QStringLiteral(PLACARDO_SOURCE_DIR "/debian/changelog"));
    ASSERT_TRUE(changelog.open(QIODevice::ReadOnly));
    const QString top = QString::fromUtf8(changelog.readLine());
    // The bracket and space after the version rule out a longer one that merely begins alike.
    EXPECT_TRUE(top.startsWith(QStringLiteral("placardo (%1) ").arg(Field("Version"))))
        << top.toStdString() << " against " << Field("Version").toStdString();

    const QString depends = Field("Depends");
    EXPECT_TRUE(depends.contains(QStringLiteral("libqt6widgets6"))) << depends.toStdString();
    EXPECT_TRUE(depends.contains(QStringLiteral("fonts-liberation"))) << depends.toStdString();
}

// Clean at every level lintian has, each remaining tag overridden with its reason. Its
// hardening checks (stack protector, fortified calls, full RELRO) judge the programs a package
// ships: those of the Release build, not of the sanitizer tree.
TEST_F(DebianPackage, LintianFindsNothingInTheReleaseBuild) {
    // The macro is fixed when the test is built; GTEST_SKIP returns at once and reports skipped,
    // not failed.
    if (!PLACARDO_RELEASE_PROGRAMS) GTEST_SKIP() << "not the Release build";
    const ToolRun lintian =
        RunTool(QStringLiteral("lintian"), {QStringLiteral("-EvIL"), QStringLiteral("+pedantic"),
                                            QStringLiteral("--tag-display-limit=0"), deb});
    EXPECT_EQ(lintian.exitCode, 0) << lintian.out.toStdString();
    // Lintian can exit with 0 and still list tags of lower severity, so the output is searched
    // too. MultilineOption lets ^ match at each line start; notes, which begin with N:, don't
    // match.
    const QRegularExpression tag(QStringLiteral("^[EWIPXC]: "),
                                 QRegularExpression::MultilineOption);
    EXPECT_FALSE(tag.match(lintian.out).hasMatch()) << lintian.out.toStdString();
}

}  // namespace
