#pragma once
// What the tests of drawn pictograms share: every program the catalogue reaches, and the pixels
// inside their fills that show what the fill should have covered.

#include <QImage>
#include <QPointF>
#include <string>
#include <vector>

#include "platform/recording_surface.h"

namespace placardo::test {

struct CatalogueSymbol {
    std::string name;  // as the symbol list shows it
    int16_t category;
    int16_t index;
    const char* program;
    float widthFactor;
};
// Each program once, in catalogue order, whatever the catalogue holds.
std::vector<CatalogueSymbol> CatalogueSymbols();

// Pixels of colour `under` whose point lies inside a fill of another colour, by the even-odd
// rule, with no later fill over it (points near an edge are left out):
// holes through which what the fill should have covered shows. The image has `scale` pixels to
// the device unit, its top left pixel is pixel `origin` of the whole device, and a unit's point
// lies `point` units into its square (half a unit on a raster, none where the drawing is moved
// so that points are the units' centres).
int HolesInFills(const QImage& image, QRgb under, const std::vector<RecordedPolygonRegion>& fills,
                 int scale = 1, QPoint origin = {}, double point = 0.5);

// A fill's outline with the fractions of its points.
struct FillOutline {
    std::vector<QPointF> points;
    ColorRef color;
};
// The fills a surface that keeps curves was given, each curve cut into lines far finer than a
// unit, so a curve's own edge is measured.
std::vector<FillOutline> OutlinesOf(const std::vector<RecordedPath>& paths);
int HolesInFills(const QImage& image, QRgb under, const std::vector<FillOutline>& fills,
                 int scale = 1, QPoint origin = {}, double point = 0.5);

}  // namespace placardo::test
