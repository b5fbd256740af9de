#include "print/sign_export.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>

#include "model/parts.h"
#include "model/sign_check.h"
#include "model/text_codec.h"
#include "platform/atomic_file.h"
#include "platform/painter_surface.h"
#include "platform/qt_font.h"
#include "platform/svg_surface.h"
#include "print/blocked_output.h"
#include "print/pdf_page_boxes.h"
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

// SVG and PDF keep their geometry on the print job's grid, whatever resolution a PNG is asked
// for: a coarse grid would only move the corners of the pictograms.
int DrawingDpi(const ExportOptions& options) {
    return options.type == ExportType::Png ? options.dpi : kExportDpi;
}

// The sign with its corner at the bleed. The background reaches past the bleed, so truncating
// the insert's corners never leaves the page's last unit bare.
void DrawInsert(Surface& dc, const Sign& sign, const Palette& palette, bool bleed, int dpi,
                SymbolContext& symbols) {
    const auto res = static_cast<float>(dpi);
    const float corner = bleed ? static_cast<float>(kExportBleedInches) : 0.0f;
    // A PDF's page is up to a point larger than the insert and its bleed: the background covers
    // that too, so no strip of the page is left unpainted.
    const int around =
        static_cast<int>(std::ceil(kExportBleedInches * dpi + dpi / kPointsPerInch)) + 1;
    PrintInsert(dc, {sign, palette, {PartOf(sign), corner, corner, res, res}}, false, symbols,
                around);
}

void DrawInsert(QPainter& painter, const QSize& units, const Sign& sign, const Palette& palette,
                const ExportOptions& options, SymbolContext& symbols) {
    const int dpi = DrawingDpi(options);
    PainterSurface dc(painter, {dpi, dpi, units.width(), units.height()});
    DrawInsert(dc, sign, palette, options.bleed, dpi, symbols);
}

QByteArray Inches(double inches) { return QByteArray::number(inches, 'g', 6) + "in"; }

// The drawing's units are the grid's; the view starts half a unit up and left, where the first
// unit's square begins, so the units lie where a PNG's pixels do.
bool ExportSvg(const Sign& sign, const Palette& palette, const ExportOptions& options,
               QIODevice& out, std::string&) {
    const int part = PartOf(sign);
    const int dpi = DrawingDpi(options);
    const QSizeF inches = ExportPageInches(part, options.bleed);
    const QSize units = PageUnits(inches, dpi);
    SvgSurface dc({dpi, dpi, units.width(), units.height()});
    SymbolContext symbols;
    DrawInsert(dc, sign, palette, options.bleed, dpi, symbols);
    const QByteArray view = "-0.5 -0.5 " + QByteArray::number(inches.width() * dpi, 'g', 10) + ' ' +
                            QByteArray::number(inches.height() * dpi, 'g', 10);
    out.write(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
        Inches(inches.width()) + "\" height=\"" + Inches(inches.height()) + "\" viewBox=\"" + view +
        "\">\n<title>" +
        XmlEscaped(QString::fromLatin1(partname[part]) + QStringLiteral(" sign")).toUtf8() +
        "</title>\n<desc>Drawn by Placardo</desc>\n");
    out.write(dc.Markup());
    out.write("</svg>\n");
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
    // A new QImage holds undefined pixels; whatever the insert leaves undrawn must come out white.
    image.fill(Qt::white);
    // PNG stores its resolution per metre: 300 dpi becomes 11811.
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

std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// The writer puts its reason into why, and Abandon turns that into the caller's error. With no
// device, error stays as the AtomicFile constructor left it and write is never called.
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
QSizeF PagePoints(const QSizeF& inches) {
    return {std::ceil(inches.width() * kPointsPerInch - 1e-3),
            std::ceil(inches.height() * kPointsPerInch - 1e-3)};
}

QPageLayout PageLayoutOf(const QSizeF& points) {
    return QPageLayout(QPageSize(points.toSize(), QString(), QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF());
}

// The insert and its bleed at their true sizes, from the page's top-left corner, where the
// drawing has its own.
PageBoxes BoxesOf(int part, bool bleed, const QSizeF& points) {
    const QSizeF page = ExportPageInches(part, bleed) * kPointsPerInch;
    const double b = bleed ? kExportBleedInches * kPointsPerInch : 0.0;
    const QRectF bleedBox(0, points.height() - page.height(), page.width(), page.height());
    return {bleedBox.adjusted(b, b, -b, -b), bleedBox};
}

// The sign's first line of text, else the file's name.
QString PdfTitle(const Sign& sign, const std::string& name) {
    for (int i = 0; i < LineCount(sign); ++i) {
        QString text = QtText(FieldText(sign.lineText[i])).simplified();
        if (!text.isEmpty()) return text;
    }
    return QString::fromUtf8(name);
}

}  // namespace

bool ExportPdfPages(const ReadRecordFn& read, const Palette& palette, const ExportOptions& options,
                    QIODevice& out, int& pages, std::string& error, const std::string& name) {
    pages = 0;
    Sign sign = EmptySign();
    std::string readError;
    if (!read(0, sign, readError)) {
        error = readError.empty() ? "there is no sign to export" : readError;
        return false;
    }
    BlockedOutput blocked(out);
    PdfPageBoxes boxes(blocked);
    QPdfWriter writer(&boxes);
    writer.setResolution(DrawingDpi(options));
    writer.setCreator(QStringLiteral("Placardo"));
    writer.setTitle(PdfTitle(sign, name));
    QPainter painter;
    SymbolContext symbols;  // the batch's few pictograms are cut into words once
    do {
        const QSizeF inches = ExportPageInches(PartOf(sign), options.bleed);
        const QSizeF points = PagePoints(inches);
        writer.setPageLayout(PageLayoutOf(points));
        boxes.AddPage(BoxesOf(PartOf(sign), options.bleed, points));
        if (pages == 0 ? !painter.begin(&writer) : !writer.newPage()) {
            error = "Qt cannot start a PDF page";
            return false;
        }
        DrawInsert(painter, PageUnits(inches, DrawingDpi(options)), sign, palette, options,
                   symbols);
        ++pages;
    } while (read(pages, sign, readError));
    const bool ended = painter.end();
    boxes.Flush();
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
        // Strictly longer, so a bare ".pdf" names no type.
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
                QIODevice& out, std::string& error, const std::string& name) {
    switch (options.type) {
        case ExportType::Svg:
            return ExportSvg(sign, palette, options, out, error);
        case ExportType::Png:
            return ExportPng(sign, palette, options, out, error);
        case ExportType::Pdf:
            break;
    }
    int pages = 0;
    const ReadRecordFn one = [&sign](SignIndex index, Sign& into, std::string&) {
        if (index != 0) return false;
        into = sign;
        return true;
    };
    return ExportPdfPages(one, palette, options, out, pages, error, name);
}

bool ExportSignFile(const std::string& path, const Sign& sign, const Palette& palette,
                    const ExportOptions& options, std::string& error) {
    return WriteAtomically(
        path,
        [&](QIODevice& out, std::string& why) {
            return ExportSign(sign, palette, options, out, why, FileName(path));
        },
        error);
}

bool ExportPdfFile(const std::string& path, const ReadRecordFn& read, const Palette& palette,
                   const ExportOptions& options, int& pages, std::string& error) {
    return WriteAtomically(
        path,
        [&](QIODevice& out, std::string& why) {
            return ExportPdfPages(read, palette, options, out, pages, why, FileName(path));
        },
        error);
}

}  // namespace placardo
