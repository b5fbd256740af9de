#pragma once
// A text line's style, numbered as Text > Style and the text dialog's list order them: 0 plain,
// 1 bold, 2 italic, 3 bold italic. The record keeps it as a weight and an italic flag.

#include "model/sign.h"

namespace placardo {

// 2 x italic + bold; a weight other than bold counts as plain, a flag other than 1 as upright.
int LineStyle(const Sign& sign, int line);
// The weight and the italic flag of style.
void SetLineStyle(Sign& sign, int line, int style);

}  // namespace placardo
