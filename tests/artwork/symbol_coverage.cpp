/*
 * Turns recorded fills into point lists and tests them two ways: against the pixels of a painted
 * image, and against their own geometry. The pixel test cuts each row of the image with every
 * outline, sorts the crossings and reads inside or outside from their parity. The geometric tests
 * break outlines into edges sorted by left end, so that a search can stop at the first edge too
 * far right. Curves become short lines before either test. The functions keep no state between
 * calls, and the order of a fill list matters, since a later fill hides an earlier one.
 */
#include "tests/artwork/symbol_coverage.h"

#include <QLineF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "model/catalogue.h"
#include "platform/qt_color.h"

namespace placardo::test {
namespace {

// A point counts as inside a fill this far from its edges (clear of the quarter units where the
// pixels of a page at twice its resolution have their centres), and as outside only this far off
// them, since a renderer may paint the pixels an edge touches.
constexpr double kInside = 0.3;
constexpr double kOutside = 1.0;

// Edge is the undecided answer: the point is too close to a crossing to be judged, so it can never
// be counted as a hole.
enum class Side { In, Out, Edge };

// Where the edges of a fill cross the row at height y, in order.
std::vector<double> Crossings(const std::vector<QPointF>& fill, double y) {
    std::vector<double> xs;
    for (std::size_t i = 0; i < fill.size(); ++i) {
        const QPointF p = fill[i], q = fill[(i + 1) % fill.size()];
        // Counting an end at exactly y as on the low side makes a vertex the outline passes
        // through count once, and a peak twice or not at all, which keeps the parity right. It
        // also skips level edges, whose division below would be by zero. The edge (0,0) to (4,8)
        // at y 2 gives x 1.
        if ((p.y() <= y) == (q.y() <= y)) continue;
        xs.push_back(p.x() + (y - p.y()) * (q.x() - p.x()) / (q.y() - p.y()));
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

// Needs xs sorted, for the binary searches. An odd number of crossings to the left means inside.
// With crossings at 2 and 10, x 5 is In, 9.8 is Edge because 10 is within 0.3, 10.5 is Edge
// because 10 is within 1, and 12 is Out.
Side SideInRow(const std::vector<double>& xs, double x) {
    const auto crossings = [&](double margin) {
        return std::upper_bound(xs.begin(), xs.end(), x + margin) -
               std::lower_bound(xs.begin(), xs.end(), x - margin);
    };
    const bool inside = (std::lower_bound(xs.begin(), xs.end(), x) - xs.begin()) % 2 != 0;
    if (inside) return crossings(kInside) ? Side::Edge : Side::In;
    return crossings(kOutside) ? Side::Edge : Side::Out;
}

struct Edge {
    QPointF a, b;
    double left, right;  // its extent across x
    // Tells the two shapes apart once HowTheyMeet has merged their edges into one list.
    bool ofSecond = false;
};

std::vector<Edge> EdgesOf(const std::vector<std::vector<QPointF>>& outlines) {
    std::vector<Edge> edges;
    for (const auto& outline : outlines)
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const QPointF a = outline[i], b = outline[(i + 1) % outline.size()];
            // The last point is joined back to the first, so outlines need not repeat it. Edges
            // without length are dropped because DistanceToEdge divides by the squared length.
            if (a != b) edges.push_back({a, b, std::min(a.x(), b.x()), std::max(a.x(), b.x())});
        }
    std::sort(edges.begin(), edges.end(),
              [](const Edge& p, const Edge& q) { return p.left < q.left; });
    return edges;
}

// Calls f for each pair of edges whose extents across x come within `reach`.
template <typename F>
void NearPairs(const std::vector<Edge>& edges, double reach, F f) {
    // Relies on the order EdgesOf gives: once one left end is out of reach, so are those after it.
    // Neighbours in an outline are passed too, so f must cope with edges that share an end.
    for (std::size_t i = 0; i < edges.size(); ++i)
        for (std::size_t j = i + 1; j < edges.size() && edges[j].left <= edges[i].right + reach;
             ++j)
            f(edges[i], edges[j]);
}

// Where two edges cross, each passing from one side of the other to the other side; edges that
// only touch or run along each other do not cross.
std::optional<QPointF> Crossing(const Edge& e, const Edge& f) {
    const auto side = [](QPointF o, QPointF p, QPointF q) {
        const double v = (p.x() - o.x()) * (q.y() - o.y()) - (p.y() - o.y()) * (q.x() - o.x());
        return (v > 0) - (v < 0);
    };
    // The sign is zero for a point on the line, so a product is negative only when the ends lie
    // strictly on opposite sides. Both edges must pass, since one may cross the other's line
    // beyond its end.
    if (side(e.a, e.b, f.a) * side(e.a, e.b, f.b) >= 0 ||
        side(f.a, f.b, e.a) * side(f.a, f.b, e.b) >= 0)
        return std::nullopt;
    QPointF at;
    QLineF(e.a, e.b).intersects(QLineF(f.a, f.b), &at);
    return at;
}

double DistanceToEdge(QPointF p, const Edge& e) {
    const QPointF d = e.b - e.a;
    // The clamp keeps the nearest point on the edge itself. For the edge (0,0) to (10,0) and the
    // point (13,4), 1.3 becomes 1 and the distance is 5.
    const double t =
        std::clamp(QPointF::dotProduct(p - e.a, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
    return QLineF(p, e.a + t * d).length();
}

bool InsideEvenOdd(const std::vector<std::vector<QPointF>>& outlines, QPointF p) {
    bool inside = false;
    // Crossings of all outlines flip the same flag, so a point within both an outer outline and a
    // hole in it ends up outside.
    for (const auto& outline : outlines)
        for (double x : Crossings(outline, p.y())) inside ^= x < p.x();
    return inside;
}

}  // namespace

std::vector<std::vector<QPointF>> SubpathsOf(const RecordedPath& fill, int pieces) {
    std::vector<std::vector<QPointF>> outlines;
    const auto& p = fill.path.points;
    std::size_t k = 0;
    for (const CurvePath::Kind kind : fill.path.kinds) {
        if (kind == CurvePath::Kind::Move || outlines.empty()) outlines.emplace_back();
        std::vector<QPointF>& outline = outlines.back();
        // k walks the shared point list: a curve takes three points, any other kind one. A curve
        // starts at the last point already in the outline, so one must be there.
        if (kind != CurvePath::Kind::Curve) {
            outline.emplace_back(p[k].x, p[k].y);
            ++k;
            continue;
        }
        const QPointF a = outline.back(), b(p[k].x, p[k].y), c(p[k + 1].x, p[k + 1].y),
                      d(p[k + 2].x, p[k + 2].y);
        // Starts at 1 because the curve's start is already stored. The last step has t at 1 and u
        // at 0, so the next piece sets off from the curve's own end point.
        for (int i = 1; i <= pieces; ++i) {
            const double t = static_cast<double>(i) / pieces, u = 1 - t;
            outline.push_back(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c +
                              t * t * t * d);
        }
        k += 3;
    }
    return outlines;
}

std::vector<QPointF> SelfCrossings(const std::vector<std::vector<QPointF>>& outlines) {
    std::vector<QPointF> found;
    // A reach of 0 is enough, as edges that cross must overlap in x. Neighbouring edges share an
    // end, which gives a side of zero, so they are not reported.
    NearPairs(EdgesOf(outlines), 0, [&](const Edge& e, const Edge& f) {
        if (const auto at = Crossing(e, f)) found.push_back(*at);
    });
    return found;
}

Meeting HowTheyMeet(const std::vector<std::vector<QPointF>>& a,
                    const std::vector<std::vector<QPointF>>& b) {
    std::vector<Edge> edges = EdgesOf(a);
    const std::vector<Edge> ofA = edges, ofB = EdgesOf(b);
    for (const Edge& e : ofB) edges.push_back({e.a, e.b, e.left, e.right, true});
    std::sort(edges.begin(), edges.end(),
              [](const Edge& p, const Edge& q) { return p.left < q.left; });
    Meeting m;
    for (std::size_t i = 0; i < edges.size(); ++i)
        for (std::size_t j = i + 1; j < edges.size(); ++j) {
            const Edge& e = edges[i];
            const Edge& f = edges[j];
            // The gap starts huge and shrinks with each nearer pair, so the search narrows as it
            // goes.
            if (f.left > e.right + m.gap) break;
            if (e.ofSecond == f.ofSecond) continue;
            if (const auto at = Crossing(e, f)) {
                // This leaves only the inner loop. With the gap now 0 no distance can be smaller,
                // so crossed stays set, though a later crossing may replace the point.
                m = {0, 0, *at, true};
                break;
            }
            // Two edges that do not cross are nearest at an end of one of them, so these four
            // distances suffice.
            for (const auto& [p, edge] : {std::pair{e.a, f}, {e.b, f}, {f.a, e}, {f.b, e}}) {
                const double d = DistanceToEdge(p, edge);
                if (d < m.gap) m = {d, 0, p, false};
            }
        }
    if (!m.crossed) return m;
    // Overlapping: how far one reaches into the other, at the point of its outline deepest inside
    // the other, the outline walked in steps of a device unit.
    const auto deepest = [&m](const std::vector<Edge>& from,
                              const std::vector<std::vector<QPointF>>& into,
                              const std::vector<Edge>& intoEdges) {
        QRectF bounds;
        for (const Edge& e : intoEdges) bounds |= QRectF(e.a, e.b).normalized();
        for (const Edge& e : from) {
            // Edges have length, so there is at least one step and the division is sound; a length
            // of 2.5 gives 3 steps and 4 points.
            const int steps = static_cast<int>(std::ceil(QLineF(e.a, e.b).length()));
            for (int i = 0; i <= steps; ++i) {
                const QPointF p = e.a + (e.b - e.a) * (static_cast<double>(i) / steps);
                if (!bounds.contains(p) || !InsideEvenOdd(into, p)) continue;
                double d = 1e30;
                for (const Edge& g : intoEdges) d = std::min(d, DistanceToEdge(p, g));
                m.depth = std::max(m.depth, d);
            }
        }
    };
    // Both ways round, since the deepest point may lie on either outline.
    deepest(ofA, b, ofB);
    deepest(ofB, a, ofA);
    return m;
}

std::vector<CatalogueSymbol> CatalogueSymbols() {
    std::vector<CatalogueSymbol> symbols;
    std::set<const char*> seen;
    for (int16_t category = 0; category < kNumCategories; ++category)
        for (const int16_t index : ListedSymbols(category)) {
            CatalogueState state;
            GetSymbol(state, index, category);
            const char* program = state.CurSymbol;
            // Programs are told apart by address, not by text. One listed twice keeps the category
            // and index where it was first met.
            if (!program || !seen.insert(program).second) continue;
            symbols.push_back({GetSymbolType(category)[index], category, index, program,
                               SymbolWidthFactor(category, index)});
        }
    return symbols;
}

std::vector<FillOutline> OutlinesOf(const std::vector<RecordedPath>& paths) {
    constexpr int kPieces = 64;
    std::vector<FillOutline> out;
    for (const RecordedPath& recorded : paths) {
        // Paths that are not fills leave no entry; the rest keep their painting order, which
        // HolesInFills relies on.
        if (!recorded.fill) continue;
        FillOutline& fill = out.emplace_back();
        fill.color = recorded.brush.color;
        const auto& p = recorded.path.points;
        std::size_t k = 0;
        for (const CurvePath::Kind kind : recorded.path.kinds) {
            if (kind != CurvePath::Kind::Curve) {
                fill.points.emplace_back(p[k].x, p[k].y);
                ++k;
                continue;
            }
            const QPointF a = fill.points.back(), b(p[k].x, p[k].y), c(p[k + 1].x, p[k + 1].y),
                          d(p[k + 2].x, p[k + 2].y);
            for (int i = 1; i <= kPieces; ++i) {
                const double t = static_cast<double>(i) / kPieces, u = 1 - t;
                fill.points.push_back(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c +
                                      t * t * t * d);
            }
            k += 3;
        }
    }
    return out;
}

int HolesInFills(const QImage& picture, QRgb under, const std::vector<RecordedPolygonRegion>& fills,
                 int scale, QPoint origin, double point) {
    std::vector<FillOutline> outlines;
    for (const RecordedPolygonRegion& fill : fills) {
        FillOutline& outline = outlines.emplace_back();
        outline.color = fill.brush.color;
        for (const DevicePoint& p : fill.points) outline.points.emplace_back(p.x, p.y);
    }
    return HolesInFills(picture, under, outlines, scale, origin, point);
}

int HolesInFills(const QImage& picture, QRgb under, const std::vector<FillOutline>& fills,
                 int scale, QPoint origin, double point) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    under &= 0xFFFFFFu;
    int holes = 0;
    std::vector<std::pair<std::vector<double>, std::vector<double>>> rows(fills.size());
    for (int py = 0; py < image.height(); ++py) {
        // The device point a pixel stands for: its centre, less the way into a unit's square
        // that the unit's point lies.
        const double y = (origin.y() + py + 0.5) / scale - point;
        // SideInRow measures only along x and would miss a level edge close to the point, so each
        // fill is cut a little above and a little below it. The cuts serve the whole row of
        // pixels.
        for (std::size_t k = 0; k < fills.size(); ++k)
            rows[k] = {Crossings(fills[k].points, y - kInside),
                       Crossings(fills[k].points, y + kInside)};
        for (int px = 0; px < image.width(); ++px) {
            if ((image.pixel(px, py) & 0xFFFFFFu) != under) continue;
            // At scale 2, origin 0 and point 0.5, pixel 3 stands for 3.5 / 2 - 0.5 = 1.25.
            const double x = (origin.x() + px + 0.5) / scale - point;
            // The last fill that holds the point decides what it shows.
            for (std::size_t k = fills.size(); k-- > 0;) {
                const Side upper = SideInRow(rows[k].first, x);
                const Side lower = SideInRow(rows[k].second, x);
                // Only a fill clear of the point in both cuts lets an earlier one be asked. Any
                // other answer ends the search, and it counts as a hole only if both cuts say In
                // and the fill's colour differs from under.
                if (upper == Side::Out && lower == Side::Out) continue;
                if (upper == Side::In && lower == Side::In)
                    holes += (QtColor(fills[k].color).rgb() & 0xFFFFFFu) != under;
                break;
            }
        }
    }
    return holes;
}

}  // namespace placardo::test
