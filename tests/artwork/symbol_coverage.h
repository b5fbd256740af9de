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

// A fill's outlines, one for each of its subpaths, each curve cut into `pieces` lines.
std::vector<std::vector<QPointF>> SubpathsOf(const RecordedPath& fill, int pieces);

// Where an outline crosses itself or another outline of the same fill: between the crossing
// edges the even-odd rule leaves a speck of the background.
std::vector<QPointF> SelfCrossings(const std::vector<std::vector<QPointF>>& outlines);

// How two fills' shapes meet: apart by the least distance between their outlines (none where
// they abut), or, where the outlines cross, overlapping as deep as the one reaches into the other
// (one lying wholly inside the other without crossing counts as apart by the distance to its
// edge).
struct Meeting {
    double gap = 1e30;
    double depth = 0;
    QPointF at;  // where they come nearest or cross
    bool crossed = false;
};
Meeting HowTheyMeet(const std::vector<std::vector<QPointF>>& a,
                    const std::vector<std::vector<QPointF>>& b);

}  // namespace placardo::test
