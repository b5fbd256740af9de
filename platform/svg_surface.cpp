/*
 * Turns drawing calls into SVG elements appended to one growing byte string. Line pieces are first
 * gathered as points, so that consecutive ones become a single polyline; whatever else draws,
 * moves, changes the pen or the clip writes that polyline first, which keeps the elements in
 * drawing order and the line under the pen and clip it was drawn with. A clip is a group left open
 * until the next clip call or until the markup is asked for. Solid boxes share one helper that
 * moves edges by half a unit.
 */
#include "platform/svg_surface.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/qt_font.h"

namespace placardo {
namespace {

// Seven significant digits keep half units exact, as in 12.5. The conversion ignores the locale,
// so the decimal sign is never a comma, which would split a coordinate in two.
QByteArray Num(double v) { return QByteArray::number(v, 'g', 7); }

QByteArray Colour(ColorRef c) {
    // Room for the '#', six digits and the closing NUL, which is enough as long as each component
    // is at most 255.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", RedOf(c), GreenOf(c), BlueOf(c));
    return hex;
}

QByteArray Attribute(const char* name, const QString& value) {
    // The leading space lets the result follow another attribute directly. Only the value is
    // escaped; the name goes in as given.
    return QByteArray(" ") + name + "=\"" + XmlEscaped(value).toUtf8() + '"';
}

QByteArray Points(std::span<const DevicePoint> points) {
    QByteArray out;
    for (const DevicePoint& p : points) {
        if (!out.isEmpty()) out += ' ';
        out += QByteArray::number(p.x) + ',' + QByteArray::number(p.y);
    }
    return out;
}

QByteArray PathData(const CurvePath& path) {
    QByteArray d;
    std::size_t k = 0;
    // Takes the next point of the path. An op of 0 writes no letter, so the point continues the
    // command before it.
    const auto point = [&](char op) {
        if (!d.isEmpty()) d += ' ';
        if (op) d += op;
        d += Num(path.points[k].x) + ',' + Num(path.points[k].y);
        ++k;
    };
    // The path must hold one point for each Move or Line and three for each Curve, since the index
    // is not checked. Move and Curve with the points (0,0), (1,2), (3,4), (5,6) give "M0,0 C1,2
    // 3,4 5,6".
    for (const CurvePath::Kind kind : path.kinds) {
        switch (kind) {
            case CurvePath::Kind::Move:
                point('M');
                break;
            case CurvePath::Kind::Line:
                point('L');
                break;
            case CurvePath::Kind::Curve:
                point('C');
                point(0);
                point(0);
                break;
        }
    }
    return d;
}

// SVG knows the weights in hundreds.
int SvgWeight(int weight) { return std::clamp((weight + 50) / 100 * 100, 100, 900); }

const char* AnchorOf(HAlign align) {
    switch (align) {
        case HAlign::Center:
            return "middle";
        case HAlign::Right:
            return "end";
        case HAlign::Left:
            break;
    }
    return "start";
}

}  // namespace

QString XmlEscaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '&':
                out += QLatin1String("&amp;");
                break;
            case '<':
                out += QLatin1String("&lt;");
                break;
            case '>':
                out += QLatin1String("&gt;");
                break;
            case '"':
                out += QLatin1String("&quot;");
                break;
            case '\'':
                out += QLatin1String("&apos;");
                break;
            default:
                // Tabs and line breaks lie below 0x20 and are dropped as well. Surrogate halves
                // pass through, so a character made of two units keeps both.
                if (c.unicode() >= 0x20 && c.unicode() != 0x7F && c.unicode() != 0xFFFE &&
                    c.unicode() != 0xFFFF)
                    out += c;
        }
    }
    return out;
}

SvgSurface::SvgSurface(const DeviceCaps& caps) : StatefulSurface(caps) {}

// Closing the group ends the clip: what is drawn after this call is unclipped until SetClipRect is
// called again.
QByteArray SvgSurface::Markup() {
    DrawPendingLine();
    CloseClip();
    return out_;
}

