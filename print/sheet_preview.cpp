#include "print/sheet_preview.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "model/parts.h"
#include "model/sign_check.h"
#include "print/image_device.h"
#include "print/pdf_device.h"
#include "print/sheet_plan.h"

namespace placardo {
namespace {

const QColor kPaperEdge(160, 160, 160);
const QColor kPrintableEdge(120, 120, 120);
const QColor kInsertEdge(48, 112, 192);
const QColor kEmptyNumber(160, 184, 216);

QRectF SlotRect(int part, int position, PaperType paper, double dpi) {
    const SheetPoint at = SlotOrigin(part, position, paper);
    return {at.x * dpi, at.y * dpi, PartWidth(part) * dpi, PartHeight(part) * dpi};
}

}  // namespace

std::optional<SheetPreview> SheetPreview::Of(const ReadSignFn& read, std::int64_t count,
                                             const Palette& palette, const PrintOptions& options,
                                             const Margins& margins) {
    const std::int64_t first = options.signs.Nth(0);
    Sign sign = EmptySign();
    std::string error;
    if (first < 0 || first >= count || first > INT32_MAX ||
        !read(static_cast<int>(first), sign, error))
        return std::nullopt;
    return SheetPreview(read, count, palette, options, margins, PartOf(sign));
}

SheetPreview::SheetPreview(const ReadSignFn& read, std::int64_t count, const Palette& palette,
                           const PrintOptions& options, const Margins& margins, int part)
    : read_(read),
      count_(count),
      palette_(palette),
      options_(options),
      margins_(margins),
      part_(part) {}

std::int64_t SheetPreview::sheets() const { return SheetPlan(part_, options_).Sheets(count_); }

QSizeF SheetPreview::paperInches() const { return PaperInches(PageSetupFor(part_, options_)); }

double SheetPreview::FitDpi(QSizeF box) const {
    const QSizeF paper = paperInches();
    return std::min(box.width() / paper.width(), box.height() / paper.height());
}

std::vector<bool> SheetPreview::Filled(std::int64_t sheet) const {
    const SheetPlan plan(part_, options_);
    std::vector<bool> filled(static_cast<std::size_t>(plan.capacity()), false);
    const std::int64_t items = plan.Items(count_);
    for (std::int64_t item = plan.FirstItemOf(sheet); item < items; ++item) {
        const SheetSlot slot = plan.At(item);
        if (slot.sheet != sheet) break;
        filled[static_cast<std::size_t>(slot.position)] = true;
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
    ImageDevice device(margins_, dpi);
    const PrintOutcome outcome = PrintSheet(read_, palette_, options_, margins_, sheet, device);
    if (!outcome.ok) {
        error = outcome.error;
        return {};
    }
    if (!device.pages().empty()) return std::move(device.pages().front());
    const QSizeF paper = paperInches() * dpi;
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
    const QSizeF paper = paperInches() * dpi;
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
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    const QRectF printable(margins_.xGap * dpi, margins_.yGap * dpi,
                           image.width() - 2 * margins_.xGap * dpi,
                           image.height() - 2 * margins_.yGap * dpi);
    painter.setPen(QPen(kPrintableEdge, 0, Qt::DashLine));
    painter.drawRect(printable);

    const std::vector<bool> filled = Filled(sheet);
    QFont font(QStringLiteral("Arial"));
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (int position = 0; position < static_cast<int>(filled.size()); ++position) {
        const QRectF slot = SlotRect(part_, position, options_.paper, dpi);
        painter.setPen(QPen(kInsertEdge, 0));
        painter.setBrush(Qt::NoBrush);
        if (const CustomPart* custom = CustomPartOf(part_); custom && custom->radius > 0.0f)
            painter.drawRoundedRect(slot, custom->radius * dpi, custom->radius * dpi);
        else
            painter.drawRect(slot);
        const QString number = QString::number(position + 1);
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
        const QRectF tag = painter.boundingRect(slot, Qt::AlignLeft | Qt::AlignTop, number)
                               .adjusted(0, 0, 4, 0)
                               .translated(1, 1);
        painter.fillRect(tag, Qt::white);
        painter.setPen(kInsertEdge);
        painter.drawRect(tag);
        painter.drawText(tag, Qt::AlignCenter, number);
    }
}

}  // namespace placardo
