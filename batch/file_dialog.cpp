/*
 * Lets the user browse directories and choose a file name to open or save, without reading or
 * writing the file itself. The directory and the pattern for each kind live in the host's
 * BatchFiles, so browsing changes them even if the dialog is then cancelled. A click in a list
 * only fills the name field; OK or a double click on a file sends that field through
 * CheckFileName, which applies a pattern, enters a directory or accepts a file. Only acceptance
 * sets info and ends the dialog with 1. The source and openExisting fields must be set before the
 * dialog is run.
 */
#include "batch/file_dialog.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <iterator>

#include "platform/dialog.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"

namespace placardo {
namespace {

using namespace dlg;

struct FileKind {
    const char* defaultPattern;
    const char* defaultExtension;
};

// Indexed by BatchFiles::source.
constexpr FileKind kFileKinds[] = {
    {"*.plb", ".plb"},
    {"*.txt", ".txt"},
    {"*.tpl", ".tpl"},
    {"*.svg", ".svg"},
};
// A source added without its row here stops the build; Source() relies on the table covering every
// index below kFileSources.
static_assert(std::size(kFileKinds) == kFileSources);

// Long enough for any path the system takes.
constexpr int kNameBuffer = 4096;

struct SplitName {
    std::string directory;  // with its separator; empty when the name has none
    std::string file;
};

// Splits after the last '/', so the two parts joined give the path again: "a/b.txt" gives "a/" and
// "b.txt", and "sub/" gives "sub/" and an empty file.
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

class FileOpenProcedure final : public DialogProcedure {
public:
    // kind_ is chosen once, through Source(), which reads files_; files_ must therefore stay
    // declared before kind_.
    FileOpenProcedure(FileDialogHost& host, std::string& info)
        : host_(host), files_(host.files), info_(info), kind_(kFileKinds[Source()]) {}

    void OnInitDialog(Dialog& dlg) override {
        // The remembered directory may be unset or gone by now, and the current one then takes its
        // place.
        if (files_.directory.empty() || !QFileInfo(Q(files_.directory)).isDir())
            files_.directory = QDir::currentPath().toStdString();
        List(dlg);
        dlg.SetItemText(kFileName, Pattern());
        // The whole pattern is selected, so that typing replaces it.
        dlg.SelectEditText(kFileName, 0, -1);
        dlg.SetItemFocus(kFileName);
    }

    // A double click on a file checks whatever the name field holds, which FileChosen filled when
    // the selection changed.
    void OnCommand(Dialog& dlg, int id, Notification code) override {
        if (id == kFileOk)
            CheckFileName(dlg);
        else if (id == kFileCancel)
            dlg.EndDialog(0);
        else if (id == kFileList && code == Notification::SelChange)
            FileChosen(dlg);
        else if (id == kFileList && code == Notification::DoubleClick)
            CheckFileName(dlg);
        else if (id == kDirectoryList && code == Notification::SelChange)
            DirectoryChosen(dlg, false);
        else if (id == kDirectoryList && code == Notification::DoubleClick)
            DirectoryChosen(dlg, true);
    }

private:
    // An out-of-range source counts as 0, which keeps the index valid for both kFileKinds and
    // filePattern.
    int Source() const {
        return files_.source >= 0 && files_.source < kFileSources ? files_.source : 0;
    }
    // A reference into files_, so assigning to it changes the pattern remembered for this kind.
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
        for (const QString& f : here.entryList({Q(Pattern())}, QDir::Files))
            dlg.AddString(kFileList, f.toStdString());
    }

