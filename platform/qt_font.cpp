#include "platform/qt_font.h"

#include <QFontMetrics>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>

namespace placardo {
namespace {

// A height of 0 asks for the device's default size.
constexpr int kDefaultCellHeight = 16;

}  // namespace

QFont QtFontFor(const LogicalFont& font) {
    QFont qfont(QString::fromStdString(font.face));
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
    return qfont;
}

FontMetrics MetricsOf(const QFont& font) {
    const QFontMetrics fm(font);
    return {fm.ascent(), fm.descent(), fm.height(), std::max(0, fm.height() - font.pixelSize())};
}

TextSize ExtentOf(const QFont& font, std::string_view text) {
    const QFontMetrics fm(font);
    return {fm.horizontalAdvance(QtText(text)), fm.height()};
}

// Opening the codec is costly and text is measured often; stateless, one decoder serves all.
QString QtText(std::string_view text) {
    static QStringDecoder decoder("windows-1252", QStringConverter::Flag::Stateless);
    if (!decoder.isValid()) return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    return decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace placardo
