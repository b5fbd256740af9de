// The Debian source package: dpkg-source builds it from a checkout and lintian finds nothing in
// it, and its rules run the headless tests unless the build is told nocheck.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/file_bytes.h"
#include "tests/packaging/tool_run.h"

namespace {

using placardo::test::RunTool;
using placardo::test::ToolRun;

// The source tree as a fresh checkout has it, with a build tree as a developer's tree has one:
// the build trees (folders holding a CMakeCache.txt) and version control stay out of the copy,
// and a stand-in "build" folder goes in, which the package must leave out.
TEST(SourcePackage, BuildsFromACheckoutWithoutTheBuildTreesAndLintianFindsNothing) {
    QTemporaryDir dir;
    const QString tree = dir.filePath(QStringLiteral("placardo"));
    ASSERT_TRUE(QDir().mkpath(tree + QStringLiteral("/build")));
    ASSERT_TRUE(placardo::test::WriteBytes(tree + QStringLiteral("/build/build.ninja"), "x\n"));
    const ToolRun copy = RunTool(
        QStringLiteral("sh"),
        {QStringLiteral("-c"),
         QStringLiteral("tar -C \"$0\" --exclude-vcs --exclude-tag-all=CMakeCache.txt -cf - . | "
                        "tar -C \"$1\" -xf -"),
         QStringLiteral(PLACARDO_SOURCE_DIR), tree});
    ASSERT_EQ(copy.exitCode, 0) << copy.out.toStdString();

    const ToolRun source =
        RunTool(QStringLiteral("dpkg-source"), {QStringLiteral("-b"), QStringLiteral(".")}, tree);
    ASSERT_EQ(source.exitCode, 0) << source.out.toStdString();
    const QStringList dscs = QDir(dir.path()).entryList({QStringLiteral("*.dsc")}, QDir::Files);
    ASSERT_EQ(dscs.size(), 1) << source.out.toStdString();
    const QString dsc = dir.filePath(dscs.front());

    const QStringList tarballs =
        QDir(dir.path()).entryList({QStringLiteral("*.tar.*")}, QDir::Files);
    ASSERT_EQ(tarballs.size(), 1) << "a native package is one tarball";
    const ToolRun listing =
        RunTool(QStringLiteral("tar"), {QStringLiteral("-tvf"), dir.filePath(tarballs.front())});
    ASSERT_EQ(listing.exitCode, 0) << listing.out.toStdString();
    for (const char* file : {"COPYING", "debian/copyright", "debian/tests/control"})
        EXPECT_TRUE(listing.out.contains(
            QRegularExpression(QStringLiteral("^-\\S+ .* placardo/%1$").arg(QLatin1String(file)),
                               QRegularExpression::MultilineOption)))
            << file << " is not a plain file of the package\n"
            << listing.out.toStdString();
    EXPECT_TRUE(listing.out.contains(
        QRegularExpression(QStringLiteral("^-rwx\\S+ .* placardo/debian/tests/programs$"),
                           QRegularExpression::MultilineOption)))
        << "the autopkgtest is not executable";
    EXPECT_FALSE(listing.out.contains(QStringLiteral("placardo/build/")))
        << listing.out.toStdString();

    EXPECT_EQ(placardo::test::LintianFindings(dsc).toStdString(), "");
}

// debian/rules' test step, on a build folder of two tests: one like the headless suite, which
// notes the home it ran in, and one labelled "system", which always fails.
TEST(DebianRules, TestStepRunsTheHeadlessTestsUnlessNocheck) {
    struct Case {
        const char* options;   // DEB_BUILD_OPTIONS
        const char* headless;  // the headless test's shell command
        bool succeeds;         // the step's outcome
        bool headlessRan;
    };
    const Case cases[] = {
        {"", "echo \"$HOME\" > ran", true, true},
        {"parallel=2", "echo \"$HOME\" > ran", true, true},
        {"nocheck", "echo \"$HOME\" > ran", true, false},
        {"", "echo \"$HOME\" > ran; exit 1", false, true},  // a failing test fails the build
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString build = dir.filePath(QStringLiteral("obj"));
        ASSERT_TRUE(QDir().mkpath(build));
        ASSERT_TRUE(placardo::test::WriteBytes(
            build + QStringLiteral("/CTestTestfile.cmake"),
            QByteArray("add_test(headless /bin/sh -c [[") + c.headless +
                "]])\n"
                "add_test(system /bin/false)\n"
                "set_tests_properties(system PROPERTIES LABELS system)\n"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DEB_BUILD_OPTIONS"), QLatin1String(c.options));
        const ToolRun step =
            RunTool(QStringLiteral("make"),
                    {QStringLiteral("-f"), QStringLiteral(PLACARDO_SOURCE_DIR "/debian/rules"),
                     QStringLiteral("override_dh_auto_test"), QStringLiteral("BUILDDIR=obj")},
                    dir.path(), environment);
        EXPECT_EQ(step.exitCode == 0, c.succeeds) << c.options << step.out.toStdString();
        const QByteArray home = placardo::test::ReadBytes(build + QStringLiteral("/ran"));
        EXPECT_EQ(!home.isEmpty(), c.headlessRan) << c.options << step.out.toStdString();
        if (c.headlessRan) {
            EXPECT_EQ(home.trimmed(), (build + QStringLiteral("/test-home")).toUtf8())
                << "the tests get a home of their own, as a build machine has none";
        }
    }
}

}  // namespace
