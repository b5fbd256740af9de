#pragma once
// What a PDF file holds, as poppler's tools read it: pages, page size, text, fonts and pixels.

#include <QImage>
#include <QRect>
#include <QSizeF>
#include <string>
#include <vector>

namespace placardo::test {

// The message to skip with when poppler's tools are missing, or "".
std::string MissingPopplerTools();

struct PdfInfo {
    int pages = 0;
    QSizeF pageSize;   // points, of the first page
    int rotation = 0;  // degrees the first page is turned for viewing
    std::string title;
};
PdfInfo PdfInfoOf(const std::string& path);
std::string PdfText(const std::string& path);
struct PdfWord {
    int page;  // from 1
    std::string text;
    double xMin, yMin, xMax, yMax;  // points from the page's top-left corner
};
// Every word with its box, as `pdftotext -bbox` places it.
std::vector<PdfWord> PdfWords(const std::string& path);
// pdffonts' table: one line per font with its type and whether it is embedded.
std::string PdfFonts(const std::string& path);
// Whether pdffonts' table lists fonts and every one of them is embedded.
bool EveryFontEmbedded(const std::string& table);
// The size of every page, points.
std::vector<QSizeF> PdfPageSizes(const std::string& path);
// The size of every page's box `box` ("TrimBox", "BleedBox", "MediaBox"), points.
std::vector<QSizeF> PdfBoxSizes(const std::string& path, const char* box);
// How many images the file holds: none where everything is text and vectors.
int PdfImageCount(const std::string& path);
// Page `page` (1-based) rendered at `dpi`.
QImage PdfPage(const std::string& path, int page, int dpi);
// The pixels `area` of it, without antialiasing: each pixel one colour of the drawing, none a
// blend of two.
QImage PdfPageArea(const std::string& path, int page, int dpi, const QRect& area);
// The drawing operators of every page, unpacked, one after the other.
std::string PdfContent(const std::string& path);
// The colour of a palette entry as a rendered page shows it.
QRgb PaletteRgb(const char* name);

}  // namespace placardo::test
