// The Help menu: the help window and what the program is.

#include "editor/commands.h"
#include "editor/editor_context.h"
#include "editor/editor_dialogs.h"
#include "editor/main_frame.h"
#include "translations/ui_language.h"

namespace placardo {

void RunHelp(EditorContext& ctx, int id) {
    (void)id;
    RunHelpDialog(ctx, ctx.windows.hWndMainFrame);
}

void RunAbout(EditorContext& ctx, int id) {
    (void)id;
    // The leading std::string makes every + after it join strings, since two bare literals cannot
    // be added. The name and version go in as they are; only the description and the box's title
    // pass through Translated.
    ShowMessage(
        ctx,
        std::string("Placardo ") + PLACARDO_VERSION + "\n\n" +
            Translated("Placardo",
                       "Door and name plates, room numbers, notices and pictogram signs, "
                       "designed on the screen and printed onto sheets of pre-cut inserts."),
        Translated("Placardo", "About Placardo"));
}

}  // namespace placardo