    // A relative name is resolved against the listed directory and an absolute one is taken as it
    // is. On failure the listed directory stays unchanged.
    bool EnterDirectory(const std::string& directory) {
        const QFileInfo target(QDir(Q(files_.directory)).absoluteFilePath(Q(directory)));
        if (!target.isDir()) return false;
        // The canonical path has ".." and symbolic links resolved: entering "../" from "/a/b"
        // gives "/a", not "/a/b/..".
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
        // This has to come before NamesDirectory, which takes an empty file part for a directory.
        if (typed.empty()) {
            Message(dlg, {"No filename specified.", "Error", BoxIcon::Stop, BoxButtons::Ok});
            return;
        }
        // A directory is entered, as a double click on it in the list does; it never becomes a
        // file named by the extension alone.
        if (NamesDirectory(split)) {
            if (!EnterDirectory(typed)) return Refuse(dlg, typed);
            List(dlg);
            dlg.SetItemText(kFileName, Pattern());
            return;
        }
        // The extension is added before the checks, so that they and the overwrite question
        // concern the file really meant: "labels" becomes "labels.plb" for the first kind.
        const std::string name = AddDefaultExtension(typed, kind_.defaultExtension);
        // Relative names belong to the directory listed, which need not be the process's working
        // directory.
        const QFileInfo file(QDir(Q(files_.directory)).absoluteFilePath(Q(name)));
        if (files_.openExisting == 1) {
            if (!file.isFile()) return Refuse(dlg, name);
        } else {
            // Any answer but Yes returns with the dialog still open, so another name can be given.
            if (file.exists() &&
                Message(dlg, {"Overwrite " + name + "?", "File Already Exists", BoxIcon::Question,
                              BoxButtons::YesNo}) != BoxAnswer::Yes)
                return;
            if (!CanCreate(file)) return Refuse(dlg, name);
        }
        info_ = file.absoluteFilePath().toStdString();
        dlg.EndDialog(1);
    }

    // The name cannot be opened, or created, as the dialog is asked to.
    void Refuse(Dialog& dlg, const std::string& name) {
        if (files_.openExisting == 1)
            Message(dlg, {"Can not open file: " + name, "Error", BoxIcon::Stop, BoxButtons::Ok});
        else
            Message(dlg, {"Can not create file!", "ERROR", BoxIcon::Exclamation, BoxButtons::Ok});
    }

    // Whether the file can be written there: the file is replaced by renaming a new one over
    // it, so its directory must take new files.
    static bool CanCreate(const QFileInfo& file) {
        // Something that exists but is not a file, such as a directory, cannot be replaced by one.
        if (file.exists() && !file.isFile()) return false;
        const QFileInfo directory(file.absolutePath());
        // Making an entry in a directory takes both write and search permission on it.
        return directory.isDir() &&
               ::access(directory.absoluteFilePath().toLocal8Bit().constData(), W_OK | X_OK) == 0;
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
        // The brackets were added by List: "[sub]" becomes "sub/" and "[..]" becomes "../". The
        // slash makes SplitPath see a directory part.
        selection = selection.substr(1, selection.size() - 2) + "/";  // without its brackets
        const SplitName split = SplitPath(dlg.GetItemText(kFileName, kNameBuffer));
        // A pattern in the name field is kept for the new directory; a plain file name there is
        // dropped for the kind's default pattern.
        Pattern() = HasWildcard(split.file) ? split.file : kind_.defaultPattern;
        if (!enter) {
            dlg.SetItemText(kFileName, selection + Pattern());
            return;
        }
        EnterDirectory(selection);
        List(dlg);
        dlg.SetItemText(kFileName, Pattern());
    }

    BoxAnswer Message(Dialog& dlg, const BoxRequest& request) {
        // The box is owned by this dialog, not by the window that owns the dialog.
        return host_.boxes.Show(&dlg, request);
    }

    FileDialogHost& host_;
    BatchFiles& files_;
    std::string& info_;
    const FileKind& kind_;
};

}  // namespace

std::string AddDefaultExtension(const std::string& name, const std::string& extension) {
    // Only the file part is searched, so a dot in a directory name doesn't count: "v1.2/label"
    // with ".txt" becomes "v1.2/label.txt", while "label.old" stays as it is.
    return SplitPath(name).file.find('.') == std::string::npos ? name + extension : name;
}

int RunFileDialog(FileDialogHost& host, int number, std::string& info) {
    FileOpenProcedure procedure(host, info);
    // number must be that of an existing template, since the result of the lookup is dereferenced.
    return host.dialogs.Run(host.owner, *FindDialogTemplate(number), procedure);
}

}  // namespace placardo
