#pragma once
// A sign's elements as units: a text line, a symbol, or a rule with its colour is the entry of
// one index in every field of its kind. Copies walk the record's field table, so a field added
// there is copied with its element.

#include "model/sign.h"

namespace placardo {

enum class ElementKind { Line = 0, Symbol = 1, Rule = 2 };

// Every field of element fromIndex of that kind in from into element toIndex in to; the other
// kinds' fields and the other elements stay as they are. from and to may be the same sign.
void CopyElement(ElementKind kind, Sign& to, int toIndex, const Sign& from, int fromIndex);

}  // namespace placardo
