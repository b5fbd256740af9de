#pragma once
// What a screen reader hears of the sign: each element of the draw area as a part of its own (a
// text line by its text, font, style and size; a symbol by its pictogram's name; a rule by its
// place), the selected one as the focused part; and the main window's read-outs (the insert
// size, the selection's margin and baseline, the sign's number in a batch) as its parts.

#include <QString>

class QWidget;

#include "model/sign.h"

namespace placardo {

struct EditorContext;

// For the draw area and the main window, each made accessible as it is created.
void MakeSignAccessible(EditorContext& ctx, QWidget& area);
void MakeReadoutsAccessible(EditorContext& ctx, QWidget& main);
// The sign in a few words: each text and pictogram with where it stands across the sign
// ("Susan Miller at the left, 0.750 inch in; Arrow Down in the centre"), in the view's unit;
// "no text or symbol" for an empty one.
QString SummarizeSign(const EditorContext& ctx, const Sign& sign);

}  // namespace placardo
