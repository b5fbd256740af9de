#include "print/sheet.h"

#include <QSizeF>
#include <cstdio>

#include "model/parts.h"

namespace placardo {
namespace {

constexpr int kLegalParts[] = {5, 6};
constexpr int kSeikoShiftedSlots = 4;
constexpr float kSeikoShift = 1.5f;
// What an insert may run past the paper's edge, as much as the background's bleed: PLMS16's
// second column reaches 1/16 in past legal paper by the part's own layout.
constexpr float kPaperOverhang = 1.0f / 6.0f;

}  // namespace

PageSetup PageSetupFor(int part, const PrintOptions& options) {
    PageSetup setup;
    setup.source = options.paperBin ? PaperSource::AutomaticBin : PaperSource::ManualFeed;
    if (const CustomPart* custom = CustomPartOf(part)) {
        setup.size = custom->paper;
        setup.landscape = custom->landscape;
        setup.width = custom->paperWidth;
        setup.height = custom->paperHeight;
        return setup;
    }
    const bool legalPart = part == kLegalParts[0] || part == kLegalParts[1];
    setup.size =
        legalPart || options.paper == PaperType::SeikoLegal ? PaperSize::Legal : PaperSize::Letter;
    setup.landscape = partorient[part] == 2;
    return setup;
}

QPageSize PageSizeOf(const PageSetup& setup) {
    switch (setup.size) {
        case PaperSize::Letter:
            return QPageSize(QPageSize::Letter);
        case PaperSize::Legal:
            return QPageSize(QPageSize::Legal);
        case PaperSize::A4:
            return QPageSize(QPageSize::A4);
        case PaperSize::A5:
            return QPageSize(QPageSize::A5);
        case PaperSize::Custom:
            break;
    }
    return QPageSize(QSizeF(setup.width, setup.height), QPageSize::Inch, QString(),
                     QPageSize::ExactMatch);
}

std::string MediaName(const PageSetup& setup) {
    switch (setup.size) {
        case PaperSize::Letter:
            return "na_letter_8.5x11in";
        case PaperSize::Legal:
            return "na_legal_8.5x14in";
        case PaperSize::A4:
            return "iso_a4_210x297mm";
        case PaperSize::A5:
            return "iso_a5_148x210mm";
        case PaperSize::Custom:
            break;
    }
    char name[64];
    std::snprintf(name, sizeof name, "custom_placardo_%.4gx%.4gin",
                  static_cast<double>(setup.width), static_cast<double>(setup.height));
    return name;
}

int SheetCapacity(int part) { return PartCapacity(part); }

SheetPoint SlotOrigin(int part, int position, PaperType paper) {
    SheetPoint p = PartCorner(part, position);
    if (paper == PaperType::SeikoLegal && position < kSeikoShiftedSlots && part < kNumParts)
        p.y += kSeikoShift;
    return p;
}

SheetPoint PaperSizeOf(const PageSetup& setup) {
    const QSizeF inches = PageSizeOf(setup).size(QPageSize::Inch);
    const SheetPoint upright{static_cast<float>(inches.width()),
                             static_cast<float>(inches.height())};
    return setup.landscape ? SheetPoint{upright.y, upright.x} : upright;
}

std::string OffThePaper(int part, int position, const PrintOptions& options) {
    const SheetPoint at = SlotOrigin(part, position, options.paper);
    const SheetPoint paper = PaperSizeOf(PageSetupFor(part, options));
    const float right = at.x + PartWidth(part);
    const float bottom = at.y + PartHeight(part);
    const bool across = right > paper.x + kPaperOverhang || at.x < -kPaperOverhang;
    if (!across && bottom <= paper.y + kPaperOverhang && at.y >= -kPaperOverhang) return "";
    char reach[96];
    std::snprintf(reach, sizeof reach,
                  across ? "reaches %.2f in across a page %.2f in wide"
                         : "reaches %.2f in down a page %.2f in high",
                  static_cast<double>(across ? right : bottom),
                  static_cast<double>(across ? paper.x : paper.y));
    const CustomPart* custom = CustomPartOf(part);
    return "position " + std::to_string(position + 1) + " of " + PartCode(part) + " on " +
           (custom                                   ? custom->fields.paper
            : options.paper == PaperType::SeikoLegal ? "Seiko Legal"
                                                     : "Orin Inserts") +
           " paper, which " + reach;
}

}  // namespace placardo
