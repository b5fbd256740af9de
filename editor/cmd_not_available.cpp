#include "editor/commands.h"
#include "editor/editor_context.h"

namespace placardo {

void ReportNotAvailable(EditorContext& ctx, PendingFeature feature) {
    const char* what = "";
    switch (feature) {
        case PendingFeature::CustomFormats: what = "Custom formats are"; break;
        case PendingFeature::Batches: what = "Batches are"; break;
        case PendingFeature::Printing: what = "Printing batches is"; break;
        case PendingFeature::Templates: what = "Saving templates is"; break;
    }
    ShowMessage(ctx, std::string(what) + " not available yet in this version of Placardo.",
                "Placardo");
}

}  // namespace placardo
