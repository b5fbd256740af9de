/*
 * Keeps the loaded part library in step with its folder and queues messages about files that fail
 * to load. Reading records a folder stamp, replaces the custom parts and compares the faults with
 * those of the previous reading. The refresh rereads when the stamp differs and reports whether
 * messages wait; telling them is a separate, later call that empties the queue.
 */
#include "editor/user_parts.h"

#include <algorithm>

#include "editor/editor_context.h"
#include "editor/menu_states.h"
#include "model/parts.h"
#include "platform/message_box.h"
#include "translations/ui_language.h"

namespace placardo {
namespace {

// A box lists this many files at most; a library of many broken files is said in a few lines.
constexpr std::size_t kFilesNamed = 10;

}  // namespace

void ReadUserParts(EditorContext& ctx) {
    UserPartsState& state = ctx.userParts;
    const QString folder = PartFolder();
    // Taken before the files are read: a change while they are is read at the next opening.
    state.stamp = PartFolderStamp(folder);
    std::vector<std::string> unread;
    SetCustomParts(LoadPartLibrary(folder, unread));
    // Faults are compared by their whole text: after a reading with A and B, one with B and C
    // queues C alone. This must run before the new list replaces the old one. Faults still waiting
    // from earlier readings stay queued.
    for (const std::string& fault : unread)
        if (std::find(state.unread.begin(), state.unread.end(), fault) == state.unread.end())
            state.untold.push_back(fault);
    state.unread = std::move(unread);
}

bool RefreshUserParts(EditorContext& ctx) {
    if (PartFolderStamp(PartFolder()) != ctx.userParts.stamp) {
        ReadUserParts(ctx);
        ListCustomParts(ctx);
    }
    // Looks at the queue even when nothing was reread, so faults found by an earlier reading are
    // still announced.
    return !ctx.userParts.untold.empty();
}

void TellUnreadPartFiles(EditorContext& ctx, QWidget* owner) {
    std::vector<std::string> untold;
    // Emptied before the box is shown, so nothing that runs while it is open can tell the same
    // files again.
    std::swap(untold, ctx.userParts.untold);
    if (untold.empty()) return;
    const int count = static_cast<int>(untold.size());
    std::string text =
        Translated("Placardo", "Some part files cannot be read, and their parts are left out:\n\n",
                   "A part file cannot be read, and its part is left out:\n\n", count);
    for (std::size_t n = 0; n < std::min(untold.size(), kFilesNamed); ++n)
        text += untold[n] + ".\n";
    // With 12 files, ten are named and this line says 2 more.
    if (untold.size() > kFilesNamed)
        text += WithArg(Translated("Placardo", "... and %1 more.\n"),
                        std::to_string(untold.size() - kFilesNamed));
    text += Translated("Placardo",
                       "\nThe files are left as they are, and their numbers are never given to "
                       "other parts; once a file is mended, its part is back the next time the "
                       "Sign menu opens.",
                       "\nThe file is left as it is, and its number is never given to another "
                       "part; once it is mended, its part is back the next time the Sign menu "
                       "opens.",
                       count);
    ctx.boxes.Show(
        owner, {text, Translated("Dialog", "Custom Parts"), BoxIcon::Exclamation, BoxButtons::Ok});
}

}  // namespace placardo
