/*
 * Draws one sheet of a print job into an image, the signs first and the guides over them. Of walks
 * the job once to find where each sheet starts, and the other methods work from those starts.
 * SignsAt has PrintSheet render the signs into an ImageDevice; Outline adds the paper's edge, the
 * margins, the position outlines and the numbers. Draw does both at the wanted resolution, while
 * Signs renders at kPdfDpi and Picture scales that result and outlines it anew.
 */
#include "print/sheet_preview.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "model/parts.h"
#include "model/sign_check.h"
#include "paint/insert_outline.h"
#include "platform/painter_surface.h"
#include "platform/qt_color.h"
#include "print/image_device.h"
#include "print/pdf_device.h"
#include "print/sheet_plan.h"

namespace placardo {
namespace {

const QColor kPaperEdge(160, 160, 160);
const QColor kPrintableEdge(120, 120, 120);
constexpr ColorRef kInsertEdge = MakeColor(48, 112, 192);
const QColor kEmptyNumber(160, 184, 216);
const QColor kUsedHatch(200, 200, 200);

// The origin and the part's size are in inches, so multiplying by dpi gives pixels of the picture.
QRectF SlotRect(int part, int position, PaperType paper, double dpi) {
    const SheetPoint at = SlotOrigin(part, position, paper);
    return {at.x * dpi, at.y * dpi, PartWidth(part) * dpi, PartHeight(part) * dpi};
}

}  // namespace

std::optional<SheetPreview> SheetPreview::Of(const ReadSignFn& read, SignIndex count,
                                             const Palette& palette, const PrintOptions& options,
                                             const Margins& margins) {
    std::string error;
    auto starts = SheetStarts(options, count, read, error);
    // A job without prints is refused here, because PartOn and Outline rely on at least one start.
    if (!starts || starts->empty()) return std::nullopt;
    return SheetPreview(read, count, palette, options, margins, std::move(*starts));
}

SheetPreview::SheetPreview(const ReadSignFn& read, SignIndex count, const Palette& palette,
                           const PrintOptions& options, const Margins& margins,
                           std::vector<SheetStart> starts)
    : read_(read),
      count_(count),
      items_(SheetPlan(options, count).Items()),
      palette_(palette),
      options_(options),
      margins_(margins),
      starts_(std::move(starts)) {}

std::int64_t SheetPreview::sheets() const { return static_cast<std::int64_t>(starts_.size()); }

int SheetPreview::PartOn(std::int64_t sheet) const {
    // A sheet number out of range takes the part of the nearest sheet, so the size queries answer
    // for any number. The clamp needs starts_ to be non-empty, or its upper bound would lie below
    // its lower one.
    return starts_[static_cast<std::size_t>(std::clamp<std::int64_t>(sheet, 0, sheets() - 1))].part;
}

QSizeF SheetPreview::paperInches(std::int64_t sheet) const {
    return PaperInches(PageSetupFor(PartOn(sheet), options_));
}

double SheetPreview::FitDpi(QSizeF box, std::int64_t sheet) const {
    const QSizeF paper = paperInches(sheet);
    // The tighter side decides: paper of 8.5 x 11 inches in a box of 850 x 880 pixels gives 100
    // and 80, so the result is 80.
    return std::min(box.width() / paper.width(), box.height() / paper.height());
}

std::vector<bool> SheetPreview::Filled(std::int64_t sheet) const {
    const auto k = static_cast<std::size_t>(sheet);
    std::vector<bool> filled(static_cast<std::size_t>(std::max(1, SheetCapacity(PartOn(sheet)))),
                             false);
    // A negative sheet became a huge k in the cast above, so this test catches it too.
    if (k >= starts_.size()) return filled;
    // The next sheet's first print ends this sheet, and the job's end closes the last one. A start
    // at item 3 and position 2, followed by a start at item 6, fills positions 2, 3 and 4.
    const std::int64_t end = k + 1 < starts_.size() ? starts_[k + 1].item : items_;
    for (std::int64_t n = 0; n < end - starts_[k].item; ++n) {
        const auto position = static_cast<std::size_t>(starts_[k].position + n);
        if (position < filled.size()) filled[position] = true;
    }
    return filled;
}

QImage SheetPreview::Draw(std::int64_t sheet, double dpi, std::string& error) const {
    QImage picture = SignsAt(sheet, dpi, error);
    if (!picture.isNull()) Outline(picture, sheet, dpi);
    return picture;
}

QImage SheetPreview::Signs(std::int64_t sheet, std::string& error) const {
    return SignsAt(sheet, kPdfDpi, error);
}

QImage SheetPreview::SignsAt(std::int64_t sheet, double dpi, std::string& error) const {
    if (sheet < 0 || sheet >= sheets()) {
        error = "there is no sheet " + std::to_string(sheet + 1);
        return {};
    }
    ImageDevice device(margins_, dpi);
    const PrintOutcome outcome =
        PrintSheet(read_, count_, palette_, options_, margins_,
                   starts_[static_cast<std::size_t>(sheet)], sheet, device);
    if (!outcome.ok) {
        error = outcome.error;
        return {};
    }
    if (!device.pages().empty()) return std::move(device.pages().front());
    // When the device holds no page although printing succeeded, white paper of the sheet's size
    // is returned instead.
    const QSizeF paper = paperInches(sheet) * dpi;
    QImage blank(static_cast<int>(std::lround(paper.width())),
                 static_cast<int>(std::lround(paper.height())), QImage::Format_RGB32);
    if (blank.isNull()) {
        error = "there is not enough memory for the image of a sheet";
        return blank;
    }
    blank.fill(Qt::white);
    return blank;
}

QImage SheetPreview::Picture(const QImage& signs, std::int64_t sheet, double dpi) const {
    const QSizeF paper = paperInches(sheet) * dpi;
    // At least one pixel each way, because scaling to an empty size gives a null image.
    const QSize size(std::max(1, static_cast<int>(std::lround(paper.width()))),
                     std::max(1, static_cast<int>(std::lround(paper.height()))));
    QImage image = signs.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!image.isNull()) Outline(image, sheet, dpi);
    return image;
}

