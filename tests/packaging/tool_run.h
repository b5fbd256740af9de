#pragma once
// The packaging tools run as a packager runs them, their output kept for the failure message.

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace placardo::test {

struct ToolRun {
    int exitCode;  // -1 when the tool did not start, crashed or ran over its time
    QString out;   // standard output and error together
};

inline ToolRun RunTool(
    const QString& program, const QStringList& arguments, const QString& workDir = {},
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(environment);
    if (!workDir.isEmpty()) process.setWorkingDirectory(workDir);
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return {-1, program + QStringLiteral(": ") + process.errorString()};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

// lintian at every level it has, every tag shown: nothing when it passes the package (a .deb or
// a source package's .dsc), else its report.
inline QString LintianFindings(const QString& package) {
    const ToolRun lintian =
        RunTool(QStringLiteral("lintian"), {QStringLiteral("-EvIL"), QStringLiteral("+pedantic"),
                                            QStringLiteral("--tag-display-limit=0"), package});
    const QRegularExpression tag(QStringLiteral("^[EWIPXC]: "),
                                 QRegularExpression::MultilineOption);
    return lintian.exitCode == 0 && !tag.match(lintian.out).hasMatch() ? QString() : lintian.out;
}

}  // namespace placardo::test
