#pragma once
// Clip paths, which Qt SVG does not draw, applied from the markup: each clipped element is set
// between marker shapes and followed by its clip's own shapes, in its coordinates; of what is
// recorded, the shapes between the markers are then cut to the clip's.

#include <QByteArray>
#include <optional>
#include <string>
#include <vector>

#include "symbols/svg_markup.h"
#include "symbols/svg_shapes.h"

namespace placardo {

// The markup with its clipped elements marked, or nullopt with why in error (a sentence
// without the file's name). A clip it cannot apply (one in units of the element's bounds, of
// more than plain shapes, or on an element drawn only through <use>) is named in unapplied.
std::optional<QByteArray> MarkClips(const QByteArray& svg, Unapplied& unapplied,
                                    std::string& error);

// The shapes recorded of marked markup: each clipped element's cut to its clip, the markers and
// the clips' own shapes gone.
void ApplyClips(std::vector<Shape>& shapes);

}  // namespace placardo