void SvgSurface::MoveTo(int x, int y) {
    // LineTo takes its start from the current position only when no line is pending. Without this,
    // the next piece would be joined to the old line by a stroke across the gap.
    DrawPendingLine();
    StatefulSurface::MoveTo(x, y);
}

Pen SvgSurface::SelectPen(const Pen& pen) {
    // The stroke is read from the pen when the line is written, so this must come before the new
    // pen is in force.
    DrawPendingLine();
    return StatefulSurface::SelectPen(pen);
}

QByteArray SvgSurface::StrokeOf() const {
    const Pen& pen = CurrentPen();
    if (pen.null) return " stroke=\"none\"";
    // Widths of 0 and 1 both give a one-unit stroke. Its butt caps add nothing to the ends, which
    // DrawPendingLine places itself; round caps would lengthen the line again.
    if (pen.width <= 1)
        return " stroke=\"" + Colour(pen.color) +
               "\" stroke-width=\"1\" stroke-linecap=\"butt\" stroke-linejoin=\"miter\"";
    return " stroke=\"" + Colour(pen.color) + "\" stroke-width=\"" + QByteArray::number(pen.width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
}

QByteArray SvgSurface::FillOf(const Brush& brush) const {
    return brush.null ? QByteArray(" fill=\"none\"") : " fill=\"" + Colour(brush.color) + '"';
}

// The units from left to right (exclusive), each a square around its point.
void SvgSurface::FillUnits(int left, int top, int right, int bottom, ColorRef color) {
    // A negative width or height is not valid in SVG, so callers put the edges in order first.
    // From left 2 to right 5 the box starts at 1.5 and is 3 wide, covering the units 2, 3 and 4.
    if (right <= left || bottom <= top) return;
    out_ += "<rect x=\"" + Num(left - 0.5) + "\" y=\"" + Num(top - 0.5) + "\" width=\"" +
            QByteArray::number(right - left) + "\" height=\"" + QByteArray::number(bottom - top) +
            "\" fill=\"" + Colour(color) + "\"/>\n";
}

// Drawn as a printer draws it: the outline inside the rectangle, none in the fill's own colour.
void SvgSurface::Rectangle(int left, int top, int right, int bottom) {
    DrawPendingLine();
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    if (right == left || bottom == top) return;
    const Brush& brush = CurrentBrush();
    if (!brush.null) FillUnits(left, top, right, bottom, brush.color);
    const Pen& pen = CurrentPen();
    if (pen.null || (!brush.null && brush.color == pen.color)) return;
    // At most half the box, rounded up, so the bands stay inside it and still meet in the middle.
    // A box 5 wide and 20 high with a pen of 10 gets min(10, 3, 10) = 3, and the left and right
    // bands share the middle column.
    const int w =
        std::min({std::max(1, pen.width), (right - left + 1) / 2, (bottom - top + 1) / 2});
    FillUnits(left, top, right, top + w, pen.color);
    FillUnits(left, bottom - w, right, bottom, pen.color);
    FillUnits(left, top, left + w, bottom, pen.color);
    FillUnits(right - w, top, right, bottom, pen.color);
}

void SvgSurface::Ellipse(int left, int top, int right, int bottom) {
    DrawPendingLine();
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    // One unit across would make a radius of zero.
    if (right - left < 2 || bottom - top < 2) return;
    // The right and bottom edges are exclusive, so the outline runs through the centres of the
    // outermost units. From left 10 to right 15 the radius is 2 and the centre 12, reaching from
    // 10 to 14.
    const double rx = (right - left - 1) / 2.0, ry = (bottom - top - 1) / 2.0;
    out_ += "<ellipse cx=\"" + Num(left + rx) + "\" cy=\"" + Num(top + ry) + "\" rx=\"" + Num(rx) +
            "\" ry=\"" + Num(ry) + '"' + FillOf(CurrentBrush()) + StrokeOf() + "/>\n";
}

void SvgSurface::Polygon(std::span<const DevicePoint> points) {
    DrawPendingLine();
    // Two points are enough here because the outline is still stroked; PaintPolygonRegion only
    // fills and needs three.
    if (points.size() < 2) return;
    out_ += "<polygon points=\"" + Points(points) + "\" fill-rule=\"evenodd\"" +
            FillOf(CurrentBrush()) + StrokeOf() + "/>\n";
}

void SvgSurface::FillRectRegion(const DeviceRect& rect, const Brush& brush) {
    DrawPendingLine();
    if (brush.null) return;
    FillUnits(std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
              std::max(rect.left, rect.right), std::max(rect.top, rect.bottom), brush.color);
}

void SvgSurface::PaintPolygonRegion(std::span<const DevicePoint> points) {
    DrawPendingLine();
    if (points.size() < 3 || CurrentBrush().null) return;
    out_ += "<polygon points=\"" + Points(points) + "\" fill-rule=\"evenodd\"" +
            FillOf(CurrentBrush()) + "/>\n";
}

// One path of the rectangles' units, each a closed square run.
void SvgSurface::FillRects(std::span<const DeviceRect> rects, const Brush& brush) {
    DrawPendingLine();
    if (brush.null) return;
    QByteArray d;
    for (const DeviceRect& r : rects) {
        // Ordered edges make every run turn the same way. Under SVG's default nonzero rule,
        // overlapping rectangles then stay filled instead of cancelling out. Edges 0, 0, 2, 3
        // (left, top, right, bottom) give "M-0.5,-0.5h2v3h-2Z".
        const int left = std::min(r.left, r.right), right = std::max(r.left, r.right);
        const int top = std::min(r.top, r.bottom), bottom = std::max(r.top, r.bottom);
        if (right == left || bottom == top) continue;
        d += (d.isEmpty() ? "M" : " M") + Num(left - 0.5) + "," + Num(top - 0.5) + "h" +
             QByteArray::number(right - left) + "v" + QByteArray::number(bottom - top) + "h" +
             QByteArray::number(left - right) + "Z";
    }
    if (!d.isEmpty()) out_ += "<path d=\"" + d + "\" fill=\"" + Colour(brush.color) + "\"/>\n";
}

void SvgSurface::FillPath(const CurvePath& path) {
    DrawPendingLine();
    // Without points the data would be a lone Z, which is not a valid path.
    if (CurrentBrush().null || path.points.empty()) return;
    out_ += "<path d=\"" + PathData(path) + " Z\" fill-rule=\"evenodd\"" + FillOf(CurrentBrush()) +
            "/>\n";
}

void SvgSurface::StrokePath(const CurvePath& path) {
    DrawPendingLine();
    if (CurrentPen().null || path.points.empty()) return;
    // No Z is added, so an open path stays open. Only a thin pen's path has its ends adjusted, as
    // its butt caps stop exactly at the end points.
    out_ += "<path d=\"" + PathData(CurrentPen().width <= 1 ? WithThinEnds(path) : path) +
            "\" fill=\"none\"" + StrokeOf() + "/>\n";
}

void SvgSurface::CloseClip() {
    if (!clipped_) return;
    out_ += "</g>\n";
    clipped_ = false;
}

void SvgSurface::SetClipRect(std::optional<DeviceRect> clip) {
    // The pending line belongs to the old clip, so it must be written before that group is closed.
    // Clips replace one another and do not nest.
    DrawPendingLine();
    CloseClip();
    if (!clip) return;
    // The counter is never reset, so each group refers to its own rectangle even after many clip
    // changes.
    const QByteArray id = "clip" + QByteArray::number(++clips_);
    const int left = std::min(clip->left, clip->right), top = std::min(clip->top, clip->bottom);
    out_ += "<clipPath id=\"" + id + "\"><rect x=\"" + Num(left - 0.5) + "\" y=\"" +
            Num(top - 0.5) + "\" width=\"" +
            QByteArray::number(std::abs(clip->right - clip->left)) + "\" height=\"" +
            QByteArray::number(std::abs(clip->bottom - clip->top)) +
            "\"/></clipPath>\n<g clip-path=\"url(#" + id + ")\">\n";
    clipped_ = true;
}

void SvgSurface::LineTo(int x, int y) {
    const DevicePoint from = CurrentPosition();
    // The base version is called by name, since this class's own MoveTo would write the pending
    // line at every piece and break the polyline up.
    StatefulSurface::MoveTo(x, y);
    // The position has moved even when nothing is recorded. Leaving out pieces of no length keeps
    // neighbouring points different, which halfStep needs to avoid dividing by zero.
    if (from == DevicePoint{x, y} || CurrentPen().null) return;
    // The start goes in with the first piece, so a list that is not empty has at least two points;
    // DrawPendingLine relies on this.
    if (pendingLine_.empty()) pendingLine_.push_back(from);
    pendingLine_.push_back({x, y});
}

// One polyline through the units' points. A thin one covers its first unit whole and leaves its
// last one out, as on a raster: it starts half a step back along its first piece's longer axis
// and ends half a step short along its last one's.
void SvgSurface::DrawPendingLine() {
    if (pendingLine_.empty()) return;
    const auto halfStep = [](DevicePoint a, DevicePoint b) {
        const int dx = b.x - a.x, dy = b.y - a.y;
        // Twice the longer axis, so the step is half a unit along that axis and in proportion
        // along the other: from (0,0) to (4,2) it is (0.5, 0.25).
        const double n = 2.0 * std::max(std::abs(dx), std::abs(dy));
        return std::pair(dx / n, dy / n);
    };
    const bool thin = CurrentPen().width <= 1;
    const std::size_t last = pendingLine_.size() - 1;
    QByteArray points;
    for (std::size_t k = 0; k <= last; ++k) {
        double x = pendingLine_[k].x, y = pendingLine_[k].y;
        if (thin && (k == 0 || k == last)) {
            const auto [sx, sy] = k == 0 ? halfStep(pendingLine_[0], pendingLine_[1])
                                         : halfStep(pendingLine_[last - 1], pendingLine_[last]);
            // Both ends move against the drawing direction. A thin line from (0,0) to (4,0)
            // becomes -0.5,0 to 3.5,0 and covers the units 0 to 3.
            x -= sx;
            y -= sy;
        }
        if (k != 0) points += ' ';
        points += Num(x) + ',' + Num(y);
    }
    out_ += "<polyline points=\"" + points + "\" fill=\"none\"" + StrokeOf() + "/>\n";
    pendingLine_.clear();
}

void SvgSurface::TextOut(int x, int y, std::string_view text) {
    DrawPendingLine();
    const QString qtext = QtText(text);
    const QFontMetrics fm(qfont());
    // For any alignment but Top, y is taken as the baseline itself.
    const int baseline = valign() == VAlign::Top ? y + fm.ascent() : y;
    if (backgroundMode() == BackgroundMode::Opaque) {
        // Measured with this machine's font, before escaping, so a reference such as &amp; counts
        // as the one character it shows. Empty text has no width, and FillUnits then writes
        // nothing.
        const int width = fm.horizontalAdvance(qtext);
        int left = x;
        if (halign() == HAlign::Right) left = x - width;
        if (halign() == HAlign::Center) left = x - width / 2;
        const int top = baseline - fm.ascent();
        FillUnits(left, top, left + width, top + fm.height(), backgroundColor());
    }
    if (qtext.isEmpty()) return;
    const LogicalFont& font = CurrentFont();
    // The x goes in unshifted and the anchor does the aligning; only the background box uses the
    // measured width. Preserved space keeps leading and repeated blanks, which SVG would otherwise
    // collapse.
    out_ += "<text x=\"" + QByteArray::number(x) + "\" y=\"" + QByteArray::number(baseline) +
            "\" text-anchor=\"" + AnchorOf(halign()) + '"' +
            Attribute("font-family",
                      font.face.empty() ? qfont().family() : QString::fromStdString(font.face)) +
            " font-size=\"" + QByteArray::number(qfont().pixelSize()) + "\" font-weight=\"" +
            QByteArray::number(SvgWeight(font.weight)) + '"' +
            (font.italic ? " font-style=\"italic\"" : "") + " fill=\"" + Colour(textColor()) +
            "\" xml:space=\"preserve\">" + XmlEscaped(qtext).toUtf8() + "</text>\n";
}

}  // namespace placardo
