#include "platform/program_directory.h"

#include <pwd.h>
#include <unistd.h>

#include <QDir>

namespace placardo {
namespace {

// $HOME, else the home directory the user database gives; never the file-system root.
QString HomeDirectory() {
    QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty())
        if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
            home = QFile::decodeName(entry->pw_dir);
    return QDir::cleanPath(home) == QStringLiteral("/") ? QString() : home;
}

}  // namespace

QString ProgramDirectory() {
    QString dir = qEnvironmentVariable("PLACARDO_HOME");
    if (dir.isEmpty()) {
        QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        if (config.isEmpty()) {
            const QString home = HomeDirectory();
            if (home.isEmpty()) return {};
            config = home + QStringLiteral("/.config");
        }
        dir = config + QStringLiteral("/placardo");
    }
    QDir().mkpath(dir);
    return dir;
}

QString ProgramFile(const QString& name) {
    const QString dir = ProgramDirectory();
    return dir.isEmpty() ? QString() : dir + QLatin1Char('/') + name;
}

}  // namespace placardo
