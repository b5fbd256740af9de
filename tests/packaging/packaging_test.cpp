// The distribution folder the installer runs from, and the standard route: cmake --install into
// a scratch prefix gives files the desktop's own validators accept, and the Debian package holds
// the same files.

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "platform/desktop_identity.h"
#include "platform/menu_template.h"
#include "resources/menus.h"
#include "tests/file_bytes.h"
#include "tests/packaging/tool_run.h"

namespace {

// Names the desktop entry, metainfo, MIME package and icons in every expected path below. It is
// spelled out here and compared with placardo::kDesktopFileName in a test, so changing the
// program's constant alone fails instead of shifting both sides together.
const QString kAppId = QStringLiteral("org.placardo.Placardo");

using placardo::test::ReadBytes;
using placardo::test::RunTool;
using placardo::test::ToolRun;

// Every file below dir, relative to it, sorted.
QStringList FilesBelow(const QString& dir) {
    QStringList files;
    // QDir::Hidden makes a stray dot file show up in the comparison. Only files are listed, so an
    // empty directory goes unnoticed.
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(dir).relativeFilePath(it.next());
    // QDirIterator promises no order. ExpectedFiles sorts the same way, so the two lists can be
    // compared element by element.
    files.sort();
    return files;
}

// The paths are relative to the install prefix. Both the installed tree and the Debian package are
// compared with this list exactly, so a file added to or dropped from the install rules must
// change here too.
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
    // The first arg fills both %1 places and the second fills %2: size 16 gives
    // share/icons/hicolor/16x16/apps/org.placardo.Placardo.png.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        files << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId);
    // The icons were appended last but belong between share/doc and share/man, so the list has to
    // be sorted after the loop.
    files.sort();
    return files;
}

TEST(DistributionFolder, HoldsTheInstallerTheProgramFileByteForByteAndTheIcon) {
    const QDir dist(QStringLiteral(PLACARDO_BUILD_DIR "/dist"));
    // The list is exact, so an extra file fails as well as a missing one. It stands in
    // FilesBelow's order, which compares character codes: capital P, then i, then p.
    EXPECT_EQ(FilesBelow(dist.path()),
              (QStringList{QStringLiteral("PLACRD30.EX_"), QStringLiteral("install"),
                           QStringLiteral("placardo.png")}));
    EXPECT_TRUE(QFileInfo(dist.filePath(QStringLiteral("install"))).isExecutable());
    QFile editor(QStringLiteral(PLACARDO_EDITOR));
    QFile program(dist.filePath(QStringLiteral("PLACRD30.EX_")));
    ASSERT_TRUE(editor.open(QIODevice::ReadOnly));
    ASSERT_TRUE(program.open(QIODevice::ReadOnly));
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both whole programs on a mismatch.
    EXPECT_TRUE(editor.readAll() == program.readAll());
    // An image that cannot be loaded has size 0x0, so a missing or damaged icon fails here too.
    EXPECT_EQ(QImage(dist.filePath(QStringLiteral("placardo.png"))).size(), QSize(128, 128));
}

// Installs the build tree into a fresh prefix for each test. Some tests write into the prefix (a
// MIME database, unpacked manual pages), and the separate folder keeps those files out of the
// exact listing another test makes.
class InstalledTree : public ::testing::Test {
protected:
    void SetUp() override {
        const ToolRun install =
            RunTool(QStringLiteral(PLACARDO_CMAKE),
                    {QStringLiteral("--install"), QStringLiteral(PLACARDO_BUILD_DIR),
                     QStringLiteral("--prefix"), prefix.path()});
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to examine
        // a half-installed tree.
        ASSERT_EQ(install.exitCode, 0) << install.out.toStdString();
    }
    QString At(const QString& relative) const { return QDir(prefix.path()).filePath(relative); }

    QTemporaryDir prefix;
};

TEST_F(InstalledTree, HoldsTheProgramsAndTheDesktopFiles) {
    // Has to run before anything writes below the prefix, since one extra file breaks the
    // equality.
    EXPECT_EQ(FilesBelow(prefix.path()), ExpectedFiles());

    const ToolRun help =
        RunTool(At(QStringLiteral("bin/placardo-batch")), {QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("usage: placardo-batch")))
        << help.out.toStdString();

    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // The listing above proves only that the names exist. This decodes each icon and holds its
        // pixels to the size its folder promises.
        const QImage icon(
            At(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId)));
        EXPECT_EQ(icon.size(), QSize(size, size));
    }
}

