/*
 * Takes the home directory from HOME or the user database and builds the documents folder on it,
 * treating a home that is the root as none.
 */
#include "platform/home_directory.h"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace placardo {

QByteArray HomeDirectoryBytes() {
    QByteArray home = qgetenv("HOME");
    if (home.isEmpty())
        if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
            home = entry->pw_dir;
    // Cleaned only for the comparison, so "/usr/.." counts as the root too; other paths are
    // returned unchanged.
    return QDir::cleanPath(QFile::decodeName(home)) == QStringLiteral("/") ? QByteArray() : home;
}

QString HomeDirectory() { return QFile::decodeName(HomeDirectoryBytes()); }

QString DocumentsDirectory() {
    if (!qEnvironmentVariableIsEmpty("HOME"))
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString home = HomeDirectory();
    return home.isEmpty() ? QString() : home + QStringLiteral("/Documents");
}

}  // namespace placardo
