/*
 * Builds the desktop entry and icon that let the desktop start the installed program, and puts
 * them in place in two steps. Prepare does the work likely to fail, such as drawing, creating
 * directories and writing temporaries, while Commit only gives the finished files their names.
 * Between the two, Install lets the copied program take its own name. The staged files live in the
 * LauncherFiles object, so the same object must serve both steps.
 */
#include "install/launcher_entry.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "install/install_paths.h"
#include "platform/atomic_file.h"
#include "platform/desktop_identity.h"
#include "platform/home_directory.h"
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
    // Two layers, in this order: the quoting of Exec first, then the escaping of string values,
    // which a reader undoes first. A dollar sign in the path thus ends up behind two backslashes,
    // and a single backslash becomes four.
    return EscapeString(QLatin1Char('"') + quoted + QLatin1Char('"'));
}

// The file's whole content in a temporary beside it; false with the reason when any write failed.
bool Stage(std::optional<AtomicFile>& file, const QString& path, const QByteArray& bytes,
           QString& error) {
    std::string why;
    file.emplace(QFile::encodeName(path).toStdString(), why, Links::Replace);
    // Without a device the temporary could not be opened and why already holds the reason. On
    // success the file stays open in the caller's optional, uncommitted; on failure the optional
    // is emptied.
    if (file->device()) {
        file->device()->write(bytes);
        if (file->failure() == 0) return true;
        file->Abandon("", why);
    }
    file.reset();
    error = QString::fromStdString(why);
    return false;
}

}  // namespace

QString ApplicationsDir() {
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset or relative XDG_DATA_HOME falls back to .local/share in the home directory. The
    // result is empty when there is no home either, which callers must check before building a
    // path on it.
    if (!QDir::isAbsolutePath(data)) {
        const QString home = HomeDirectory();
        if (home.isEmpty()) return {};
        data = QDir(home).filePath(QStringLiteral(".local/share"));
    }
    return QDir(data).filePath(QStringLiteral("applications"));
}

QString LauncherEntryPath() {
    return QDir(ApplicationsDir()).filePath(QStringLiteral("placardo-3.0.desktop"));
}

QString LauncherEntryText(const QString& exePath, const QString& targetDir,
                          const QString& iconPath) {
    // One arg call with all four values fills the markers in a single pass, so a directory named
    // "a%2" keeps its text; chained calls would replace that %2 as well. Line breaks are not
    // escaped here: TargetDirProblem has to refuse them beforehand.
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Placardo 3.0\n"
               "GenericName=Sign Editor\n"
               "GenericName[de]=Schildereditor\n"
               "GenericName[es]=Editor de rótulos\n"
               "GenericName[fr]=Éditeur de panneaux\n"
               "GenericName[pl]=Edytor tabliczek\n"
               "Comment=Make door plates, room numbers and pictogram signs\n"
               "Comment[de]=Türschilder, Raumnummern und Piktogrammschilder gestalten\n"
               "Comment[es]=Crear placas de puerta, números de sala y rótulos con pictogramas\n"
               "Comment[fr]=Créer des plaques de porte, des numéros de salle et des panneaux à "
               "pictogrammes\n"
               "Comment[pl]=Projektowanie tabliczek na drzwi, numerów pomieszczeń i znaków z "
               "piktogramami\n"
               "Exec=%1\n"
               "Path=%2\n"
               "Icon=%3\n"
               "Terminal=false\n"
               "Categories=Graphics;Publishing;\n"
               "StartupWMClass=%4\n")
        .arg(ExecWord(exePath), EscapeString(QDir::cleanPath(targetDir)), EscapeString(iconPath),
             QLatin1String(kWindowClass));
}

bool LauncherFiles::Prepare(const QString& exePath, const QString& targetDir, QString& error) {
    iconPath_ = QDir(QDir::cleanPath(targetDir)).filePath(QLatin1String(kIconName));
    QByteArray icon;
    QBuffer buffer(&icon);
    buffer.open(QIODevice::WriteOnly);
    // The icon is drawn in memory first, so a failure here comes before any directory is created.
    if (!IconImage(FindIcon("Placardo"), kIconSize).save(&buffer, "PNG")) {
        error = QCoreApplication::translate("Placardo", "Could not draw the program's icon");
        return false;
    }
    if (ApplicationsDir().isEmpty()) {
        error = QCoreApplication::translate(
            "Placardo", "There is no home directory for the launcher entry; set HOME");
        return false;
    }
    for (const QString& dir : {targetDir, ApplicationsDir()}) {
        if (!QDir().mkpath(dir)) {
            error = QCoreApplication::translate("Placardo", "Could not create the directory '%1'")
                        .arg(dir);
            return false;
        }
    }
    // The entry is staged only once the icon is, and true means both wait under temporary names.
    return Stage(icon_, iconPath_, icon, error) &&
           Stage(entry_, LauncherEntryPath(),
                 LauncherEntryText(exePath, targetDir, iconPath_).toUtf8(), error);
}

bool LauncherFiles::Commit(QString& error) {
    std::string why;
    // Needs a Prepare that returned true, since both optionals are used unchecked. The icon goes
    // first so that the entry never appears before the icon it names; if the entry then fails, the
    // icon is removed again.
    if (!icon_->Commit(why)) {
        error = QString::fromStdString(why);
        return false;
    }
    if (entry_->Commit(why)) return true;
    QFile::remove(iconPath_);
    error = QString::fromStdString(why);
    return false;
}

bool WriteLauncher(const QString& exePath, const QString& targetDir, QString& error) {
    LauncherFiles files;
    return files.Prepare(exePath, targetDir, error) && files.Commit(error);
}

}  // namespace placardo::install
