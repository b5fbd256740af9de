#pragma once
// What an SVG picture's markup must be before Qt SVG reads it: standing alone (no entities, no
// bitmaps, no references or style sheets outside the file) and small (bounded in bytes, in
// elements, in depth, and in what its <use> elements draw again).

#include <QByteArray>
#include <string>

namespace placardo {

// Bounds of the markup: larger or deeper pictures are refused.
inline constexpr qsizetype kMaxSvgBytes = 2 << 20;
inline constexpr int kMaxSvgElements = 10000;
inline constexpr int kMaxSvgDepth = 32;

// False with why in error (a sentence without the file's name).
bool CheckMarkup(const QByteArray& svg, std::string& error);

}  // namespace placardo
