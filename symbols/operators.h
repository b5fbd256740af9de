#pragma once
// The twelve operator words of the symbol language.

#include <optional>

namespace placardo {

enum class Op {
    Newpath,
    Moveto,
    Lineto,
    Curveto,
    Closepath,
    Setlinewidth,
    Setrgbcolor,
    Fill,
    Stroke,
    Gsave,
    Grestore,
    Concat,
};

// The operator an upper-cased word names exactly, if any.
std::optional<Op> FindOperator(const char* word);

}  // namespace placardo
