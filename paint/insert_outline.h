#pragma once
// An insert's outline as every drawing of a sheet shows it (the test sheet, the preview, the
// drawing of Custom Parts...): its rectangle, or where a user's part rounds its corners, each
// corner a quarter circle of a few straight pieces.

#include <functional>

#include "model/custom_part.h"
#include "platform/surface.h"

namespace placardo {

struct InsertShape {
    double width;  // inches
    double height;
    double radius;  // of the rounded corners; 0 for square ones
};

// A known part's insert.
InsertShape ShapeOf(int part);
InsertShape ShapeOf(const CustomPart& part);

// Where a point of the sheet, in inches, lands on the surface.
using SheetToDevice = std::function<DevicePoint(double x, double y)>;

// The outline of the insert whose top-left corner is at (x, y), with the pen and brush in
// force: a Rectangle from the corner's device point to the opposite one's, or a Polygon through
// the rounded corners.
void DrawInsertOutline(Surface& dc, const InsertShape& shape, double x, double y,
                       const SheetToDevice& place);

}  // namespace placardo
