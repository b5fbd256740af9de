#include "print/sign_export.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

#include "model/parts.h"
#include "model/sign_check.h"
#include "platform/atomic_file.h"
#include "platform/painter_surface.h"
#include "print/blocked_output.h"
#include "print/print_render.h"

namespace placardo {
namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr double kPointsPerInch = 72.0;

struct TypeEnding {
    const char* ending;
    ExportType type;
};
constexpr TypeEnding kEndings[] = {
    {".svg", ExportType::Svg},
    {".pdf", ExportType::Pdf},
    {".png", ExportType::Png},
};

// Device units of the page, as many as cover it.
QSize PageUnits(const QSizeF& inches, int dpi) {
    return {static_cast<int>(std::lround(inches.width() * dpi)),
            static_cast<int>(std::lround(inches.height() * dpi))};
}

// The sign with its corner at the bleed. The background reaches one unit past the bleed, so
// truncating the insert's corners never leaves the page's last unit bare.
void DrawInsert(QPainter& painter, const QSize& units, const Sign& sign, const Palette& palette,
                const ExportOptions& options, SymbolContext& symbols) {
    const float dpi = static_cast<float>(options.dpi);
    const float corner = options.bleed ? static_cast<float>(kExportBleedInches) : 0.0f;
    const int bleed = static_cast<int>(std::ceil(kExportBleedInches * options.dpi)) + 1;
    PainterSurface dc(painter, {options.dpi, options.dpi, units.width(), units.height()});
    PrintInsert(dc, {sign, palette, {PartOf(sign), corner, corner, dpi, dpi}}, false, symbols,
                bleed);
}

// A record's text may hold control characters, which XML has no place for, not even as
// references: they become U+FFFD, as paper shows them as the font's empty box. Everything else
// the generator writes is markup without them.
QByteArray WellFormed(const QByteArray& svg) {
    QByteArray out;
    out.reserve(svg.size());
    for (const char c : svg) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r')
            out.append("\xEF\xBF\xBD");
        else
            out.append(c);
    }
    return out;
}

QString Inches(double inches) { return QString::number(inches, 'g', 6) + QStringLiteral("in"); }

bool ExportSvg(const Sign& sign, const Palette& palette, const ExportOptions& options,
               QIODevice& out, std::string& error) {
    const int part = PartOf(sign);
    const QSizeF inches = ExportPageInches(part, options.bleed);
    const QSize units = PageUnits(inches, options.dpi);
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&svg);
        generator.setResolution(options.dpi);
        generator.setViewBox(
            QRectF(0, 0, inches.width() * options.dpi, inches.height() * options.dpi));
        generator.setTitle(QString::fromStdString(PartCode(part)) + QStringLiteral(" sign"));
        generator.setDescription(QStringLiteral("Drawn by Placardo"));
        QPainter painter;
        if (!painter.begin(&generator)) {
            error = "Qt cannot draw an SVG";
            return false;
        }
        SymbolContext symbols;
        DrawInsert(painter, units, sign, palette, options, symbols);
        painter.end();
    }
    // The generator gives the drawing no size of its own when it is given none; the root then
    // takes the page's in inches, which a millimetre size would only round.
    const QByteArray bytes = WellFormed(svg.data());
    const qsizetype root = bytes.indexOf("<svg ");
    if (root < 0) {
        error = "Qt wrote no SVG drawing";
        return false;
    }
    out.write(bytes.first(root + 5));
    out.write(
        ("width=\"" + Inches(inches.width()) + "\" height=\"" + Inches(inches.height()) + "\" ")
            .toUtf8());
    out.write(bytes.sliced(root + 5));
    return true;
}

