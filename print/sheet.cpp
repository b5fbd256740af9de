/*
 * Answers where an insert lies on its sheet and which page that sheet needs, from the part tables
 * and the print options. OffThePaper combines the other functions: slot corner plus part size,
 * compared with the turned paper. Part and position index the tables directly, so callers must
 * pass a known part and a 0-based position that the part has.
 */
#include "print/sheet.h"

#include <cstdio>

#include "model/parts.h"

namespace placardo {
namespace {

// These parts need legal paper whichever paper type is chosen.
constexpr int kLegalParts[] = {5, 6};
constexpr int kSeikoShiftedSlots = 4;
constexpr float kSeikoShift = 1.5f;
// What an insert may run past the paper's edge, as much as the background's bleed: PLMS16's
// second column reaches 1/16 in past legal paper by the part's own layout.
constexpr float kPaperOverhang = 1.0f / 6.0f;

}  // namespace

PageSetup PageSetupFor(int part, const PrintOptions& options) {
    PageSetup setup;
    const bool legalPart = part == kLegalParts[0] || part == kLegalParts[1];
    setup.size =
        legalPart || options.paper == PaperType::SeikoLegal ? PaperSize::Legal : PaperSize::Letter;
    // An orientation of 2 means landscape; other values give portrait.
    setup.landscape = partorient[part] == 2;
    setup.source = options.paperBin ? PaperSource::AutomaticBin : PaperSource::ManualFeed;
    return setup;
}

int SheetCapacity(int part) { return partnumber[part]; }

SheetPoint SlotOrigin(int part, int position, PaperType paper) {
    SheetPoint p{partbase[part][position][0], partbase[part][position][1]};
    // A slot at y = 1.0 moves to 2.5 for position 3 but stays at 1.0 for position 4.
    if (paper == PaperType::SeikoLegal && position < kSeikoShiftedSlots) p.y += kSeikoShift;
    return p;
}

SheetPoint PaperSizeOf(const PageSetup& setup) {
    const SheetPoint upright{8.5f, setup.size == PaperSize::Legal ? 14.0f : 11.0f};
    // Turning swaps the sides: legal becomes 14 in wide and 8.5 in high.
    return setup.landscape ? SheetPoint{upright.y, upright.x} : upright;
}

std::string OffThePaper(int part, int position, const PrintOptions& options) {
    const SheetPoint at = SlotOrigin(part, position, options.paper);
    const SheetPoint paper = PaperSizeOf(PageSetupFor(part, options));
    const float right = at.x + PartWidth(part);
    const float bottom = at.y + PartHeight(part);
    const bool across = right > paper.x + kPaperOverhang || at.x < -kPaperOverhang;
    // On a page 8.5 in high the limit is about 8.67 in, so a bottom edge at 9.54 is reported. When
    // both directions overrun, the message names the one across.
    if (!across && bottom <= paper.y + kPaperOverhang && at.y >= -kPaperOverhang) return "";
    char reach[96];
    std::snprintf(reach, sizeof reach,
                  across ? "reaches %.2f in across a page %.2f in wide"
                         : "reaches %.2f in down a page %.2f in high",
                  static_cast<double>(across ? right : bottom),
                  static_cast<double>(across ? paper.x : paper.y));
    // Positions count from 0 in the code and from 1 in the message.
    return "position " + std::to_string(position + 1) + " of " + partname[part] + " on " +
           (options.paper == PaperType::SeikoLegal ? "Seiko Legal" : "Orin Inserts") +
           " paper, which " + reach;
}

}  // namespace placardo
