/*
 * Checks the working sign's element count against a table of limits, and shows the matching
 * message when another element would exceed its limit.
 */
#include "editor/element_limits.h"

#include <QtCore/QtGlobal>

#include "editor/editor_context.h"
#include "model/sign_check.h"
#include "translations/ui_language.h"

namespace placardo {
namespace {

struct Limit {
    int (*count)(const Sign& sign);
    int most;
    const char* message;
};

// The row order is the kind number, which indexes the table unchecked: kind must be 0 to 2. With
// 30 lines, 30 < 30 fails and the line is refused.
constexpr Limit kLimits[] = {
    {LineCount, kMaxLines, QT_TRANSLATE_NOOP("Placardo", "Could not create more than 30 TEXT")},
    {SymbolCount, kMaxSymbols,
     QT_TRANSLATE_NOOP("Placardo", "Could not create more than 10 SYMBOLS")},
    {RuleCount, kMaxRules, QT_TRANSLATE_NOOP("Placardo", "Could not create more than 5 RULES")},
};

}  // namespace

bool RoomForOneMore(EditorContext& ctx, int kind) {
    const Limit& limit = kLimits[kind];
    if (limit.count(ctx.sign) < limit.most) return true;
    ShowMessage(ctx, Translated("Placardo", limit.message), Translated("Placardo", "Error"));
    return false;
}

}  // namespace placardo
