#pragma once
// What an SVG picture's markup must be before Qt SVG reads it: standing alone (no entities, no
// bitmaps, no references or style sheets outside the file) and small (bounded in bytes, in
// elements, in depth, and in what its <use> elements draw again).

#include <QByteArray>
#include <optional>
#include <set>
#include <string>

namespace placardo {

// Bounds of the markup: larger or deeper pictures are refused.
inline constexpr qsizetype kMaxSvgBytes = 2 << 20;
inline constexpr int kMaxSvgElements = 10000;
inline constexpr int kMaxSvgDepth = 32;

// What of a picture Qt SVG leaves undrawn, found in its markup: each a phrase for a warning.
using Unapplied = std::set<std::string>;

// False with why in error (a sentence without the file's name). Masks and filters, which Qt SVG
// does not draw, are named in unapplied, as are clip paths given by style sheets.
bool CheckMarkup(const QByteArray& svg, std::string& error, Unapplied& unapplied);

// A picture as markup: a gzip-compressed one (.svgz) inflated, to at most kMaxSvgBytes; others
// as they are. Nullopt with why in error.
std::optional<QByteArray> Uncompressed(const QByteArray& svg, std::string& error);
// Whether the bytes can be an SVG at all: markup after any byte-order mark and blank space, a
// text in UTF-16 (its mark), or gzipped (.svgz).
bool MayBeSvg(const QByteArray& bytes);

}  // namespace placardo
