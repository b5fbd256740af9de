#pragma once
// Turns a bitmap picture (PNG, JPEG, BMP, GIF, WebP: what Qt reads) into a symbol program: its
// background (transparent, or white from its edges in) dropped, its colours reduced to a few,
// each colour's region traced into curves by potrace and filled in that colour.

#include <QByteArray>
#include <optional>
#include <string>

#include "symbols/svg_logo.h"

namespace placardo {

// Bounds of what is traced: larger files or pictures of more pixels are refused, the pixels
// counted from the file's header before it is decoded.
inline constexpr qsizetype kMaxRasterBytes = 32 << 20;
inline constexpr qint64 kMaxRasterPixels = qint64{4096} * 4096;
inline constexpr int kDefaultLogoColours = 8;
inline constexpr int kMaxLogoColours = 32;
// The share of the picture's drawn pixels a faithful trace matches; below it, the logo is
// added with a warning.
inline constexpr double kFaithfulShare = 0.97;

// Whether the bytes are a bitmap picture Qt reads (rather than SVG markup).
bool IsBitmapPicture(const QByteArray& bytes);

// The program, or nullopt with why in error (a sentence without the file's name). What it
// draws otherwise than the picture looks is named in the program's approximated.
std::optional<LogoProgram> ConvertBitmapLogo(const QByteArray& bytes, int colours, bool oneColour,
                                             std::string& error);

// The program of a picture of either kind: a bitmap traced in at most `colours` colours, or
// SVG markup.
std::optional<LogoProgram> ConvertPictureLogo(const QByteArray& bytes, int colours, bool oneColour,
                                              std::string& error);

}  // namespace placardo
