/*
 * Gathers the written bytes into lines, passes them on and adds two box lines after a MediaBox
 * line when a page is waiting in the queue. Each insertion is recorded, and the cross-reference
 * offsets that follow are raised from that record.
 */
#include "print/pdf_page_boxes.h"

#include <algorithm>

namespace placardo {
namespace {

QByteArray Box(const char* name, const QRectF& r) {
    const auto n = [](double v) { return QByteArray::number(v, 'f', 4); };
    return QByteArray("/") + name + " [" + n(r.left()) + ' ' + n(r.top()) + ' ' + n(r.right()) +
           ' ' + n(r.bottom()) + "]\n";
}

// A cross-reference entry is ten digits of offset, then the generation and the kind.
constexpr qsizetype kOffsetDigits = 10;

}  // namespace

qint64 PdfPageBoxes::writeData(const char* data, qint64 size) {
    const char* const end = data + size;
    while (data != end) {
        const char* newline = std::find(data, end, '\n');
        // An unfinished line waits in line_ for a later write, or for Flush at the end.
        if (newline == end) {
            line_.append(data, end - data);
            break;
        }
        line_.append(data, newline + 1 - data);
        data = newline + 1;
        Line(line_);
        read_ += line_.size();
        line_.resize(0);
    }
    return size;
}

void PdfPageBoxes::Flush() {
    if (line_.isEmpty()) return;
    out_.write(line_);
    read_ += line_.size();
    line_.resize(0);
}

qint64 PdfPageBoxes::Moved(qint64 offset) const {
    // The binary search relies on added_ being in ascending order, which holds because read_ only
    // grows.
    const auto after = std::upper_bound(
        added_.begin(), added_.end(), offset,
        [](qint64 at, const std::pair<qint64, qint64>& added) { return at < added.first; });
    return offset + (after == added_.begin() ? 0 : std::prev(after)->second);
}

// Streams are passed on untouched: their bytes are no syntax.
void PdfPageBoxes::Line(const QByteArray& line) {
    if (inStream_) {
        inStream_ = line != "endstream\n";
        out_.write(line);
        return;
    }
    if (line == "stream\n") inStream_ = true;
    if (inXref_ && line == "trailer\n") inXref_ = false;
    if (atStartXref_) {
        atStartXref_ = false;
        out_.write(QByteArray::number(Moved(line.trimmed().toLongLong())) + " \n");
        return;
    }
    atStartXref_ = line == "startxref\n";
    // Entries in use end in "n"; others pass unchanged. The offset is padded back to ten digits
    // because entries have a fixed width.
    if (inXref_ && line.size() > kOffsetDigits && line.at(kOffsetDigits) == ' ' &&
        line.endsWith("n \n")) {
        const qint64 moved = Moved(line.first(kOffsetDigits).toLongLong());
        out_.write(QByteArray::number(moved).rightJustified(kOffsetDigits, '0') +
                   line.sliced(kOffsetDigits));
        return;
    }
    inXref_ = inXref_ || line == "xref\n";
    out_.write(line);
    if (!line.startsWith("/MediaBox [") || pages_.empty()) return;
    const QByteArray boxes =
        Box("TrimBox", pages_.front().trim) + Box("BleedBox", pages_.front().bleed);
    pages_.pop_front();
    out_.write(boxes);
    // The second number is a running total. For a MediaBox line of 30 bytes at 100 with 80 bytes
    // added, the entry is (129, 80): offset 130 becomes 210 and 100 stays.
    const qint64 before = added_.empty() ? 0 : added_.back().second;
    added_.emplace_back(read_ + line.size() - 1, before + boxes.size());
}

}  // namespace placardo
