/*
 * Keeps the list of files opened last in the settings file and mirrors it in the first submenu of
 * the main menu. No copy is held in memory: noting, showing and choosing a file each read the list
 * afresh, and a change is written back before the menu is rebuilt. A menu command carries only a
 * position, which is looked up in the list as read at that moment.
 */
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "editor/batch_commands.h"
#include "editor/editor_context.h"
#include "editor/main_frame.h"
#include "platform/frame_window.h"
#include "platform/profile.h"
#include "platform/quoted.h"
#include "resources/command_ids.h"
#include "translations/ui_language.h"

namespace placardo {
namespace {

constexpr const char* kSection = "Recent Files";
// Bounds both reading and noting: a path of 1024 bytes or more is not listed, so what is stored
// reads back whole.
constexpr std::size_t kValueBytes = 1024;

std::string Key(int n) { return "File" + std::to_string(n + 1); }

// Writes every slot, the unused ones empty: after a list shrinks from three files to two, File3 is
// cleared and cannot come back. Stops at the first failed write, and the box appears only once for
// as long as settingsUnwritableShown stays set.
void Keep(EditorContext& ctx, const std::vector<std::string>& files) {
    std::string error;
    for (int n = 0; n < kRecentFiles; ++n) {
        const std::string value =
            n < static_cast<int>(files.size()) ? files[static_cast<std::size_t>(n)] : "";
        if (WriteProfileString(ctx.settingsFile, kSection, Key(n), value, error)) continue;
        if (!ctx.settingsUnwritableShown) {
            ctx.settingsUnwritableShown = true;
            ctx.boxes.Show(
                ctx.windows.hWndMainFrame,
                {Translated("Placardo",
                            "The files opened last cannot be kept for the next start.\n\n") +
                     error,
                 "Placardo.ini", BoxIcon::Exclamation, BoxButtons::Ok});
        }
        return;
    }
}

// The menu item above the one the list goes before: the second of the two separators.
int ListPlace(const Menu& file) {
    // Separators at 4 and 5 give 5, so the list goes between them; without such a pair it goes at
    // the end.
    for (int i = 0; i + 1 < file.Count(); ++i)
        if (file.At(i).separator && file.At(i + 1).separator) return i + 1;
    return file.Count();
}

}  // namespace

// Empty and repeated entries are skipped, so a position here can differ from the slot: with File1
// empty, File2 comes first.
std::vector<std::string> ReadRecentFiles(const QString& settingsFile) {
    const Profile profile = Profile::Read(settingsFile);
    std::vector<std::string> files;
    for (int n = 0; n < kRecentFiles; ++n) {
        std::string file = profile.Get(kSection, Key(n), "", kValueBytes);
        if (!file.empty() && std::find(files.begin(), files.end(), file) == files.end())
            files.push_back(std::move(file));
    }
    return files;
}

void NoteRecentFile(EditorContext& ctx, const std::string& path) {
    const QString name = QFileInfo(QFile::decodeName(path.c_str())).absoluteFilePath();
    const std::string absolute = QFile::encodeName(name).toStdString();
    // What the settings file reads back must be the same name.
    if (absolute.find_first_of("\r\n") != std::string::npos ||
        QString::fromStdString(absolute).toStdString() != absolute ||
        absolute.size() >= kValueBytes)
        return;
    std::vector<std::string> files = ReadRecentFiles(ctx.settingsFile);
    // Moves a known file to the front instead of listing it twice: A, B, C with C opened becomes
    // C, A, B.
    std::erase(files, absolute);
    files.insert(files.begin(), absolute);
    if (files.size() > kRecentFiles) files.resize(kRecentFiles);
    Keep(ctx, files);
    ShowRecentFiles(ctx);
}

void ShowRecentFiles(EditorContext& ctx) {
    Menu* menu = ctx.windows.ghMenu.get();
    Menu* file = menu ? menu->GetSubMenu(0) : nullptr;
    if (!file) return;
    // The old items must go before ListPlace looks, since they stand between the two separators it
    // needs to find side by side.
    for (int id = cmd::kFirstRecent; id <= cmd::kLastRecent; ++id)
        file->Delete(id, MenuBy::Command);
    const std::vector<std::string> files = ReadRecentFiles(ctx.settingsFile);
    const int place = ListPlace(*file);
    for (std::size_t n = 0; n < files.size(); ++n) {
        // Built piece by piece: GCC 12 warns of an overlap in the chained concatenation.
        std::string label = "&";
        label += std::to_string(n + 1);
        label += ' ';
        label += files[n];
        file->Insert(place + static_cast<int>(n), cmd::kFirstRecent + static_cast<int>(n), label);
    }
    if (ctx.windows.frame && ctx.windows.frame->AttachedMenu()) ctx.windows.frame->DrawMenuBar();
}

void RunRecentFile(EditorContext& ctx, int id) {
    std::vector<std::string> files = ReadRecentFiles(ctx.settingsFile);
    // An id below kFirstRecent wraps to a huge value, so the one test below rejects both ends.
    const auto n = static_cast<std::size_t>(id - cmd::kFirstRecent);
    if (n >= files.size()) return;
    // A copy, because the erase below removes the element and the message still needs the name.
    const std::string path = files[n];
    if (!QFileInfo::exists(QFile::decodeName(path.c_str()))) {
        files.erase(files.begin() + static_cast<std::ptrdiff_t>(n));
        Keep(ctx, files);
        ShowRecentFiles(ctx);
        ShowBox(ctx, {WithArg(Translated("Placardo",
                                         "%1 is no longer there; it is taken off the list of "
                                         "files opened last."),
                              Quoted(path)),
                      Translated("Placardo", "Message"), BoxIcon::Information, BoxButtons::Ok});
        return;
    }
    OpenDroppedFile(ctx, path);
}

}  // namespace placardo
