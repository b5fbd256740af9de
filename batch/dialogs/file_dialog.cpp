#include "batch/dialogs/file_dialog.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QtCore/QtGlobal>
#include <cerrno>
#include <cstring>

#include "platform/dialog.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"
#include "translations/ui_language.h"

namespace placardo {
namespace {

using namespace dlg;

struct FileKind {
    const char* defaultPattern;
    const char* defaultExtension;
    const char* exportType;  // the export dialog's name for it; null when it is not a type
};

// Indexed by BatchFiles::source.
constexpr FileKind kFileKinds[kFileKindCount] = {
    {"*.plb", ".plb", nullptr},
    {"*.txt;*.csv", ".txt", nullptr},
    {"*.tpl", ".tpl", nullptr},
    {"*.svg", ".svg", QT_TRANSLATE_NOOP("Placardo", "SVG drawing (*.svg)")},
    {"*.pdf", ".pdf", QT_TRANSLATE_NOOP("Placardo", "PDF document (*.pdf)")},
    {"*.png", ".png", QT_TRANSLATE_NOOP("Placardo", "PNG image (*.png)")},
    {"*.svg;*.svgz;*.png;*.jpg;*.jpeg;*.bmp;*.gif;*.webp", ".svg", nullptr},
};
constexpr int kFirstExportKind = kSvgSource;
constexpr int kLastExportKind = kPngSource;

bool IsExportKind(int source) { return kFileKinds[source].exportType != nullptr; }

// The export kind whose extension ends the name, in any letter case; -1 when none does.
int ExportKindOf(const std::string& name) {
    const QString file = QString::fromStdString(name);
    for (int k = kFirstExportKind; k <= kLastExportKind; ++k)
        if (file.endsWith(QLatin1String(kFileKinds[k].defaultExtension), Qt::CaseInsensitive))
            return k;
    return -1;
}

// Long enough for any path the system takes.
constexpr int kNameBuffer = 4096;

struct SplitName {
    std::string directory;  // with its separator; empty when the name has none
    std::string file;
};

SplitName SplitPath(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return {"", path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

bool HasWildcard(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

// "sub/", "." and "..": names that can only be directories.
bool NamesDirectory(const SplitName& name) {
    return name.file.empty() || name.file == "." || name.file == "..";
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

std::string Bytes(const QFileInfo& file) {
    return QFile::encodeName(file.absoluteFilePath()).toStdString();
}

// Why the name is not something of that kind, as the system says it; "" when it is.
std::string WhyNot(const QFileInfo& name, bool directory) {
    struct stat st {};
    if (::stat(Bytes(name).c_str(), &st) != 0) return std::strerror(errno);
    if (directory) return S_ISDIR(st.st_mode) ? "" : std::strerror(ENOTDIR);
    if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
    return S_ISREG(st.st_mode) ? "" : Translated("Placardo", "Not a regular file");
}

// Why the file cannot be written there; "" when it can. It is replaced by renaming a new one
// over it, so its directory must take new files.
std::string WhyNotCreatable(const QFileInfo& file) {
    if (file.exists())
        if (std::string why = WhyNot(file, false); !why.empty()) return why;
    const QFileInfo directory(file.absolutePath());
    if (std::string why = WhyNot(directory, true); !why.empty()) return why;
    return ::access(Bytes(directory).c_str(), W_OK | X_OK) == 0 ? "" : std::strerror(errno);
}

class FileOpenProcedure final : public DialogProcedure {
public:
    FileOpenProcedure(FileDialogHost& host, std::string& info)
        : host_(host), files_(host.files), info_(info) {}

    void OnInitDialog(Dialog& dlg) override {
        if (files_.directory.empty() || !QFileInfo(Q(files_.directory)).isDir())
            files_.directory = QDir::currentPath().toStdString();
        if (IsExportKind(Source())) {
            for (int k = kFirstExportKind; k <= kLastExportKind; ++k)
                dlg.AddString(kExportType, Translated("Placardo", kFileKinds[k].exportType));
            dlg.SetCurSel(kExportType, Source() - kFirstExportKind);
            dlg.CheckDlgButton(kExportBleed, files_.exportBleed);
        }
        List(dlg);
        dlg.SetItemText(kFileName, Pattern());
        dlg.SelectEditText(kFileName, 0, -1);
        dlg.SetItemFocus(kFileName);
    }

    void OnCommand(Dialog& dlg, int id, Notification code) override {
        if (id == kFileOk || (id == kFileList && code == Notification::DoubleClick))
            CheckFileName(dlg);
        else if (id == kFileCancel)
            dlg.EndDialog(0);
        else if (id == kFileList && code == Notification::SelChange)
            FileChosen(dlg);
        else if (id == kDirectoryList && code == Notification::SelChange)
            DirectoryChosen(dlg, false);
        else if (id == kDirectoryList && code == Notification::DoubleClick)
            DirectoryChosen(dlg, true);
        else if (id == kExportType && code == Notification::SelChange)
            TypeChosen(dlg);
    }

private:
    int Source() const {
        return files_.source >= 0 && files_.source < kFileKindCount ? files_.source : 0;
    }
    const FileKind& Kind() const { return kFileKinds[Source()]; }
    std::string& Pattern() { return files_.filePattern[Source()]; }

    // The subdirectories (with ".." above the top one) and the files of the pattern.
    void List(Dialog& dlg) {
        const QDir here(Q(files_.directory));
        dlg.SetItemText(kDirectoryPath, files_.directory);
        dlg.ResetContent(kDirectoryList);
        if (!here.isRoot()) dlg.AddString(kDirectoryList, "[..]");
        for (const QString& d : here.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            dlg.AddString(kDirectoryList, (QLatin1Char('[') + d + QLatin1Char(']')).toStdString());
        dlg.ResetContent(kFileList);
        // File names from other systems come in capitals: the pattern is matched in any case.
        for (const QString& f : here.entryList(Q(Pattern()).split(QLatin1Char(';')), QDir::Files))
            dlg.AddString(kFileList, f.toStdString());
    }

    bool EnterDirectory(const std::string& directory) {
        const QFileInfo target(QDir(Q(files_.directory)).absoluteFilePath(Q(directory)));
        if (!target.isDir()) return false;
        files_.directory = target.canonicalFilePath().toStdString();
        return true;
    }

    void CheckFileName(Dialog& dlg) {
        const std::string typed = dlg.GetItemText(kFileName, kNameBuffer);
        const SplitName split = SplitPath(typed);
        if (HasWildcard(split.file)) {
            Pattern() = split.file;
            if (!split.directory.empty()) EnterDirectory(split.directory);
            List(dlg);
            dlg.SetItemText(kFileName, Pattern());
            return;
        }
        if (typed.empty()) {
            Message(dlg, {Translated("Placardo", "No filename specified."),
                          Translated("Placardo", "Error"), BoxIcon::Stop, BoxButtons::Ok});
            return;
        }
        // A directory is entered, as a double click on it in the list does; it never becomes a
        // file named by the extension alone.
        if (NamesDirectory(split)) {
            if (!EnterDirectory(typed))
                return Refuse(dlg, typed,
                              WhyNot(QFileInfo(QDir(Q(files_.directory)), Q(typed)), true));
            List(dlg);
            dlg.SetItemText(kFileName, Pattern());
            return;
        }
        const std::string name = IsExportKind(Source())
                                     ? ExportName(dlg, typed)
                                     : AddDefaultExtension(typed, Kind().defaultExtension);
        const QFileInfo file(QDir(Q(files_.directory)).absoluteFilePath(Q(name)));
        if (files_.openExisting == 1) {
            if (const std::string why = WhyNot(file, false); !why.empty())
                return Refuse(dlg, name, why);
        } else {
            if (file.exists() &&
                Message(dlg, {WithArg(Translated("Placardo", "Overwrite %1?"), name),
                              Translated("Placardo", "File Already Exists"), BoxIcon::Question,
                              BoxButtons::YesNo}) != BoxAnswer::Yes)
                return;
            if (const std::string why = WhyNotCreatable(file); !why.empty())
                return Refuse(dlg, name, why);
        }
        info_ = file.absoluteFilePath().toStdString();
        if (IsExportKind(Source())) files_.exportBleed = dlg.IsDlgButtonChecked(kExportBleed);
        dlg.EndDialog(1);
    }

    // A name ending in a type's extension is exported as that type; any other gets the chosen
    // type's extension, so that the ending always says what the file holds.
    std::string ExportName(Dialog& dlg, const std::string& typed) {
        const int named = ExportKindOf(typed);
        if (named < 0) return typed + Kind().defaultExtension;
        files_.source = static_cast<int16_t>(named);
        dlg.SetCurSel(kExportType, named - kFirstExportKind);
        return typed;
    }

    // Another type lists its files; a name typed keeps its stem and takes the type's ending.
    void TypeChosen(Dialog& dlg) {
        const int at = dlg.GetCurSel(kExportType);
        if (at < 0) return;
        files_.source = static_cast<int16_t>(kFirstExportKind + at);
        const std::string typed = dlg.GetItemText(kFileName, kNameBuffer);
        List(dlg);
        if (typed.empty() || HasWildcard(SplitPath(typed).file)) {
            dlg.SetItemText(kFileName, Pattern());
            return;
        }
        const int named = ExportKindOf(typed);
        if (named >= 0) {
            const std::string_view old = kFileKinds[named].defaultExtension;
            dlg.SetItemText(kFileName,
                            typed.substr(0, typed.size() - old.size()) + Kind().defaultExtension);
        }
    }

    // The name cannot be opened, or created, as the dialog is asked to: the reason on a line
    // of its own.
    void Refuse(Dialog& dlg, const std::string& name, const std::string& why) {
        if (files_.openExisting == 1)
            Message(dlg, {Translated("Placardo", "Can not open file: ") + name + "\n" + why,
                          Translated("Placardo", "Error"), BoxIcon::Stop, BoxButtons::Ok});
        else
            Message(dlg, {Translated("Placardo", "Can not create file!\n") + why,
                          Translated("Placardo", "ERROR"), BoxIcon::Exclamation, BoxButtons::Ok});
    }

    void FileChosen(Dialog& dlg) {
        const int at = dlg.GetCurSel(kFileList);
        if (at < 0) return;
        dlg.SetItemText(kFileName, dlg.GetLBText(kFileList, at));
        dlg.SelectEditText(kFileName, 0, -1);
    }

    void DirectoryChosen(Dialog& dlg, bool enter) {
        const int at = dlg.GetCurSel(kDirectoryList);
        if (at < 0) return;
        std::string selection = dlg.GetLBText(kDirectoryList, at);
        selection = selection.substr(1, selection.size() - 2) + "/";  // without its brackets
        const SplitName split = SplitPath(dlg.GetItemText(kFileName, kNameBuffer));
        Pattern() = HasWildcard(split.file) ? split.file : Kind().defaultPattern;
        if (!enter) {
            dlg.SetItemText(kFileName, selection + Pattern());
            return;
        }
        EnterDirectory(selection);
        List(dlg);
        dlg.SetItemText(kFileName, Pattern());
    }

    BoxAnswer Message(Dialog& dlg, const BoxRequest& request) {
        return host_.boxes.Show(&dlg, request);
    }

    FileDialogHost& host_;
    BatchFiles& files_;
    std::string& info_;
};

}  // namespace

std::string AddDefaultExtension(const std::string& name, const std::string& extension) {
    return SplitPath(name).file.find('.') == std::string::npos ? name + extension : name;
}

int RunFileDialog(FileDialogHost& host, int number, std::string& info) {
    FileOpenProcedure procedure(host, info);
    return host.dialogs.Run(host.owner, *FindDialogTemplate(number), procedure);
}

int RunExportDialog(FileDialogHost& host, std::string& info) {
    BatchFiles& files = host.files;
    files.source = files.exportSource;
    files.openExisting = 0;
    FileOpenProcedure procedure(host, info);
    const int chosen = host.dialogs.Run(host.owner, *FindDialogTemplate("ExportDialog"), procedure);
    files.exportSource = files.source;
    return chosen;
}

}  // namespace placardo
