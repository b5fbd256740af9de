#include "platform/qt_font.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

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

// A control character (a damaged record's) is no character to draw: every surface, screen,
// paper and the SVG writer, drops it alike, so a line has the same width in every output.
QString QtText(std::string_view text) {
    QString out = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    out.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x20 || (u >= 0x7F && u < 0xA0);
    });
    return out;
}

}  // namespace placardo
