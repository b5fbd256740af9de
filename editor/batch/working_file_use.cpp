// This editor's working file, taken at the start and held for the run.

#include <QFileInfo>

#include "editor/batch_commands.h"
#include "editor/editor_context.h"

namespace placardo {
namespace {

bool Claim(EditorContext& ctx, std::string& error) {
    ctx.workFile = WorkingFile::Claim(QFileInfo(ctx.settingsFile).absolutePath(), error);
    ctx.batch.workFilePath = ctx.workFile ? ctx.workFile->path() : std::string();
    return ctx.workFile != nullptr;
}

}  // namespace

void ClaimWorkingFile(EditorContext& ctx) {
    std::string error;
    if (!Claim(ctx, error)) ShowFileError(ctx, error);
}

bool HaveWorkingFile(EditorContext& ctx) {
    std::string error;
    if (ctx.workFile || Claim(ctx, error)) return true;
    ShowFileError(ctx, error);
    return false;
}

}  // namespace placardo
