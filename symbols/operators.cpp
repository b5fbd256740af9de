#include "symbols/operators.h"

#include <cstring>

namespace placardo {
namespace {

struct OperatorName {
    const char* name;
    Op op;
};

constexpr OperatorName kOperators[] = {
    {"NEWPATH", Op::Newpath},   {"MOVETO", Op::Moveto},
    {"LINETO", Op::Lineto},     {"CURVETO", Op::Curveto},
    {"CLOSEPATH", Op::Closepath}, {"SETLINEWIDTH", Op::Setlinewidth},
    {"SETRGBCOLOR", Op::Setrgbcolor}, {"FILL", Op::Fill},
    {"STROKE", Op::Stroke},     {"GSAVE", Op::Gsave},
    {"GRESTORE", Op::Grestore}, {"CONCAT", Op::Concat},
};

}  // namespace

std::optional<Op> FindOperator(const char* word) {
    for (const OperatorName& entry : kOperators)
        if (std::strcmp(entry.name, word) == 0) return entry.op;
    return std::nullopt;
}

}  // namespace placardo
