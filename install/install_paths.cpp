#include "install/install_paths.h"

#include <QCoreApplication>
#include <QDir>

namespace placardo::install {

QString SourceFile(const QString& distributionDir) {
    return QDir(distributionDir).filePath(QLatin1String(kSourceName));
}

QString InitialTargetDir(const QStringList& arguments, const QString& home) {
    if (arguments.size() == 1) return arguments.front();
    // Without a home the user names the directory: "/PLACRD30" would be a guess at the root.
    if (home.isEmpty()) return {};
    return QDir(home).filePath(QStringLiteral("PLACRD30"));
}

QString ExePath(const QString& targetDir) {
    return QDir(QDir::cleanPath(targetDir)).filePath(QLatin1String(kProgramName));
}

QString TargetDirProblem(const QString& dir) {
    if (dir.trimmed().isEmpty())
        return QCoreApplication::translate("Placardo", "Please enter the directory to install to.");
    if (!QDir::isAbsolutePath(dir))
        return QCoreApplication::translate("Placardo",
                                           "The directory must be a full path, starting with /.");
    if (dir.size() > kTargetDirMax)
        return QCoreApplication::translate("Placardo",
                                           "The directory name is longer than %1 characters.")
            .arg(kTargetDirMax);
    // A line break would end a line of the launcher entry and start a key of its own.
    for (const QChar c : dir)
        if (c.category() == QChar::Other_Control)
            return QCoreApplication::translate(
                "Placardo", "The directory name must not contain control characters.");
    return {};
}

}  // namespace placardo::install