TEST_F(InstalledTree, DesktopEntryMetainfoFileTypesAndManualPagePassTheirValidators) {
    const QString desktop = At(QStringLiteral("share/applications/%1.desktop").arg(kAppId));
    const ToolRun entry = RunTool(QStringLiteral("desktop-file-validate"), {desktop});
    EXPECT_EQ(entry.exitCode, 0) << entry.out.toStdString();
    // The validator can print hints and warnings and still exit with 0, so silence is required as
    // well.
    EXPECT_TRUE(entry.out.isEmpty()) << entry.out.toStdString();
    QFile desktopFile(desktop);
    ASSERT_TRUE(desktopFile.open(QIODevice::ReadOnly));
    const QByteArray desktopText = desktopFile.readAll();
    // The newlines on both sides pin the whole line: a key that merely ends in Exec, or further
    // arguments after %f, would not match.
    EXPECT_TRUE(desktopText.contains("\nExec=placardo %f\n"))
        << "a file manager hands the editor the template or batch opened";
    EXPECT_TRUE(
        desktopText.contains(QByteArray("\nStartupWMClass=") + placardo::kWindowClass + '\n'))
        << "the dock groups the editor's window under this entry";
    EXPECT_EQ(kAppId, QLatin1String(placardo::kDesktopFileName));

    const QString metainfoFile = At(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId));
    const ToolRun metainfo = RunTool(QStringLiteral("appstreamcli"),
                                     {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                      QStringLiteral("--pedantic"), metainfoFile});
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.out.toStdString();
    // The exit status does not tell which remarks were printed, so this one is looked for by its
    // tag.
    EXPECT_FALSE(metainfo.out.contains(QStringLiteral("content-rating-missing")))
        << metainfo.out.toStdString();
    // The release is debian/changelog's first entry: its version and its date.
    const QByteArray metainfoText = ReadBytes(metainfoFile);
    const QString changelog =
        QString::fromUtf8(ReadBytes(QStringLiteral(PLACARDO_SOURCE_DIR "/debian/changelog")));
    // Without the multiline option ^ matches only at the start of the text, which ties the match
    // to the newest entry. The lazy group then steps over whole lines to the first " -- " trailer.
    // Capture 1 is the version in parentheses; capture 2 is the day, month and year after the
    // weekday, without the time.
    const QRegularExpressionMatch firstEntry =
        QRegularExpression(QStringLiteral("^placardo \\(([^)]+)\\)[^\\n]*\\n(?:.*\\n)*? -- [^\\n]*"
                                          "  \\w+, (\\d\\d \\w+ \\d{4}) "))
            .match(changelog);
    ASSERT_TRUE(firstEntry.hasMatch()) << changelog.toStdString();
    // Changelog months are English abbreviations, so they are parsed in the C locale. The locale
    // of the machine running the test could expect other names.
    const QDate released =
        QLocale::c().toDate(firstEntry.captured(2), QStringLiteral("dd MMM yyyy"));
    ASSERT_TRUE(released.isValid()) << firstEntry.captured(2).toStdString();
    // The tag is compared as text, so the metainfo has to write version before date, with one
    // space between, and the date in ISO form.
    const QByteArray release = QStringLiteral("<release version=\"%1\" date=\"%2\">")
                                   .arg(firstEntry.captured(1), released.toString(Qt::ISODate))
                                   .toUtf8();
    EXPECT_TRUE(metainfoText.contains(release)) << release.toStdString();

    const QString mime = At(QStringLiteral("share/mime/packages/%1.xml").arg(kAppId));
    const ToolRun xml = RunTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), mime});
    EXPECT_EQ(xml.exitCode, 0) << xml.out.toStdString();
    // The desktop's own database reads the types and their globs.
    const ToolRun database =
        RunTool(QStringLiteral("update-mime-database"), {At(QStringLiteral("share/mime"))});
    ASSERT_EQ(database.exitCode, 0) << database.out.toStdString();
    // update-mime-database has just written this file from the installed package, so it must run
    // first. Each line reads weight:type:glob.
    QFile globs(At(QStringLiteral("share/mime/globs2")));
    ASSERT_TRUE(globs.open(QIODevice::ReadOnly));
    const QByteArray globLines = globs.readAll();
    EXPECT_FALSE(globLines.contains("application/x-placardo-template"))
        << "a name ending in .tpl alone must not make a file a template\n"
        << globLines.toStdString();
    // The leading colon follows the weight, so any weight is accepted:
    // "50:application/x-placardo-batch:*.plb" would match.
    EXPECT_TRUE(globLines.contains(":application/x-placardo-batch:*.plb\n"))
        << globLines.toStdString();

    QByteArray batchPage;
    QByteArray editorPage;
    for (const char* name : {"placardo.1", "placardo-batch.1"}) {
        const QString page = At(QStringLiteral("share/man/man1/%1").arg(QLatin1String(name)));
        const ToolRun unzipped =
            RunTool(QStringLiteral("gzip"), {QStringLiteral("-dc"), page + QStringLiteral(".gz")});
        ASSERT_EQ(unzipped.exitCode, 0) << name << unzipped.out.toStdString();
        // groff is given a plain file, so the unpacked page is written beside its .gz in the
        // scratch prefix.
        QFile plain(page);
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        plain.write(unzipped.out.toUtf8());
        plain.close();
        const ToolRun roff =
            RunTool(QStringLiteral("groff"),
                    {QStringLiteral("-ww"), QStringLiteral("-z"), QStringLiteral("-man"), page});
        EXPECT_EQ(roff.exitCode, 0) << name;
        // With -z groff formats the page but prints no result, and -ww turns on all its warnings.
        // Whatever output remains is therefore a complaint, which need not show in the exit
        // status.
        EXPECT_TRUE(roff.out.isEmpty()) << name << roff.out.toStdString();
        (QLatin1String(name) == QLatin1String("placardo.1") ? editorPage : batchPage) =
            unzipped.out.toUtf8();
    }
    // The editor's page lists every key of the menus' table, as the menus show it.
    const qsizetype keys = editorPage.indexOf("\n.SH KEYS\n");
    const qsizetype environment = editorPage.indexOf("\n.SH ENVIRONMENT\n");
    // indexOf gives -1 for a missing heading. Checking both positions and their order keeps the
    // length passed to mid below positive; KEYS must come before ENVIRONMENT.
    ASSERT_TRUE(keys >= 0 && environment > keys) << editorPage.toStdString();
    const QByteArray keySection = editorPage.mid(keys, environment - keys);
    QStringList pageKeys;  // the bold words of the list's entries
    // Takes the arguments of each .B or .BR line, which are then split at quotes, spaces and
    // commas: .BR Ctrl+O ", " F3 yields Ctrl+O and F3. A key spelled with a space or comma inside
    // would be torn apart and not be found.
    const QRegularExpression bold(QStringLiteral("^\\.BR? (.*)$"),
                                  QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& m : bold.globalMatch(QString::fromUtf8(keySection)))
        pageKeys << m.captured(1).split(QRegularExpression(QStringLiteral("[\" ,]+")),
                                        Qt::SkipEmptyParts);
    const placardo::MenuTemplate* menu = placardo::FindMenuTemplate("SignMainMenu");
    ASSERT_NE(menu, nullptr);
    // One shortcut can hold several keys joined by "; ", and each must be on the page by itself.
    // The check runs one way only: a key that the page lists and the table lacks does not fail.
    for (const placardo::CommandShortcut& shortcut : menu->shortcuts)
        for (const QString& key : QString::fromLatin1(shortcut.keys).split(QStringLiteral("; ")))
            EXPECT_TRUE(pageKeys.contains(key))
                << key.toStdString() << " is missing from the manual page's keys";
    // Both pages name the variables the programs read.
    for (const QByteArray* page : {&editorPage, &batchPage}) {
        const qsizetype at = page->indexOf("\n.SH ENVIRONMENT\n");
        ASSERT_GE(at, 0) << page->left(80).toStdString();
        // The search for the next heading starts at at + 1, since from at it would find this
        // section's own heading again and give an empty section.
        const QByteArray section = page->mid(at, page->indexOf("\n.SH ", at + 1) - at);
        for (const char* variable :
             {"PLACARDO_HOME", "XDG_CONFIG_HOME", "CUPS_SERVER", "QT_QPA_PLATFORM"})
            EXPECT_TRUE(section.contains(QByteArray(".B ") + variable + '\n'))
                << variable << " in " << page->left(30).toStdString();
    }
    // The commands come from --help: only its commands block, each command once.
    const qsizetype commands = batchPage.indexOf("\n.SH COMMANDS\n");
    const qsizetype exits = batchPage.indexOf("\n.SH EXIT STATUS\n");
    ASSERT_TRUE(commands >= 0 && exits > commands) << batchPage.toStdString();
    const QByteArray section = batchPage.mid(commands, exits - commands);
    // Pinning the start of the section shows that nothing from the help text, such as its usage
    // line, slipped in ahead of the first command.
    EXPECT_TRUE(section.startsWith("\n.SH COMMANDS\n.TP\n.B new ")) << section.toStdString();
    EXPECT_TRUE(section.contains(".B render FILE")) << section.toStdString();
    EXPECT_FALSE(section.contains("help COMMAND")) << "the usage line is no command";
    EXPECT_FALSE(section.contains("success")) << "the exit statuses have their own section";
}

