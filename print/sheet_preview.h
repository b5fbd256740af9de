#pragma once
// A sheet as it will print, before it is printed: the paper in its size and orientation, the
// printable area the margins leave, every insert position of the part outlined and numbered
// (the empty ones plainly), and the job's signs at their places, drawn by the print renderers.

#include <QImage>
#include <QSizeF>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/palette.h"
#include "print/print_job.h"
#include "print/settings_file.h"

namespace placardo {

// The preview's resolution is bounded below so that the numbers stay legible, and above by the
// resolution of the PDF sheets it imitates.
inline constexpr int kMinPreviewDpi = 24;
inline constexpr int kMaxPreviewDpi = 300;

class SheetPreview {
public:
    // The job on a batch of `count` records read by `read`; nullopt when its first sign cannot
    // be read. The reader and the palette must outlive the preview.
    static std::optional<SheetPreview> Of(const ReadSignFn& read, SignIndex count,
                                          const Palette& palette, const PrintOptions& options,
                                          const Margins& margins);

    std::int64_t sheets() const;
    QSizeF paperInches() const;
    // The dots per inch at which the paper fits into a box of that many pixels.
    double FitDpi(QSizeF box) const;
    // Sheet `sheet` (from 0) drawn at `dpi`, the signs where the PDF puts them; a null image with
    // the reason when it cannot be drawn.
    QImage Draw(std::int64_t sheet, double dpi, std::string& error) const;
    // The same in two steps, for a window that shows one sheet at many sizes: the signs of the
    // sheet as they print, then that brought to `dpi` with the outlines and numbers over it.
    QImage Signs(std::int64_t sheet, std::string& error) const;
    QImage Picture(const QImage& signs, std::int64_t sheet, double dpi) const;

private:
    SheetPreview(const ReadSignFn& read, SignIndex count, const Palette& palette,
                 const PrintOptions& options, const Margins& margins, int part);
    QImage SignsAt(std::int64_t sheet, double dpi, std::string& error) const;
    // The positions of a sheet that take a sign.
    std::vector<bool> Filled(std::int64_t sheet) const;
    void Outline(QImage& image, std::int64_t sheet, double dpi) const;

    const ReadSignFn& read_;
    SignIndex count_;
    const Palette& palette_;
    PrintOptions options_;
    Margins margins_;
    int part_;
};

}  // namespace placardo