// Drawn over the signs at the picture's own resolution, so the outlines stay one pixel wide.
void SheetPreview::Outline(QImage& image, std::int64_t sheet, double dpi) const {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(kPaperEdge);
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so without the
    // -1 the right and bottom edges would fall outside the image.
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    const QRectF printable(margins_.xGap * dpi, margins_.yGap * dpi,
                           image.width() - 2 * margins_.xGap * dpi,
                           image.height() - 2 * margins_.yGap * dpi);
    painter.setPen(QPen(kPrintableEdge, 0, Qt::DashLine));
    painter.drawRect(printable);

    const std::vector<bool> filled = Filled(sheet);
    const int part = PartOn(sheet);
    // Only the first sheet can start past position 0. A start at position 2 makes positions 0 and
    // 1 used, which are labelled 1 and 2.
    const int used = sheet == 0 ? starts_.front().position : 0;
    QFont font(QStringLiteral("Arial"));
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (int position = 0; position < static_cast<int>(filled.size()); ++position) {
        const QRectF slot = SlotRect(part, position, options_.paper, dpi);
        {
            PainterSurface outline(painter);
            outline.SelectPen(Pen{1, kInsertEdge});
            outline.SelectBrush(Brush{kWhite, true});
            const SheetPoint at = SlotOrigin(part, position, options_.paper);
            // The outline's points are scaled from inches as in SlotRect, then rounded to whole
            // pixels.
            DrawInsertOutline(outline, ShapeOf(part), at.x, at.y, [dpi](double x, double y) {
                return DevicePoint{static_cast<int>(std::lround(x * dpi)),
                                   static_cast<int>(std::lround(y * dpi))};
            });
        }
        const QString number = QString::number(position + 1);
        // Inserts the sheet lacks already, before the job's first.
        if (position < used) {
            painter.fillRect(slot, QBrush(kUsedHatch, Qt::BDiagPattern));
            // This text is longer than a bare number, so it gets half the share of the slot: 100
            // pixels high and 300 wide gives min(30, 45) = 30, where an empty slot's number gets
            // min(60, 90) = 60. Tiny slots still get 6.
            font.setPixelSize(
                std::max(6, static_cast<int>(std::min(slot.height() * 0.3, slot.width() * 0.15))));
            painter.setFont(font);
            painter.setPen(kEmptyNumber);
            painter.drawText(slot, Qt::AlignCenter, number + QStringLiteral(" used"));
            continue;
        }
        // Used positions are unfilled as well, so their branch has to come before this one.
        if (!filled[static_cast<std::size_t>(position)]) {
            font.setPixelSize(
                std::max(6, static_cast<int>(std::min(slot.height() * 0.6, slot.width() * 0.3))));
            painter.setFont(font);
            painter.setPen(kEmptyNumber);
            painter.drawText(slot, Qt::AlignCenter, number);
            continue;
        }
        // A small tag in the corner, over the sign.
        font.setPixelSize(std::max(6, static_cast<int>(std::min(slot.height() * 0.2, 12.0))));
        painter.setFont(font);
        // The text is measured in the painter's current font, so setFont has to come first. The
        // box is then made 4 pixels wider and moved 1 pixel in from the slot's corner.
        const QRectF tag = painter.boundingRect(slot, Qt::AlignLeft | Qt::AlignTop, number)
                               .adjusted(0, 0, 4, 0)
                               .translated(1, 1);
        painter.fillRect(tag, Qt::white);
        painter.setPen(QtColor(kInsertEdge));
        painter.drawRect(tag);
        painter.drawText(tag, Qt::AlignCenter, number);
    }
}

}  // namespace placardo
