#include "tests/artwork/symbol_coverage.h"

#include <algorithm>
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

enum class Side { In, Out, Edge };

// Where the edges of a fill cross the row at height y, in order.
std::vector<double> Crossings(const std::vector<QPointF>& fill, double y) {
    std::vector<double> xs;
    for (std::size_t i = 0; i < fill.size(); ++i) {
        const QPointF p = fill[i], q = fill[(i + 1) % fill.size()];
        if ((p.y() <= y) == (q.y() <= y)) continue;
        xs.push_back(p.x() + (y - p.y()) * (q.x() - p.x()) / (q.y() - p.y()));
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

Side SideInRow(const std::vector<double>& xs, double x) {
    const auto crossings = [&](double margin) {
        return std::upper_bound(xs.begin(), xs.end(), x + margin) -
               std::lower_bound(xs.begin(), xs.end(), x - margin);
    };
    const bool inside = (std::lower_bound(xs.begin(), xs.end(), x) - xs.begin()) % 2 != 0;
    if (inside) return crossings(kInside) ? Side::Edge : Side::In;
    return crossings(kOutside) ? Side::Edge : Side::Out;
}

}  // namespace

std::vector<CatalogueSymbol> CatalogueSymbols() {
    std::vector<CatalogueSymbol> symbols;
    std::set<const char*> seen;
    for (int16_t category = 0; category < kNumCategories; ++category)
        for (int16_t index = 0; index < NumSymbol[category]; ++index) {
            CatalogueState state;
            GetSymbol(state, index, category);
            const char* program = state.CurSymbol;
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
        for (std::size_t k = 0; k < fills.size(); ++k)
            rows[k] = {Crossings(fills[k].points, y - kInside),
                       Crossings(fills[k].points, y + kInside)};
        for (int px = 0; px < image.width(); ++px) {
            if ((image.pixel(px, py) & 0xFFFFFFu) != under) continue;
            const double x = (origin.x() + px + 0.5) / scale - point;
            // The last fill that holds the point decides what it shows.
            for (std::size_t k = fills.size(); k-- > 0;) {
                const Side upper = SideInRow(rows[k].first, x);
                const Side lower = SideInRow(rows[k].second, x);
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
