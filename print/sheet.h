#pragma once
// Where the inserts of a part lie on the printed sheet, and the page the sheet needs.

#include <cstdint>

namespace placardo {

enum class PaperType : int16_t { OrinInserts = 0, SeikoLegal = 1 };
enum class PaperSize { Letter, Legal };
enum class PaperSource { AutomaticBin, ManualFeed };

// What the user answers before a job: where a single sign goes and how the sheet is fed.
struct PrintOptions {
    int position = 0;  // 0-based insert position (a single sign only; a batch fills the sheets)
    PaperType paper = PaperType::OrinInserts;
    bool cropLines = false;
    bool paperBin = false;  // automatic bin, else manual feed
};

struct PageSetup {
    PaperSize size = PaperSize::Letter;
    bool landscape = false;
    PaperSource source = PaperSource::ManualFeed;
};

inline constexpr const char* kDocumentName = "Placardo Print";

// Legal for parts 5 and 6 and for "Seiko Legal"; the orientation is the part's.
PageSetup PageSetupFor(int part, const PrintOptions& options);

// Positions a sheet of the part holds.
int SheetCapacity(int part);

struct SheetPoint {
    float x;
    float y;
};

// The insert's top-left corner on the sheet, inches: on "Seiko Legal" the first four slots lie
// 1.5 in lower, the rest as on any sheet.
SheetPoint SlotOrigin(int part, int position, PaperType paper);

}  // namespace placardo
