#include "platform/program_directory.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>
#include <QHash>
#include <cerrno>
#include <cstring>

#include "platform/home_directory.h"
#include "platform/quoted.h"

namespace placardo {
namespace {

QByteArray DirectoryBytes() {
    if (QByteArray dir = qgetenv("PLACARDO_HOME"); !dir.isEmpty()) return dir;
    QByteArray config = qgetenv("XDG_CONFIG_HOME");
    if (!config.startsWith('/')) {
        const QByteArray home = HomeDirectoryBytes();
        if (home.isEmpty()) return {};
        config = home + "/.config";
    }
    return config + "/placardo";
}

// A name that is not UTF-8 has no QString that gives its bytes back, and the program names its
// files by QString: such a directory is held open for the whole run and named through its
// descriptor, which reaches exactly those bytes.
QString Named(const QByteArray& dir) {
    QString name = QFile::decodeName(dir);
    if (QFile::encodeName(name) == dir) return name;
    static QHash<QByteArray, int> held;
    int fd = held.value(dir, -1);
    if (fd < 0) {
        fd = ::open(dir.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return {};
        held.insert(dir, fd);
    }
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

}  // namespace

QString ProgramDirectory() {
    const QByteArray dir = DirectoryBytes();
    return dir.isEmpty() ? QString() : Named(dir);
}

QString ProgramFile(const QString& name) {
    const QString dir = ProgramDirectory();
    return dir.isEmpty() ? QString() : dir + QLatin1Char('/') + name;
}

bool MakeProgramDirectory(std::string& error) {
    const QByteArray dir = DirectoryBytes();
    if (dir.isEmpty()) {
        error = "there is no home directory for the settings";
        return false;
    }
    // Each step of the path, as bytes: one that exists already is no failure.
    for (qsizetype at = dir.indexOf('/', 1); at >= 0; at = dir.indexOf('/', at + 1))
        ::mkdir(dir.left(at).constData(), 0777);
    if (::mkdir(dir.constData(), 0777) == 0) return true;
    const int failure = errno;
    struct stat st {};
    if (failure == EEXIST && ::stat(dir.constData(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
    error = "cannot create " + Quoted(dir.toStdString()) + ": " +
            std::strerror(failure == EEXIST ? ENOTDIR : failure);
    return false;
}

}  // namespace placardo
