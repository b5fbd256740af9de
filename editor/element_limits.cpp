/*
 * Compares the working sign's count of one element kind with the most it may hold, and tells the
 * user when another is refused.
 */
#include "editor/element_limits.h"

#include "editor/editor_context.h"
#include "model/sign_check.h"

namespace placardo {
namespace {

struct Limit {
    int (*count)(const Sign& sign);
    int most;
    const char* message;
};

// Indexed by kind: the rows must stay in the order line, symbol, rule.
constexpr Limit kLimits[] = {
    {LineCount, kMaxLines, "Could not create more than 30 TEXT"},
    {SymbolCount, kMaxSymbols, "Could not create more than 10 SYMBOLS"},
    {RuleCount, kMaxRules, "Could not create more than 5 RULES"},
};

}  // namespace

bool RoomForOneMore(EditorContext& ctx, int kind) {
    const Limit& limit = kLimits[kind];
    if (limit.count(ctx.sign) < limit.most) return true;
    ShowMessage(ctx, limit.message, "Error");
    return false;
}

}  // namespace placardo