// What a file manager makes of files by their names and bytes, through GLib's reading of the
// installed types (the shared MIME database's own rules): a record is a template whatever its
// name, and other programs' .tpl files are not.
// The entry and the metainfo speak each language the editor does: every text a desktop or a
// software centre shows of them (the names, comment and keywords; the summary and each paragraph
// of both descriptions) in German, Spanish, French and Polish, none left in English.
TEST_F(InstalledTree, DesktopEntryAndMetainfoAreTranslated) {
    QMap<QString, QString> entry;
    const QString desktop = QString::fromUtf8(
        ReadBytes(At(QStringLiteral("share/applications/%1.desktop").arg(kAppId))));
    for (const QString& line : desktop.split(QLatin1Char('\n')))
        if (const qsizetype eq = line.indexOf(QLatin1Char('=')); eq > 0)
            entry.insert(line.left(eq), line.mid(eq + 1));

    // "summary/de", "description/de", "release/de" ("/" for English): the texts in order.
    QMap<QString, QStringList> texts;
    QXmlStreamReader xml(
        ReadBytes(At(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId))));
    // Set at the first release element and not cleared afterwards, so the application's own
    // description has to precede the releases in the metainfo. The paragraphs of several releases
    // gather in one list, in document order.
    bool inRelease = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const QString name = xml.name().toString();
        if (name == QLatin1String("release")) inRelease = true;
        // Only the summary and paragraphs are collected; other elements, such as names or list
        // items, are not compared.
        if (name != QLatin1String("summary") && name != QLatin1String("p")) continue;
        // Stays empty for an element without xml:lang, which puts English text under keys such as
        // "summary/".
        QString lang;
        // qualifiedName keeps the xml: prefix; name() would give just "lang".
        for (const QXmlStreamAttribute& a : xml.attributes())
            if (a.qualifiedName() == QLatin1String("xml:lang")) lang = a.value().toString();
        const QString kind = name == QLatin1String("summary") ? name
                             : inRelease                      ? QStringLiteral("release")
                                                              : QStringLiteral("description");
        texts[kind + QLatin1Char('/') + lang] << xml.readElementText().simplified();
    }
    // atEnd is also true once the reader has met an error, so malformed XML ends the loop quietly
    // and shows only here. Markup nested inside a paragraph counts as an error too, because
    // readElementText by default accepts text alone.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();

    for (const char* language : {"de", "es", "fr", "pl"}) {
        SCOPED_TRACE(language);
        const QString lang = QLatin1String(language);
        // The program's name is the same in all languages, so here the localized key just has to
        // exist with that value.
        EXPECT_EQ(entry.value(QStringLiteral("Name[%1]").arg(lang)), QStringLiteral("Placardo"));
        for (const char* key : {"GenericName", "Comment", "Keywords"}) {
            const QString english = entry.value(QLatin1String(key));
            const QString translated =
                entry.value(QStringLiteral("%1[%2]").arg(QLatin1String(key), lang));
            // A missing translation reads as an empty string, which also differs from the English.
            // The next check alone would let it pass.
            EXPECT_FALSE(translated.isEmpty()) << key;
            EXPECT_NE(translated, english) << key;
        }
        for (const char* kind : {"summary", "description", "release"}) {
            const QStringList english = texts.value(QLatin1String(kind) + QLatin1Char('/'));
            const QStringList translated =
                texts.value(QStringLiteral("%1/%2").arg(QLatin1String(kind), lang));
            // Without this, two empty lists would have equal sizes and the loop below would
            // compare nothing.
            ASSERT_FALSE(english.isEmpty()) << kind;
            // Guards the indexing below. Texts are paired by position, so each language needs as
            // many paragraphs as the English, in the same order.
            ASSERT_EQ(translated.size(), english.size()) << kind;
            for (qsizetype i = 0; i < english.size(); ++i)
                EXPECT_NE(translated[i], english[i]) << kind << ' ' << i;
        }
    }
}

