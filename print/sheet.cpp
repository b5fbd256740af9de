/*
 * Looks up a part's page, capacity and insert corners in tables indexed directly by part and
 * position, so callers must pass values within them.
 */
#include "print/sheet.h"

#include "model/parts.h"

namespace placardo {
namespace {

constexpr int kLegalParts[] = {5, 6};
constexpr int kSeikoShiftedSlots = 4;
constexpr float kSeikoShift = 1.5f;

}  // namespace

PageSetup PageSetupFor(int part, const PrintOptions& options) {
    PageSetup setup;
    const bool legalPart = part == kLegalParts[0] || part == kLegalParts[1];
    setup.size =
        legalPart || options.paper == PaperType::SeikoLegal ? PaperSize::Legal : PaperSize::Letter;
    // An orientation value of 2 in the table means landscape; any other means portrait.
    setup.landscape = partorient[part] == 2;
    setup.source = options.paperBin ? PaperSource::AutomaticBin : PaperSource::ManualFeed;
    return setup;
}

int SheetCapacity(int part) { return partnumber[part]; }

SheetPoint SlotOrigin(int part, int position, PaperType paper) {
    SheetPoint p{partbase[part][position][0], partbase[part][position][1]};
    // Positions count from 0: slot 3 at y = 1.0 moves to 2.5, while slot 4 stays.
    if (paper == PaperType::SeikoLegal && position < kSeikoShiftedSlots) p.y += kSeikoShift;
    return p;
}

}  // namespace placardo
