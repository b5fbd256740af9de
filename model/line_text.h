#pragma once
// A line's text as the user wrote it, in UTF-8: lineText when Windows-1252 spells it, else
// lineFull with a stand-in in lineText. Everything that reads or sets a line's text goes
// through here, so a full text never outlives the field it belongs to.

#include <string>
#include <string_view>

#include "model/sign.h"

namespace placardo {

// The text the line draws: its full text while its field still holds that text's stand-in,
// else its field.
std::string LineText(const Sign& sign, int i);
bool HasFullText(const Sign& sign, int i);

// Sets the line's field and full text from UTF-8 (normalised to composed form); text past 49
// characters is cut. Does not check the record's room (text_extension.h).
void SetLineText(Sign& sign, int i, std::string_view utf8);

// The UTF-8 as SetLineText keeps it: composed, at most 49 characters.
std::string LineTextForm(std::string_view utf8);

}  // namespace placardo
