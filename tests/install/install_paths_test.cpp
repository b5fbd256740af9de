// Where the installer reads and writes, and which typed directories it refuses.

#include "install/install_paths.h"

#include <gtest/gtest.h>

namespace placardo::install {
namespace {

// Checks the installer's path functions on strings alone. The initial target comes from the
// argument list and the home directory, the source and program names are joined to a directory,
// and a typed directory is accepted when TargetDirProblem returns an empty string.
TEST(InstallPathsTest, TargetIsPlacrd30AtHomeOrTheOneArgumentAsGiven) {
    const QString home = QStringLiteral("/home/ann");
    EXPECT_EQ(InitialTargetDir({}, home), QStringLiteral("/home/ann/PLACRD30"));
    EXPECT_EQ(InitialTargetDir({QStringLiteral("/srv/signs")}, home), QStringLiteral("/srv/signs"));
    EXPECT_EQ(InitialTargetDir({QStringLiteral("E:\\SIGNS")}, home), QStringLiteral("E:\\SIGNS"))
        << "no drive letter is replaced";
    // Two arguments count as none, so the home directory is used again.
    EXPECT_EQ(InitialTargetDir({QStringLiteral("/a"), QStringLiteral("/b")}, home),
              QStringLiteral("/home/ann/PLACRD30"));
    EXPECT_EQ(InitialTargetDir({}, QString()), QString()) << "no home: no guess at the root";

    EXPECT_EQ(SourceFile(QStringLiteral("/media/disk")),
              QStringLiteral("/media/disk/PLACRD30.EX_"));
    // The trailing slash must not be doubled.
    EXPECT_EQ(ExePath(QStringLiteral("/opt/signs/")), QStringLiteral("/opt/signs/PLACRD30.EXE"));
}

TEST(InstallPathsTest, RefusesRelativeOverlongAndControlCharacterDirectories) {
    // The slash counts towards kTargetDirMax, so this is the longest name accepted.
    const QString longest = QStringLiteral("/") + QString(kTargetDirMax - 1, u'x');
    struct Case {
        QString dir;
        bool refused;
    };
    // Spaces inside a path, quotes and backslashes pass, but a newline would start a line of its
    // own in the launcher entry.
    const Case cases[] = {
        {QStringLiteral("/home/ann/PLACRD30"), false},
        {longest, false},
        {longest + u'x', true},
        {QStringLiteral("PLACRD30"), true},
        {QStringLiteral("C:\\PLACRD30"), true},
        {QStringLiteral(""), true},
        {QStringLiteral("   "), true},
        {QStringLiteral("/tmp/a\nExec=rm"), true},
        {QStringLiteral("/tmp/a\tb"), true},
        {QStringLiteral("/tmp/with space/%$\"`\\"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!TargetDirProblem(c.dir).isEmpty(), c.refused) << c.dir.toStdString();
}

}  // namespace
}  // namespace placardo::install
