/*
 * Draws the whole symbol catalogue on one PNG sheet, each symbol twice, on a light and on a dark
 * panel, with its name below. CatalogueEntries lists the symbols with their widths, Layout places
 * their cells in rows and finds the sheet's height, and DrawCell paints a cell at its place.
 * Positions stay in inches until they are drawn, so the resolution changes the pixels but not the
 * arrangement.
 */
#include <QFont>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <string>
#include <vector>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/png_file.h"
#include "model/catalogue.h"
#include "model/text_codec.h"
#include "platform/painter_surface.h"
#include "platform/qt_color.h"
#include "symbols/interpreter.h"
#include "symbols/symbol_context.h"

namespace placardo::cli {
namespace {

constexpr long kDefaultDpi = 150;
constexpr long kMinDpi = 36;
constexpr long kMaxDpi = 600;

// Inches on the sheet.
constexpr double kSymbolSize = 1.0;
constexpr double kPad = 0.2;
constexpr double kLabelHeight = 0.3;
constexpr double kGap = 0.15;
// Only the width is fixed; the height follows from the number of rows.
constexpr double kSheetWidth = 12.0;

struct Scheme {
    ColorRef background;
    ColorRef symbol;
};
// Dark on light, then light on dark so that background-coloured details show.
constexpr Scheme kSchemes[] = {{MakeColor(250, 250, 245), MakeColor(16, 32, 64)},
                               {MakeColor(0, 82, 147), MakeColor(255, 255, 255)}};

struct Entry {
    int16_t category;
    int16_t index;
    double width;  // of the symbol, inches
};

// Goes category by category, which is also the order on the sheet. The width is worked out once
// here, as both the layout and the drawing need it.
std::vector<Entry> CatalogueEntries() {
    std::vector<Entry> entries;
    for (int16_t c = 0; c < kNumCategories; ++c)
        for (const int16_t i : ListedSymbols(c))
            entries.push_back({c, i, kSymbolSize * SymbolWidthFactor(c, i)});
    return entries;
}

// A narrow symbol still gets the room of a square one: a width of 0.5 gives a panel of 1.0 + 0.4 =
// 1.4 inches, a width of 2 gives 2.4.
double PanelWidth(const Entry& e) { return std::max(e.width, kSymbolSize) + 2 * kPad; }
// Two panels side by side, one for each entry of kSchemes; a third scheme would need this factor
// and the loop in DrawCell changed together.
double CellWidth(const Entry& e) { return 2 * PanelWidth(e); }
constexpr double kCellHeight = kSymbolSize + 2 * kPad + kLabelHeight;

// Top-left corners of the cells, in inches, filling rows of kSheetWidth.
std::vector<std::pair<double, double>> Layout(const std::vector<Entry>& entries, double& height) {
    std::vector<std::pair<double, double>> at;
    double x = kGap, y = kGap;
    for (const Entry& e : entries) {
        // The first test keeps a cell wider than the sheet at the start of its row instead of
        // leaving an empty row above it. With cells of 2.8 inches, x runs 0.15, 3.1, 6.05, 9.0;
        // the fourth ends at 11.8, within 11.85, and the fifth starts a new row at y = 0.15 + 1.7
        // + 0.15 = 2.0.
        if (x > kGap && x + CellWidth(e) > kSheetWidth - kGap) {
            x = kGap;
            y += kCellHeight + kGap;
        }
        at.emplace_back(x, y);
        x += CellWidth(e) + kGap;
    }
    // Counts the last row, which the loop has not added, and a gap below it. An empty list gives
    // the height of one row.
    height = y + kCellHeight + kGap;
    return at;
}

void DrawCell(QPainter& painter, Surface& surface, SymbolContext& symbols, const Entry& e,
              double left, double top, double dpi) {
    // Cuts fractions off: 0.15 inches at 150 dpi is 22.5, so 22 pixels.
    const auto px = [dpi](double inches) { return static_cast<int>(inches * dpi); };
    for (int s = 0; s < 2; ++s) {
        const double panelLeft = left + s * PanelWidth(e);
        painter.fillRect(px(panelLeft), px(top), px(PanelWidth(e)), px(kSymbolSize + 2 * kPad),
                         QtColor(kSchemes[s].background));
        // Must match the panel just filled, so that details drawn in the background colour blend
        // into it.
        symbols.engine.BackColor = kSchemes[s].background;
        // Makes this symbol the catalogue's CurSymbol, which PrintSym is given below. The index
        // comes before the category here.
        GetSymbol(symbols.catalogue, e.index, e.category);
        // Centres the symbol in its panel: a width of 0.5 in a panel of 1.4 leaves 0.45 on either
        // side.
        const double symbolLeft = panelLeft + (PanelWidth(e) - e.width) / 2;
        // The place and size are passed in inches, not in pixels as for fillRect, and the vertical
        // place is the lower edge of the symbol's square, not its top.
        PrintSym(symbols.engine, surface, static_cast<float>(symbolLeft),
                 static_cast<float>(top + kPad + kSymbolSize), symbols.catalogue.CurSymbol,
                 static_cast<float>(kSymbolSize), kSchemes[s].symbol, kTargetPrinter);
    }
    painter.setPen(Qt::black);
    const QRect label(px(left), px(top + kSymbolSize + 2 * kPad), px(CellWidth(e)),
                      px(kLabelHeight));
    // The catalogue's names are in Windows-1252; read as UTF-8 without the conversion, accented
    // letters would come out wrong.
    const std::string name = Utf8FromWindows1252(GetSymbolType(e.category)[e.index]);
    painter.drawText(label, Qt::AlignCenter, QString::fromStdString(name));
}

}  // namespace

int RunSymbols(const Args& args) {
    if (!args.has("output") || !args.positionals().empty())
        return UsageError("symbols", "-o is needed, and nothing else");
    long dpi = kDefaultDpi;
    if (args.has("dpi")) {
        const auto value = ParseIndex(args.get("dpi"));
        if (!value || *value < kMinDpi || *value > kMaxDpi)
            return UsageError("symbols", "--dpi takes a whole number from " +
                                             std::to_string(kMinDpi) + " to " +
                                             std::to_string(kMaxDpi));
        dpi = *value;
    }

    std::unique_ptr<Output> out;
    if (const int status = OpenOutput("symbols", args.get("output"), {}, "a PNG", out))
        return status;

    const std::vector<Entry> entries = CatalogueEntries();
    double height = 0;
    const auto at = Layout(entries, height);
    const double d = static_cast<double>(dpi);
    QImage sheet(static_cast<int>(kSheetWidth * d), static_cast<int>(height * d),
                 QImage::Format_RGB32);
    sheet.fill(QColor(214, 214, 214));
    // Stores the resolution in the image, so that it can be shown at its size in inches; 150 dpi
    // becomes 5905 dots per metre.
    sheet.setDotsPerMeterX(static_cast<int>(d / 0.0254));
    sheet.setDotsPerMeterY(static_cast<int>(d / 0.0254));
    {
        // Lives in a block of its own, so that painting has ended before the sheet is saved.
        QPainter painter(&sheet);
        QFont font("DejaVu Sans");
        // Scales the labels with the sheet, 19 pixels at 150 dpi, but not below 8: at 36 dpi the
        // product would give only 4.
        font.setPixelSize(std::max(8, static_cast<int>(0.13 * d)));
        painter.setFont(font);
        PainterSurface surface(painter);
        SymbolContext symbols;
        // The engine's resolution has to equal the sheet's, or the symbols would not fit the
        // panels. The cast loses nothing, as dpi is at most kMaxDpi.
        symbols.engine.printresX = symbols.engine.printresY = static_cast<int16_t>(dpi);
        for (size_t i = 0; i < entries.size(); ++i)
            DrawCell(painter, surface, symbols, entries[i], at[i].first, at[i].second, d);
    }
    std::string error;
    if (!SavePng(sheet, *out, error)) return Fail("symbols", error);
    return kExitOk;
}

}  // namespace placardo::cli
