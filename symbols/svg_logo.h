#pragma once
// Turns an SVG picture into a symbol program: what Qt SVG paints is recorded as filled shapes,
// curves kept as curves, scaled into the artwork's 72-unit box (y upward, origin at the lower
// left). Strokes become the outlines they cover. Each shape keeps its own colour, or with
// oneColour takes the symbol's colour (light shapes the sign's background, so cut-outs stay).

#include <QByteArray>
#include <optional>
#include <string>

namespace placardo {

// Bounds of what is converted beside the markup's (svg_markup.h): pictures of more shapes or a
// longer program are refused.
inline constexpr int kMaxLogoShapes = 2000;
inline constexpr std::size_t kMaxLogoProgram = 1 << 20;

struct LogoProgram {
    std::string text;
    float width = 1.0f;  // drawn width over drawn height
};

// The program, or nullopt with why in error (a sentence without the file's name).
std::optional<LogoProgram> ConvertSvgLogo(const QByteArray& svg, bool oneColour,
                                          std::string& error);

}  // namespace placardo