TEST_F(InstalledTree, FileTypesKnowATemplateByItsRecord) {
    // gio reads the compiled database, not the XML package, so it has to be built in the prefix
    // before any file is queried.
    const ToolRun database =
        RunTool(QStringLiteral("update-mime-database"), {At(QStringLiteral("share/mime"))});
    ASSERT_EQ(database.exitCode, 0) << database.out.toStdString();
    QTemporaryDir files;
    const auto write = [&files](const char* name, const QByteArray& bytes) {
        EXPECT_TRUE(placardo::test::WriteBytes(files.filePath(QLatin1String(name)), bytes)) << name;
    };
    // The first element spells out std::tuple to fix the type of the list; the other braces
    // convert to it. One of the three names has no extension, so its type can come only from its
    // contents.
    for (const auto& [part, format, name] :
         {std::tuple{"PLS44", "3", "door.tpl"}, {"NR 100", "1", "room"}, {"K-50", "2", "k.tpl"}}) {
        const ToolRun made =
            RunTool(QStringLiteral(PLACARDO_BATCH_TOOL),
                    {QStringLiteral("new"), QStringLiteral("--part"), QLatin1String(part),
                     QStringLiteral("--format"), QLatin1String(format), QStringLiteral("-o"),
                     files.filePath(QLatin1String(name))});
        ASSERT_EQ(made.exitCode, 0) << made.out.toStdString();
    }
    // Two template records back to back make the batch. doors.plb thus begins with the very bytes
    // of door.tpl and must still be reported as a batch.
    QByteArray batch = ReadBytes(files.filePath(QStringLiteral("door.tpl")));
    batch += ReadBytes(files.filePath(QStringLiteral("k.tpl")));
    write("doors.plb", batch);
    // Files other programs might call .tpl: an HTML page and plain text, each of which must keep
    // its ordinary type.
    write("page.tpl",
          "<!DOCTYPE html>\n<html><head><title>{$title}</title></head>\n"
          "<body>{foreach $rooms as $room}<p>{$room}</p>{/foreach}</body></html>\n");
    write("mail.tpl", "Dear {$name},\n\nyour room is {$room}.\n");
    // Neither the extension nor a file full of zero bytes may be enough to make a template; the
    // generic binary type is expected.
    write("blank.tpl", QByteArray(6600, '\0'));

    const struct {
        const char* name;
        const char* type;
    } cases[] = {
        {"door.tpl", "application/x-placardo-template"},
        {"k.tpl", "application/x-placardo-template"},
        {"room", "application/x-placardo-template"},  // known by its bytes alone
        {"doors.plb", "application/x-placardo-batch"},
        {"page.tpl", "text/html"},
        {"mail.tpl", "text/plain"},
        {"blank.tpl", "application/octet-stream"},
    };
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // This folder is never created, so MIME types installed for the user running the test cannot
    // change the result.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), files.filePath(QStringLiteral("none")));
    // The prefix supplies Placardo's types, and /usr/share the ordinary ones that the other files
    // need, such as text/html.
    environment.insert(QStringLiteral("XDG_DATA_DIRS"),
                       At(QStringLiteral("share")) + QStringLiteral(":/usr/share"));
    for (const auto& c : cases) {
        const ToolRun info = RunTool(
            QStringLiteral("gio"),
            {QStringLiteral("info"), QStringLiteral("--attributes"),
             QStringLiteral("standard::content-type"), files.filePath(QLatin1String(c.name))},
            {}, environment);
        ASSERT_EQ(info.exitCode, 0) << info.out.toStdString();
        // The newline after the type keeps a longer type name with the same beginning from
        // matching.
        EXPECT_TRUE(info.out.contains(
            QStringLiteral("standard::content-type: %1\n").arg(QLatin1String(c.type))))
            << c.name << " should be " << c.type << ":\n"
            << info.out.toStdString();
    }
}

