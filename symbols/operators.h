#pragma once
// The operator words of the symbol language. SETSOLIDCOLOR came later, for logos, which keep
// their own colours whatever the symbol's colour is.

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
    Setsolidcolor,
};

// The operator an upper-cased word names exactly, if any.
std::optional<Op> FindOperator(const char* word);

}  // namespace placardo
