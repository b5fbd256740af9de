#pragma once
// Where the inserts of a part lie on the printed sheet, and the page the sheet needs.

#include <cstdint>
#include <string>

#include "print/sign_list.h"

namespace placardo {

enum class PaperType : int16_t { OrinInserts = 0, SeikoLegal = 1 };
enum class PaperSize { Letter, Legal };
enum class PaperSource { AutomaticBin, ManualFeed };

inline constexpr int kMaxCopies = 1000;

// What the user answers before a job: where its first sign goes, which signs and how often, and
// how the sheet is fed.
struct PrintOptions {
    // 0-based insert position of the first sign on the first sheet; later sheets start at 0.
    int position = 0;
    PaperType paper = PaperType::OrinInserts;
    bool cropLines = false;
    bool paperBin = false;  // automatic bin, else manual feed
    SignList signs;         // of a batch; a single sign is a batch of one
    int copies = 1;         // each sign this many times in a row, 1 to kMaxCopies
    bool collate = false;   // the copies as whole passes through the signs instead, in order
    bool mirror = false;    // each insert mirrored within its place, for printing on its back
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

// The paper's width and height as the page is turned, inches.
SheetPoint PaperSizeOf(const PageSetup& setup);

// "" when the insert at that place lies on the job's paper (up to a bleed past its edge), else
// what runs off it, as
// "position 4 of PLS158 on Seiko Legal paper, which reaches 9.54 in down a page 8.50 in high".
std::string OffThePaper(int part, int position, const PrintOptions& options);

}  // namespace placardo