// The autopkgtest, run here on the installed programs as autopkgtest runs it on the package's:
// each test of debian/tests/control is an executable script there, given a scratch folder.
TEST_F(InstalledTree, TheAutopkgtestsPassOnTheInstalledPrograms) {
    const QString tests = QStringLiteral(PLACARDO_SOURCE_DIR "/debian/tests/");
    const QByteArray control = ReadBytes(tests + QStringLiteral("control"));
    // One Tests line may name several scripts, split below at commas and spaces: "Tests: one, two"
    // gives one and two.
    const QRegularExpression stanza(QStringLiteral("^Tests: (.+)$"),
                                    QRegularExpression::MultilineOption);
    QStringList names;
    for (const QRegularExpressionMatch& m : stanza.globalMatch(QString::fromUtf8(control)))
        names << m.captured(1).split(QRegularExpression(QStringLiteral("[, ]+")),
                                     Qt::SkipEmptyParts);
    // With no names the loop below would run nothing and the test would pass without checking a
    // program.
    ASSERT_FALSE(names.isEmpty()) << control.toStdString();
    for (const QString& name : names) {
        QTemporaryDir scratch;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("AUTOPKGTEST_TMP"), scratch.path());
        // The prefix's bin folder goes in front, so scripts that call the programs by bare name
        // get the ones just installed and not a copy elsewhere on the system.
        environment.insert(QStringLiteral("PATH"), At(QStringLiteral("bin")) + u':' +
                                                       environment.value(QStringLiteral("PATH")));
        const ToolRun run = RunTool(tests + name, {}, scratch.path(), environment);
        EXPECT_EQ(run.exitCode, 0) << name.toStdString() << ":\n" << run.out.toStdString();
    }
}

