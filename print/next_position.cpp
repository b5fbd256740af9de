#include "print/next_position.h"

#include <charconv>

#include "platform/profile.h"
#include "print/sheet.h"

namespace placardo {
namespace {

constexpr const char* kSection = "NextPosition";
constexpr std::size_t kNumberBuffer = 8;

// A part of one's own by its number, which stays its own, and whose name may hold what a key
// cannot.
std::string KeyOf(int part) {
    return part < kNumParts ? PartCode(part) : "part-" + std::to_string(part);
}

}  // namespace

int NextPosition(const QString& file, int part) {
    if (!PartKnown(part)) return 0;
    const std::string text = Profile::Read(file).Get(kSection, KeyOf(part), "", kNumberBuffer);
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n < 1 || n > SheetCapacity(part))
        return 0;
    return n - 1;
}

bool KeepNextPositions(const QString& file, const NextPositions& next, std::string& error) {
    for (const auto& [part, position] : next)
        if (PartKnown(static_cast<int>(part)) &&
            !WriteProfileString(file, kSection, KeyOf(static_cast<int>(part)),
                                std::to_string(position + 1), error))
            return false;
    return true;
}

}  // namespace placardo