bool ExportPng(const Sign& sign, const Palette& palette, const ExportOptions& options,
               QIODevice& out, std::string& error) {
    const QSize units = PageUnits(ExportPageInches(PartOf(sign), options.bleed), options.dpi);
    QImage image(units, QImage::Format_RGB32);
    if (image.isNull()) {
        error = "there is not enough memory for an image of " + std::to_string(units.width()) +
                " x " + std::to_string(units.height()) + " pixels";
        return false;
    }
    image.fill(Qt::white);
    const int dotsPerMetre = static_cast<int>(std::lround(options.dpi / kMetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    {
        QPainter painter(&image);
        SymbolContext symbols;
        DrawInsert(painter, units, sign, palette, options, symbols);
    }
    if (image.save(&out, "PNG")) return true;
    error = "the image could not be encoded as PNG";
    return false;
}

bool WriteAtomically(const std::string& path,
                     const std::function<bool(QIODevice&, std::string&)>& write,
                     std::string& error) {
    AtomicFile file(path, error);
    if (!file.device()) return false;
    std::string why;
    if (!write(*file.device(), why)) return file.Abandon(why, error);
    return file.Commit(error);
}

// PDF pages come in whole points: the page is the insert's rounded up to the next point, so it
// never cuts the insert; the drawing keeps its true size.
QPageLayout PageLayoutOf(const QSizeF& inches) {
    const QSize points(static_cast<int>(std::ceil(inches.width() * kPointsPerInch - 1e-3)),
                       static_cast<int>(std::ceil(inches.height() * kPointsPerInch - 1e-3)));
    return QPageLayout(QPageSize(points, QString(), QPageSize::ExactMatch), QPageLayout::Portrait,
                       QMarginsF());
}

}  // namespace

bool ExportPdfPages(const ReadRecordFn& read, const Palette& palette, const ExportOptions& options,
                    QIODevice& out, int& pages, std::string& error) {
    pages = 0;
    Sign sign = EmptySign();
    std::string readError;
    if (!read(0, sign, readError)) {
        error = readError.empty() ? "there is no sign to export" : readError;
        return false;
    }
    BlockedOutput blocked(out);
    QPdfWriter writer(&blocked);
    writer.setResolution(options.dpi);
    writer.setCreator(QStringLiteral("Placardo"));
    QPainter painter;
    SymbolContext symbols;  // the batch's few pictograms are cut into words once
    do {
        const QSizeF inches = ExportPageInches(PartOf(sign), options.bleed);
        writer.setPageLayout(PageLayoutOf(inches));
        if (pages == 0 ? !painter.begin(&writer) : !writer.newPage()) {
            error = "Qt cannot start a PDF page";
            return false;
        }
        DrawInsert(painter, PageUnits(inches, options.dpi), sign, palette, options, symbols);
        ++pages;
    } while (read(pages, sign, readError));
    const bool ended = painter.end();
    blocked.Flush();
    if (!readError.empty()) {
        error = readError;
        return false;
    }
    if (ended) return true;
    error = "Qt could not finish the PDF";
    return false;
}

std::optional<ExportType> ExportTypeOf(std::string_view name) {
    for (const TypeEnding& e : kEndings) {
        const std::string_view ending = e.ending;
        if (name.size() > ending.size() &&
            std::equal(
                ending.begin(), ending.end(), name.end() - ending.size(),
                [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; }))
            return e.type;
    }
    return std::nullopt;
}

QSizeF ExportPageInches(int part, bool bleed) {
    const double around = bleed ? 2 * kExportBleedInches : 0.0;
    return {PartWidth(part) + around, PartHeight(part) + around};
}

bool ExportSign(const Sign& sign, const Palette& palette, const ExportOptions& options,
                QIODevice& out, std::string& error) {
    switch (options.type) {
        case ExportType::Svg:
            return ExportSvg(sign, palette, options, out, error);
        case ExportType::Png:
            return ExportPng(sign, palette, options, out, error);
        case ExportType::Pdf:
            break;
    }
    int pages = 0;
    const ReadRecordFn one = [&sign](int index, Sign& into, std::string&) {
        if (index != 0) return false;
        into = sign;
        return true;
    };
    return ExportPdfPages(one, palette, options, out, pages, error);
}

bool ExportSignFile(const std::string& path, const Sign& sign, const Palette& palette,
                    const ExportOptions& options, std::string& error) {
    return WriteAtomically(
        path,
        [&](QIODevice& out, std::string& why) {
            return ExportSign(sign, palette, options, out, why);
        },
        error);
}

bool ExportPdfFile(const std::string& path, const ReadRecordFn& read, const Palette& palette,
                   const ExportOptions& options, int& pages, std::string& error) {
    return WriteAtomically(
        path,
        [&](QIODevice& out, std::string& why) {
            return ExportPdfPages(read, palette, options, out, pages, why);
        },
        error);
}

}  // namespace placardo
