#pragma once
// The next free insert position of each part's sheet, kept in "Placardo.ini" (section
// "NextPosition", a key for each part's code, "part-N" for a part of one's own) after a job, so
// that the next job on that part's partly used sheet is offered where the last one stopped.

#include <QString>
#include <map>
#include <string>

#include "model/parts.h"

namespace placardo {

// What a job leaves of each part's last sheet, by part number: the 0-based position after its
// last print there (0 when the sheet is full); the parts it did not print are not there.
using NextPositions = std::map<std::size_t, int>;
inline const NextPositions kNoNextPositions;

// 0-based; 0, a fresh sheet, when none is kept or it lies off the part's sheet.
int NextPosition(const QString& file, int part);

// Keeps the positions a job left; false with the reason when the file cannot be written.
bool KeepNextPositions(const QString& file, const NextPositions& next, std::string& error);

}  // namespace placardo
