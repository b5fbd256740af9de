#pragma once
// Turns an SVG picture into a symbol program: what Qt SVG paints is recorded as filled shapes,
// curves kept as curves, scaled into the artwork's 72-unit box (y upward, origin at the lower
// left). Strokes become the outlines they cover. Each shape keeps its own colour, or with
// oneColour takes the symbol's colour (light shapes the sign's background, so cut-outs stay).

#include <QByteArray>
#include <QRectF>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "symbols/svg_shapes.h"

namespace placardo {

// Bounds of what is converted beside the markup's (svg_markup.h): pictures of more shapes or a
// longer program are refused.
inline constexpr int kMaxLogoShapes = 2000;
inline constexpr std::size_t kMaxLogoProgram = 1 << 20;

struct LogoProgram {
    std::string text;
    float width = 1.0f;  // drawn width over drawn height
    // What the program draws otherwise than the picture looks, each a phrase for a warning.
    std::vector<std::string> approximated;
    // A traced bitmap's: the colours it is drawn in (0 for an SVG picture), and the share of
    // the picture's drawn pixels the trace matches.
    int colours = 0;
    double matched = 1.0;
};

// The program of an SVG picture, plain or gzip-compressed, or nullopt with why in error (a
// sentence without the file's name). What lies outside the picture's frame (its view box, or
// its width and height) is cut off, as SVG renderers do; translucent shapes are drawn solid, in
// the colour they show over the logo's own background (its first shape when that covers the
// rest, else white).
std::optional<LogoProgram> ConvertSvgLogo(const QByteArray& svg, bool oneColour,
                                          std::string& error);

// The program of shapes painted in that order within a frame (y downward), cut to it and
// boxed by what remains; approximated names what they already differ in from their picture.
std::optional<LogoProgram> LogoOfShapes(std::vector<Shape> shapes, const QRectF& frame,
                                        bool oneColour, std::set<std::string> approximated,
                                        std::string& error);

}  // namespace placardo
