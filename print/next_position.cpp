/*
 * Keeps positions in the file counted from 1 and hands them out counted from 0, so the two
 * functions shift by one in opposite directions.
 */
#include "print/next_position.h"

#include <charconv>

#include "platform/profile.h"
#include "print/sheet.h"

namespace placardo {
namespace {

constexpr const char* kSection = "NextPosition";
constexpr std::size_t kNumberBuffer = 8;

}  // namespace

int NextPosition(const QString& file, int part) {
    if (part < 0 || part >= kNumParts) return 0;
    const std::string text = Profile::Read(file).Get(kSection, partname[part], "", kNumberBuffer);
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be a number on the sheet: "3x" or an empty value gives 0.
    if (ec != std::errc() || end != text.data() + text.size() || n < 1 || n > SheetCapacity(part))
        return 0;
    return n - 1;
}

bool KeepNextPositions(const QString& file, const NextPositions& next, std::string& error) {
    // A part at -1 is skipped and keeps its earlier entry.
    for (int part = 0; part < kNumParts; ++part)
        if (next[static_cast<std::size_t>(part)] >= 0 &&
            !WriteProfileString(file, kSection, partname[part],
                                std::to_string(next[static_cast<std::size_t>(part)] + 1), error))
            return false;
    return true;
}

}  // namespace placardo