// GPL 3 or later, stated alike by the licence file, the copyright file the package installs (a
// machine-readable one, the source package's own file), the metainfo and README.
TEST_F(InstalledTree, TheLicenceIsTheGplVersionThreeOrLaterEverywhere) {
    // Byte for byte against Debian's own copy, so this needs a system that has the common-licenses
    // folder.
    EXPECT_EQ(ReadBytes(QStringLiteral(PLACARDO_SOURCE_DIR "/COPYING")),
              ReadBytes(QStringLiteral("/usr/share/common-licenses/GPL-3")));

    const QString source = QStringLiteral(PLACARDO_SOURCE_DIR "/debian/copyright");
    // Reading through a link would give the same bytes, so the comparison below could not notice
    // one.
    EXPECT_FALSE(QFileInfo(source).isSymLink()) << "dpkg-source and lintian want a file";
    const QByteArray copyright = ReadBytes(source);
    EXPECT_EQ(ReadBytes(At(QStringLiteral("share/doc/placardo/copyright"))), copyright);
    EXPECT_TRUE(copyright.startsWith(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
    EXPECT_TRUE(
        copyright.contains("\nFiles: *\nCopyright: 2026 The Placardo developers\n"
                           "License: GPL-3+\n\nLicense: GPL-3+\n"))
        << copyright.toStdString();
    EXPECT_TRUE(copyright.contains("\"/usr/share/common-licenses/GPL-3\""));

    EXPECT_TRUE(ReadBytes(At(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId)))
                    .contains("<project_license>GPL-3.0-or-later</project_license>"));
    const QByteArray readme = ReadBytes(QStringLiteral(PLACARDO_SOURCE_DIR "/README.md"));
    EXPECT_TRUE(readme.contains("\n## Licence\n")) << "README has no section on the licence";
    EXPECT_TRUE(readme.contains("GNU General Public License"));
}

// The package of this build tree, made once for the tests below; empty when cpack failed.
class DebianPackage : public ::testing::Test {
protected:
    // GoogleTest calls this once before the suite's first test, and the result is kept in the
    // static members. Nothing is asserted here: a failure leaves deb empty, and SetUp then fails
    // each test with cpack's output.
    static void SetUpTestSuite() {
        out = new QTemporaryDir;
        const ToolRun cpack = RunTool(
            QStringLiteral(PLACARDO_CPACK),
            {QStringLiteral("--config"), QStringLiteral(PLACARDO_BUILD_DIR "/CPackConfig.cmake"),
             QStringLiteral("-B"), out->path()});
        log = cpack.out;
        const QStringList debs =
            QDir(out->path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
        // Requires exactly one package. None, or two, leaves deb empty just as a failed cpack
        // does.
        if (cpack.exitCode == 0 && debs.size() == 1) deb = QDir(out->path()).filePath(debs.front());
    }
    // Deleting the QTemporaryDir removes the folder and the package in it, so deb must not be used
    // after the suite ends.
    static void TearDownTestSuite() { delete out; }
    void SetUp() override { ASSERT_FALSE(deb.isEmpty()) << log.toStdString(); }

    // Asked for a single field, dpkg-deb prints the bare value without the field's name; trimmed
    // drops the newline at the end.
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
    // Matches regular files only, as their mode starts with '-'; directories and links are
    // skipped. The groups stepped over are mode, owner, size, date and time, so a line ending in
    // ./usr/bin/placardo gives bin/placardo, the same form as the prefix-relative list. Files
    // outside /usr do not match and are not compared.
    const QRegularExpression fileLine(QStringLiteral("^-\\S+ \\S+ +\\d+ \\S+ \\S+ \\./usr/(.+)$"));
    for (const QString& line : contents.out.split(u'\n')) {
        const QRegularExpressionMatch match = fileLine.match(line);
        if (match.hasMatch()) files << match.captured(1);
    }
    files.sort();
    // The installed tree's files, and what Debian asks of every package besides.
    QStringList expected = ExpectedFiles();
    // These two come only with the package, not with cmake --install, so they are added here and
    // not in ExpectedFiles.
    expected << QStringLiteral("share/doc/placardo/changelog.gz")
             << QStringLiteral("share/lintian/overrides/placardo");
    expected.sort();
    EXPECT_EQ(files, expected) << contents.out.toStdString();

    // The version is the one of debian/changelog's first entry, as the source package's.
    QFile changelog(QStringLiteral(PLACARDO_SOURCE_DIR "/debian/changelog"));
    ASSERT_TRUE(changelog.open(QIODevice::ReadOnly));
    const QString top = QString::fromUtf8(changelog.readLine());
    // The closing parenthesis and space make the version match in full: a package version of 1.2
    // is not accepted against an entry for 1.2.1.
    EXPECT_TRUE(top.startsWith(QStringLiteral("placardo (%1) ").arg(Field("Version"))))
        << top.toStdString() << " against " << Field("Version").toStdString();

    const QString depends = Field("Depends");
    // Searched as a substring, so a version constraint or a suffix on the package name does not
    // matter. Recommends below is compared whole, including its order.
    EXPECT_TRUE(depends.contains(QStringLiteral("libqt6widgets6"))) << depends.toStdString();
    EXPECT_TRUE(depends.contains(QStringLiteral("fonts-liberation"))) << depends.toStdString();
    EXPECT_EQ(Field("Recommends"), QStringLiteral("qt6-wayland, qt6-translations-l10n"))
        << "the editor's own platform on a Wayland desktop, Qt's own texts in the user's language";
}

// Clean at every level lintian has, each remaining tag overridden with its reason. Its
// hardening checks (stack protector, fortified calls, full RELRO) judge the programs a package
// ships: those of the Release build, not of the sanitizer tree.
TEST_F(DebianPackage, LintianFindsNothingInTheReleaseBuild) {
    if (!PLACARDO_RELEASE_PROGRAMS) GTEST_SKIP() << "not the Release build";
    // Comparing with an empty string, not just testing for emptiness, makes a failure print the
    // findings themselves.
    EXPECT_EQ(placardo::test::LintianFindings(deb).toStdString(), "");
}

}  // namespace
