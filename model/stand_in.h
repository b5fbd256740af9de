#pragma once
// The Windows-1252 text a line's field holds when its own text has characters the set lacks:
// what an earlier version of this program shows, and what tells a line's full text apart from
// one an earlier version has since changed.

#include <string>
#include <string_view>

namespace placardo {

// A common transliteration of each character Windows-1252 lacks ("Łódź" → "Lodz",
// "Дмитрий" → "Dmitrij"), else '?', cut to the 49 bytes a text field holds.
std::string StandIn(std::string_view utf8);

}  // namespace placardo
