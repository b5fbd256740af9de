#pragma once
// The page that finds the printer's offsets: every insert of the part outlined, with a cross at
// each insert's top-left corner, drawn where the current margins put them as any print job
// would, and a ruler along the top and left edges of the printable area that counts the
// distance from the paper's edge in the unit of the view. Printed on a sheet of inserts, the
// distance from each cross to its insert's real corner is the correction Page Alignment takes.

#include "print/page_device.h"
#include "print/print_job.h"
#include "print/settings_file.h"
#include "print/sheet.h"

namespace placardo {

// Half the length of a cross's arms, inches.
inline constexpr float kCrossArm = 0.3f;

// One page on the device, of the part's paper and orientation.
PrintOutcome PrintTestSheet(int part, const PrintOptions& options, const Margins& margins,
                            bool isInch, PageDevice& device);

}  // namespace placardo
