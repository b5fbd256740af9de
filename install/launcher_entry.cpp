#include "install/launcher_entry.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include "install/install_paths.h"
#include "platform/atomic_file.h"
#include "platform/desktop_identity.h"
#include "platform/icon_image.h"
#include "resources/icons.h"

namespace placardo::install {
namespace {

constexpr int kIconSize = 128;

// A string value: a backslash stands for itself only when doubled.
QString EscapeString(const QString& value) {
    QString out = value;
    return out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
}

// The program as the one word of Exec: quoted, with the characters the quoting reserves escaped,
// and per cent signs doubled so none reads as a field code.
QString ExecWord(const QString& program) {
    QString quoted;
    for (const QChar c : program) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
        if (c == QLatin1Char('%')) quoted += c;
    }
    return EscapeString(QLatin1Char('"') + quoted + QLatin1Char('"'));
}

bool WriteAtomically(const QString& path, const QByteArray& bytes, QString& error) {
    std::string why;
    if (WriteFileAtomically(QFile::encodeName(path).toStdString(), bytes, why)) return true;
    error = QString::fromStdString(why);
    return false;
}

}  // namespace

QString ApplicationsDir() {
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(data)) data = QDir::home().filePath(QStringLiteral(".local/share"));
    return QDir(data).filePath(QStringLiteral("applications"));
}

QString LauncherEntryPath() {
    return QDir(ApplicationsDir()).filePath(QStringLiteral("placardo-3.0.desktop"));
}

QString LauncherEntryText(const QString& exePath, const QString& targetDir,
                          const QString& iconPath) {
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Placardo 3.0\n"
               "GenericName=Sign Editor\n"
               "Comment=Make door plates, room numbers and pictogram signs\n"
               "Exec=%1\n"
               "Path=%2\n"
               "Icon=%3\n"
               "Terminal=false\n"
               "Categories=Graphics;Publishing;\n"
               "StartupWMClass=%4\n")
        .arg(ExecWord(exePath), EscapeString(QDir::cleanPath(targetDir)), EscapeString(iconPath),
             QLatin1String(kWindowClass));
}

bool WriteLauncher(const QString& exePath, const QString& targetDir, QString& error) {
    const QString iconPath = QDir(QDir::cleanPath(targetDir)).filePath(QLatin1String(kIconName));
    QByteArray icon;
    QBuffer buffer(&icon);
    buffer.open(QIODevice::WriteOnly);
    if (!IconImage(FindIcon("Placardo"), kIconSize).save(&buffer, "PNG")) {
        error = QStringLiteral("Could not draw the program's icon");
        return false;
    }
    if (!WriteAtomically(iconPath, icon, error)) return false;
    if (!QDir().mkpath(ApplicationsDir())) {
        error = QStringLiteral("Could not create the directory '%1'").arg(ApplicationsDir());
        return false;
    }
    return WriteAtomically(LauncherEntryPath(),
                           LauncherEntryText(exePath, targetDir, iconPath).toUtf8(), error);
}

}  // namespace placardo::install
