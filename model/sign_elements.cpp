#include "model/sign_elements.h"

#include <cstring>
#include <optional>

#include "model/sign_fields.h"

namespace placardo {
namespace {

// A field has one entry per element of its kind, and the three kinds differ in number.
static_assert(kMaxLines != kMaxSymbols && kMaxLines != kMaxRules && kMaxSymbols != kMaxRules);

std::optional<ElementKind> KindOf(const SignField& f) {
    if (f.count == kMaxLines) return ElementKind::Line;
    if (f.count == kMaxSymbols) return ElementKind::Symbol;
    if (f.count == kMaxRules) return ElementKind::Rule;
    return std::nullopt;
}

}  // namespace

void CopyElement(ElementKind kind, Sign& to, int toIndex, const Sign& from, int fromIndex) {
    for (const SignField& f : SignFields())
        if (KindOf(f) == kind)
            std::memmove(f.at(to, toIndex), FieldAt(f, from, fromIndex), f.width);
    if (kind == ElementKind::Line)
        std::memmove(to.lineFull[toIndex], from.lineFull[fromIndex], kFullTextWidth);
}

}  // namespace placardo
