/*
 * Turns a pending feature into a message box that names it; the phrase chosen for a feature brings
 * its own verb.
 */
#include "editor/commands.h"
#include "editor/editor_context.h"

namespace placardo {

void ReportNotAvailable(EditorContext& ctx, PendingFeature feature) {
    const char* what = "";
    switch (feature) {
        case PendingFeature::Printing: what = "Printing and page alignment are"; break;
    }
    ShowMessage(ctx, std::string(what) + " not available yet in this version of Placardo.",
                "Placardo");
}

}  // namespace placardo
