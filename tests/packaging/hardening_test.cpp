// The programs a package ships carry the distribution's hardening, and the project's own flags
// never weaken what a distribution's flags ask for.

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/file_bytes.h"
#include "tests/packaging/tool_run.h"

namespace {

using placardo::test::RunTool;
using placardo::test::ToolRun;

// hardening-check judges the Release build, the one make package and the distribution ship.
// Its stack clash check knows only the probe loop of a variable-sized frame and calls the
// fixed-size probes "unknown": those are looked for here, a page subtracted and then touched.
TEST(ReleasePrograms, PassHardeningCheckWithStackProbesAndControlFlowMarks) {
    if (!PLACARDO_RELEASE_PROGRAMS) GTEST_SKIP() << "not the Release build";
    const QRegularExpression probe(
        QStringLiteral("sub +\\$0x1000,%rsp\\n[^\\n]*orq +\\$0x0,\\(%rsp\\)"));
    for (const char* program : {PLACARDO_EDITOR, PLACARDO_BATCH_TOOL}) {
        const ToolRun check = RunTool(QStringLiteral("hardening-check"), {QLatin1String(program)});
        EXPECT_EQ(check.exitCode, 0) << check.out.toStdString();
        EXPECT_TRUE(check.out.contains(QStringLiteral("Control flow integrity: yes")))
            << check.out.toStdString();
        const ToolRun code =
            RunTool(QStringLiteral("objdump"), {QStringLiteral("-d"), QLatin1String(program)});
        ASSERT_EQ(code.exitCode, 0) << program;
        EXPECT_TRUE(probe.match(code.out).hasMatch()) << program << ": no stack clash probes";
    }
}

// A scratch project with the project's hardening, built with the flags a distribution passes:
// the fortify level the program is compiled with must be the one asked for.
TEST(Hardening, KeepsTheFortifyLevelOfTheDistributionsFlags) {
    struct Case {
        const char* cxxFlags;
        int level;  // what the program must be compiled with
    };
    const Case cases[] = {
        {"", 2},                            // none given: the project's own
        {"-g -O2 -D_FORTIFY_SOURCE=3", 3},  // a distribution's newer level
    };
    QTemporaryDir dir;
    ASSERT_TRUE(placardo::test::WriteBytes(dir.filePath(QStringLiteral("CMakeLists.txt")),
                                           "cmake_minimum_required(VERSION 3.25)\n"
                                           "project(fortify LANGUAGES CXX)\n"
                                           "include(" PLACARDO_SOURCE_DIR
                                           "/cmake/Hardening.cmake)\n"
                                           "add_executable(fortify fortify.cpp)\n"
                                           "target_compile_definitions(fortify PRIVATE "
                                           "LEVEL=${LEVEL})\n"));
    ASSERT_TRUE(placardo::test::WriteBytes(
        dir.filePath(QStringLiteral("fortify.cpp")),
        "#include <cstdio>\n"
        "static_assert(_FORTIFY_SOURCE == LEVEL, \"the fortify level was changed\");\n"
        "int main() { std::puts(\"fortified\"); }\n"));
    for (const Case& c : cases) {
        const QString build = dir.filePath(QStringLiteral("build-%1").arg(c.level));
        const ToolRun configure = RunTool(
            QStringLiteral(PLACARDO_CMAKE),
            {QStringLiteral("-S"), dir.path(), QStringLiteral("-B"), build, QStringLiteral("-G"),
             QStringLiteral("Ninja"), QStringLiteral("-DCMAKE_BUILD_TYPE=Release"),
             QStringLiteral("-DCMAKE_CXX_FLAGS=%1").arg(QLatin1String(c.cxxFlags)),
             QStringLiteral("-DLEVEL=%1").arg(c.level)});
        ASSERT_EQ(configure.exitCode, 0) << configure.out.toStdString();
        const ToolRun compile =
            RunTool(QStringLiteral(PLACARDO_CMAKE), {QStringLiteral("--build"), build});
        EXPECT_EQ(compile.exitCode, 0) << "flags \"" << c.cxxFlags << "\"\n"
                                       << compile.out.toStdString();
    }
}

}  // namespace
