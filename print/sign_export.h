#pragma once
// A sign as a file of its own at the insert's real size, drawn by the print renderers as paper
// shows it: an SVG drawing (text as text in its font family), a PDF page (fonts embedded,
// pictograms as paths) or a PNG image. The colours are the palette's values.

#include <QIODevice>
#include <QSizeF>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/palette.h"
#include "model/sign.h"

namespace placardo {

enum class ExportType { Svg, Pdf, Png };

// The type a file name asks for by its ending: .svg, .pdf or .png in any letter case.
std::optional<ExportType> ExportTypeOf(std::string_view name);

inline constexpr int kExportDpi = 300;  // the print job's
inline constexpr int kMinExportDpi = 36;
inline constexpr int kMaxExportDpi = 600;  // a PNG of the largest insert is then some 115 MB
// The print job's 50 units at its 300 dpi, kept in inches at every resolution.
inline constexpr double kExportBleedInches = 1.0 / 6;

struct ExportOptions {
    ExportType type = ExportType::Pdf;
    int dpi = kExportDpi;  // the units the renderers place everything on; the PNG's pixels
    bool bleed = false;    // the page and its background larger by the bleed each way
};

// The page in inches: the insert's face, with the bleed each way when asked.
QSizeF ExportPageInches(int part, bool bleed);

// The sign into out as options.type: an SVG, a PNG, or a PDF of one page (titled as below). False
// with the reason when it could not be made; write errors are the device's to report.
bool ExportSign(const Sign& sign, const Palette& palette, const ExportOptions& options,
                QIODevice& out, std::string& error, const std::string& name = "");

// Record `index` into sign; false after the last one, and false with error set when the record
// cannot be read.
using ReadRecordFn = std::function<bool(SignIndex index, Sign& sign, std::string& error)>;

// Every record from 0 on, a page each of its own insert's size, into one PDF; `pages` counts
// them. Each page says its insert's exact size in its TrimBox and the bleed's in its BleedBox
// (the page itself is rounded up to whole points, with the background over all of it); the
// document's title is the first sign's first line of text, else `name` (the file writers give
// the file's). A record that cannot be read fails the
// whole file, and so does a batch without records: a PDF holds at least one page.
bool ExportPdfPages(const ReadRecordFn& read, const Palette& palette, const ExportOptions& options,
                    QIODevice& out, int& pages, std::string& error, const std::string& name = "");

// The same through the atomic writer: a failure, a full disk included, leaves any previous file
// whole, and the message names the path.
bool ExportSignFile(const std::string& path, const Sign& sign, const Palette& palette,
                    const ExportOptions& options, std::string& error);
bool ExportPdfFile(const std::string& path, const ReadRecordFn& read, const Palette& palette,
                   const ExportOptions& options, int& pages, std::string& error);

}  // namespace placardo
