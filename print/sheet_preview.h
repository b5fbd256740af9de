#pragma once
// A sheet as it will print, before it is printed: the paper in its size and orientation, the
// printable area the margins leave, every insert position of the part outlined and numbered
// (the empty ones plainly, those before the job's first on its first sheet hatched as used), and
// the job's signs at their places, drawn by the print renderers.

#include <QImage>
#include <QSizeF>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/palette.h"
#include "print/print_job.h"
#include "print/settings_file.h"
#include "print/sheet_plan.h"

namespace placardo {

// The preview's resolution is bounded below so that the numbers stay legible, and above by the
// resolution of the PDF sheets it imitates.
inline constexpr int kMinPreviewDpi = 24;
inline constexpr int kMaxPreviewDpi = 300;

class SheetPreview {
public:
    // The job on a batch of `count` records read by `read`; nullopt when a sign of it cannot be
    // read, or it prints none. The reader and the palette must outlive the preview.
    static std::optional<SheetPreview> Of(const ReadSignFn& read, SignIndex count,
                                          const Palette& palette, const PrintOptions& options,
                                          const Margins& margins);

    std::int64_t sheets() const;
    // Each sheet is laid out for the part of its signs, on that part's paper.
    QSizeF paperInches(std::int64_t sheet) const;
    // The dots per inch at which the sheet's paper fits into a box of that many pixels.
    double FitDpi(QSizeF box, std::int64_t sheet) const;
    // Sheet `sheet` (from 0) drawn at `dpi`, the signs where the PDF puts them; a null image with
    // the reason when it cannot be drawn.
    QImage Draw(std::int64_t sheet, double dpi, std::string& error) const;
    // The same in two steps, for a window that shows one sheet at many sizes: the signs of the
    // sheet as they print, then that brought to `dpi` with the outlines and numbers over it.
    QImage Signs(std::int64_t sheet, std::string& error) const;
    QImage Picture(const QImage& signs, std::int64_t sheet, double dpi) const;

private:
    SheetPreview(const ReadSignFn& read, SignIndex count, const Palette& palette,
                 const PrintOptions& options, const Margins& margins,
                 std::vector<SheetStart> starts);
    int PartOn(std::int64_t sheet) const;
    QImage SignsAt(std::int64_t sheet, double dpi, std::string& error) const;
    // The positions of a sheet that take a sign.
    std::vector<bool> Filled(std::int64_t sheet) const;
    void Outline(QImage& image, std::int64_t sheet, double dpi) const;

    const ReadSignFn& read_;
    SignIndex count_;
    std::int64_t items_;  // prints of the job
    const Palette& palette_;
    PrintOptions options_;
    Margins margins_;
    std::vector<SheetStart> starts_;  // of every sheet
};

}  // namespace placardo
