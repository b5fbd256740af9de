#include "platform/program_directory.h"

#include <QDir>
#include <QStandardPaths>

namespace placardo {

QString ProgramDirectory() {
    QString dir = qEnvironmentVariable("PLACARDO_HOME");
    if (dir.isEmpty()) {
        QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        if (config.isEmpty()) config = QDir::homePath() + QStringLiteral("/.config");
        dir = config + QStringLiteral("/placardo");
    }
    QDir().mkpath(dir);
    return dir;
}

QString ProgramFile(const QString& name) { return ProgramDirectory() + QLatin1Char('/') + name; }

}  // namespace placardo
