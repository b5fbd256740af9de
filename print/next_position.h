#pragma once
// The next free insert position of each part's sheet, kept in "Placardo.ini" (section
// "NextPosition", a key for each part's code) after a job, so that the next job on that part's
// partly used sheet is offered where the last one stopped.

#include <QString>
#include <array>
#include <string>

#include "model/parts.h"

namespace placardo {

// What a job leaves of each part's last sheet: the 0-based position after its last print there
// (0 when the sheet is full), -1 for the parts it did not print.
using NextPositions = std::array<int, kNumParts>;
inline constexpr NextPositions kNoNextPositions = [] {
    NextPositions none{};
    none.fill(-1);
    return none;
}();

// 0-based; 0, a fresh sheet, when none is kept or it lies off the part's sheet.
int NextPosition(const QString& file, int part);

// Keeps the positions a job left; false with the reason when the file cannot be written.
bool KeepNextPositions(const QString& file, const NextPositions& next, std::string& error);

}  // namespace placardo
