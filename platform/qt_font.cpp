#include "platform/qt_font.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

#include "platform/windows1252.h"

namespace placardo {
namespace {

// A height of 0 asks for the device's default size.
constexpr int kDefaultCellHeight = 16;

}  // namespace

QFont QtFontFor(const LogicalFont& font) {
    // No face is the system's face, not whatever fontconfig would pick for an empty name.
    QFont qfont(font.face.empty() ? QGuiApplication::font().family()
                                  : QString::fromStdString(font.face));
    qfont.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 1, 1000)));
    qfont.setItalic(font.italic);
    qfont.setStyleStrategy(QFont::PreferMatch);
    const int cell = font.height > 0 ? font.height : kDefaultCellHeight;
    qfont.setPixelSize(cell);
    const int measured = QFontMetrics(qfont).height();
    if (measured > 0 && measured != cell) {
        const double em = static_cast<double>(cell) * cell / measured;
        qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(em))));
    }
    if (font.letterSpacing != 0.0f)
        qfont.setLetterSpacing(QFont::AbsoluteSpacing, static_cast<qreal>(font.letterSpacing));
    return qfont;
}

LogicalFont LogicalFontOf(const QFont& font) {
    return {QFontMetrics(font).height(), font.weight(), font.italic(), font.family().toStdString()};
}

FontMetrics MetricsOf(const QFont& font) {
    const QFontMetrics fm(font);
    return {fm.ascent(), fm.descent(), fm.height(), std::max(0, fm.height() - font.pixelSize())};
}

TextSize ExtentOf(const QFont& font, std::string_view text) {
    const QFontMetrics fm(font);
    return {fm.horizontalAdvance(QtText(text)), fm.height()};
}

// Every Windows-1252 character lies in the Basic Multilingual Plane: one QChar per byte. A
// control character (a damaged record's) is no character to draw: every surface, screen, paper
// and the SVG writer, drops it alike, so a line has the same width in every output.
QString QtText(std::string_view text) {
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (const char byte : text) {
        const auto b = static_cast<unsigned char>(byte);
        if (b >= 0x20 && b != 0x7F) out += QChar(static_cast<char16_t>(CodePointOf(b)));
    }
    return out;
}

}  // namespace placardo
