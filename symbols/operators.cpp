/*
 * Maps an operator word to its Op by searching a constant table, with nullopt for a word that
 * matches no row.
 */
#include "symbols/operators.h"

#include <cstring>

namespace placardo {
namespace {

struct OperatorName {
    const char* name;
    Op op;
};

// An Op without a row here can't be reached by name; row order affects only speed, as the names
// are distinct.
constexpr OperatorName kOperators[] = {
    {"NEWPATH", Op::Newpath},
    {"MOVETO", Op::Moveto},
    {"LINETO", Op::Lineto},
    {"CURVETO", Op::Curveto},
    {"CLOSEPATH", Op::Closepath},
    {"SETLINEWIDTH", Op::Setlinewidth},
    {"SETRGBCOLOR", Op::Setrgbcolor},
    {"FILL", Op::Fill},
    {"STROKE", Op::Stroke},
    {"GSAVE", Op::Gsave},
    {"GRESTORE", Op::Grestore},
    {"CONCAT", Op::Concat},
    {"SETSOLIDCOLOR", Op::Setsolidcolor},
};

}  // namespace

// Most words are numbers; their first character rejects them at once.
std::optional<Op> FindOperator(const char* word) {
    // An empty word also stops here, since its terminator sorts below 'A'.
    if (word[0] < 'A' || word[0] > 'Z') return std::nullopt;
    // The first-letter test spares most strcmp calls: CONCAT is compared only with CURVETO,
    // CLOSEPATH and itself.
    for (const OperatorName& entry : kOperators)
        if (entry.name[0] == word[0] && std::strcmp(entry.name, word) == 0) return entry.op;
    return std::nullopt;
}

}  // namespace placardo
