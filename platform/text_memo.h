#pragma once
// Qt's raster engine fills the glyphs of text taller than 64 pixels as outlines on every call and
// keeps nothing: one such line costs close to a millisecond, so a sign of thirty lines in a
// large window takes longer than a frame of the screen to repaint. The memo keeps what drawing
// a line did to the image under it (the pixels of its box before and after) and, when the same
// line is drawn again with the same font, pen, clip and state over the same pixels, puts the
// same pixels back instead of filling the outlines again: the result is the same by
// construction, whatever the engine does. Drawing happens on one thread.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRegion>
#include <QString>
#include <list>

namespace placardo {

class TextMemo {
public:
    explicit TextMemo(qsizetype maxBytes);

    // painter.drawText(origin, text) with the painter's font and pen.
    void DrawText(QPainter& painter, QPoint origin, const QString& text);

    // Draws that put back kept pixels, for tests.
    int Hits() const { return hits_; }

private:
    struct Entry {
        QFont font;
        QString text;
        QPoint origin;
        QPen pen;
        QPainter::RenderHints hints;
        Qt::LayoutDirection direction;
        QRegion clip;  // within box
        QRect box;     // within the image, which may cut it
        QImage before;
        QImage after;
        qsizetype Bytes() const { return before.sizeInBytes() + after.sizeInBytes(); }
    };

    // The box the text's ink lies in, with room to spare; empty when the memo cannot serve.
    static QRect BoxOf(const QPainter& painter, QPoint origin, const QString& text);
    static bool SameState(const Entry& e, const QPainter& painter, QPoint origin,
                          const QString& text, QRect box, const QRegion& clip);
    void Keep(Entry entry);

    qsizetype maxBytes_;
    qsizetype bytes_ = 0;
    int hits_ = 0;
    std::list<Entry> entries_;  // most recent first
};

// The memo the program's drawing surfaces share.
TextMemo& SharedTextMemo();

}  // namespace placardo
