#pragma once
// Qt writes a PDF page's size in whole points and no box but the MediaBox. A print shop reads the
// trim size from the TrimBox and the bleed from the BleedBox: this filter, between QPdfWriter and
// the file, writes both after each page's MediaBox at their exact sizes, and moves the offsets
// of the cross-reference table by the bytes it added, so the file stays a valid PDF. It keeps one
// line at a time.

#include <QByteArray>
#include <QIODevice>
#include <QRectF>
#include <deque>
#include <utility>
#include <vector>

namespace placardo {

// In points, x to the right and y upward from the page's lower-left corner, as PDF has them.
struct PageBoxes {
    QRectF trim;
    QRectF bleed;
};

class PdfPageBoxes final : public QIODevice {
public:
    explicit PdfPageBoxes(QIODevice& out) : out_(out) { open(QIODevice::WriteOnly); }

    // The boxes of the next page Qt begins; pages are written in the order they are begun.
    void AddPage(const PageBoxes& boxes) { pages_.push_back(boxes); }
    // Passes on what is left of an unfinished line.
    void Flush();

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    void Line(const QByteArray& line);
    // Where a byte of Qt's file now lies.
    qint64 Moved(qint64 offset) const;

    QIODevice& out_;
    std::deque<PageBoxes> pages_;
    QByteArray line_;
    qint64 read_ = 0;                               // Qt's bytes before line_
    std::vector<std::pair<qint64, qint64>> added_;  // after Qt's byte, bytes added in all
    bool inStream_ = false;
    bool inXref_ = false;
    bool atStartXref_ = false;
};

}  // namespace placardo
