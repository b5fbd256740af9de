#include "platform/text_memo.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <cstring>

namespace placardo {
namespace {

// Up to this cell size Qt draws glyphs from its own cache, which is fast.
constexpr int kCachedGlyphPixels = 64;
// Larger boxes are drawn directly: their copies would cost more memory than they save time.
constexpr qsizetype kMaxBoxPixels = qsizetype{4} * 1024 * 1024;

bool SamePixels(const QImage& a, const QImage& b, QRect box) {
    const qsizetype rowBytes = static_cast<qsizetype>(box.width()) * a.depth() / 8;
    const qsizetype offset = static_cast<qsizetype>(box.x()) * a.depth() / 8;
    for (int y = 0; y < box.height(); ++y)
        if (std::memcmp(a.constScanLine(box.y() + y) + offset, b.constScanLine(y),
                        static_cast<std::size_t>(rowBytes)) != 0)
            return false;
    return true;
}

// Ink that reaches an edge of the box inside the image may lie beyond it: such a draw is not
// kept. Beyond the image's own edges there is nothing to draw on.
bool EdgesUnchanged(const QImage& before, const QImage& after, QRect box, QRect image) {
    const int pixel = before.depth() / 8;
    const int width = before.width(), height = before.height();
    const auto same = [&](int x, int y, int count) {
        const std::ptrdiff_t at = std::ptrdiff_t{x} * pixel;
        return std::memcmp(before.constScanLine(y) + at, after.constScanLine(y) + at,
                           static_cast<std::size_t>(count) * static_cast<std::size_t>(pixel)) == 0;
    };
    if (box.top() > image.top() && !same(0, 0, width)) return false;
    if (box.bottom() < image.bottom() && !same(0, height - 1, width)) return false;
    const bool left = box.left() > image.left(), right = box.right() < image.right();
    for (int y = 0; y < height; ++y)
        if ((left && !same(0, y, 1)) || (right && !same(width - 1, y, 1))) return false;
    return true;
}

}  // namespace

TextMemo::TextMemo(qsizetype maxBytes) : maxBytes_(maxBytes) {}

QRect TextMemo::BoxOf(const QPainter& painter, QPoint origin, const QString& text) {
    const QPaintDevice* device = painter.device();
    if (painter.paintEngine()->type() != QPaintEngine::Raster ||
        device->devType() != QInternal::Image)
        return {};
    const auto* image = static_cast<const QImage*>(device);
    if (image->depth() < 8 || image->depth() % 8 != 0) return {};
    const QFont& font = painter.font();
    if (font.pixelSize() <= kCachedGlyphPixels || !painter.deviceTransform().isIdentity() ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.opacity() != 1.0 || painter.backgroundMode() != Qt::TransparentMode)
        return {};
    // The outlines are Qt's scaled from the unhinted face, the metrics hinted: a margin of an
    // eighth of the size and more holds the difference.
    const int margin = font.pixelSize() / 8 + 4;
    const QRect box = QFontMetrics(font).boundingRect(text).translated(origin).adjusted(
                          -margin, -margin, margin, margin) &
                      image->rect();
    if (static_cast<qsizetype>(box.width()) * box.height() > kMaxBoxPixels) return {};
    return box;
}

bool TextMemo::SameState(const Entry& e, const QPainter& painter, QPoint origin,
                         const QString& text, QRect box, const QRegion& clip) {
    return e.origin == origin && e.box == box && e.text == text && e.pen == painter.pen() &&
           e.hints == painter.renderHints() && e.direction == painter.layoutDirection() &&
           e.font == painter.font() && e.clip == clip;
}

void TextMemo::DrawText(QPainter& painter, QPoint origin, const QString& text) {
    const QRect box = BoxOf(painter, origin, text);
    if (box.isEmpty()) return painter.drawText(origin, text);
    const QRegion clip = painter.hasClipping() ? painter.clipRegion() & box : QRegion(box);
    // Nothing of it would show.
    if (clip.isEmpty()) return;
    const auto& image = *static_cast<const QImage*>(painter.device());
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (!SameState(*it, painter, origin, text, box, clip) ||
            !SamePixels(image, it->before, box))
            continue;
        entries_.splice(entries_.begin(), entries_, it);
        // Outside the clip the kept image holds the pixels as they are.
        painter.save();
        painter.setClipping(false);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(box.topLeft(), it->after);
        painter.restore();
        ++hits_;
        return;
    }
    Entry entry{painter.font(),
                text,
                origin,
                painter.pen(),
                painter.renderHints(),
                painter.layoutDirection(),
                clip,
                box,
                image.copy(box),
                QImage()};
    painter.drawText(origin, text);
    entry.after = image.copy(box);
    if (EdgesUnchanged(entry.before, entry.after, box, image.rect())) Keep(std::move(entry));
}

void TextMemo::Keep(Entry entry) {
    if (entry.Bytes() > maxBytes_) return;
    bytes_ += entry.Bytes();
    entries_.push_front(std::move(entry));
    while (bytes_ > maxBytes_) {
        bytes_ -= entries_.back().Bytes();
        entries_.pop_back();
    }
}

TextMemo& SharedTextMemo() {
    // Enough for every line of a full sign in a window 3840 pixels wide.
    static TextMemo memo(qsizetype{32} * 1024 * 1024);
    return memo;
}

}  // namespace placardo
