/*
 * Keeps a window's rectangle and maximized flag as decimal integers in one section of a settings
 * file. Reading parses the values, checks their ranges, then compares the rectangle with the
 * screens given, and returns nullopt at the first of these steps that fails. Writing stores one
 * key after another and stops at the first failure, with the reason left in error.
 */
#include "platform/window_place.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/profile.h"

namespace placardo {
namespace {

constexpr const char* kSection = "Window";
constexpr std::size_t kValueBytes = 16;
// Larger than any screen; a bigger value is a damaged file.
constexpr int kMaxExtent = 32767;
// How much of the window must show on a screen, each way, for its caption to be reached.
constexpr int kMinShown = 48;

// The whole text must be a number: from_chars skips no blanks and takes no plus sign, so "12px", "
// 12" and "+12" all give nullopt, as does a missing key.
std::optional<int> ReadInt(const Profile& profile, const char* key) {
    const std::string text = profile.Get(kSection, key, "", kValueBytes);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Both extents must show on the same screen. With a screen 1920 wide, a window 800 wide at left
// 1872 shows 48 columns and passes; at 1900 it shows 20 and fails. A window narrower than
// kMinShown must show its full width.
bool Shown(const QRect& rect, const QList<QRect>& screens) {
    for (const QRect& screen : screens) {
        const QRect shown = rect.intersected(screen);
        if (shown.width() >= std::min(kMinShown, rect.width()) &&
            shown.height() >= std::min(kMinShown, rect.height()))
            return true;
    }
    return false;
}

}  // namespace

std::optional<WindowPlace> ReadWindowPlace(const QString& file, const QList<QRect>& screens) {
    const Profile profile = Profile::Read(file);
    const auto left = ReadInt(profile, "Left");
    const auto top = ReadInt(profile, "Top");
    const auto width = ReadInt(profile, "Width");
    const auto height = ReadInt(profile, "Height");
    if (!left || !top || !width || !height) return std::nullopt;
    // Bounding the values first keeps the edge sums inside QRect from overflowing, and a size of
    // at least 1 means an empty intersection cannot pass Shown.
    if (*width < 1 || *height < 1 || *width > kMaxExtent || *height > kMaxExtent ||
        *left < -kMaxExtent || *left > kMaxExtent || *top < -kMaxExtent || *top > kMaxExtent)
        return std::nullopt;
    const WindowPlace place{QRect(*left, *top, *width, *height),
                            ReadInt(profile, "Maximized") == 1};
    if (!Shown(place.rect, screens)) return std::nullopt;
    return place;
}

bool WriteWindowPlace(const QString& file, const WindowPlace& place, std::string& error) {
    const std::array<std::pair<const char*, int>, 5> values = {{
        {"Left", place.rect.left()},
        {"Top", place.rect.top()},
        {"Width", place.rect.width()},
        {"Height", place.rect.height()},
        {"Maximized", place.maximized ? 1 : 0},
    }};
    for (const auto& [key, value] : values)
        if (!WriteProfileString(file, kSection, key, std::to_string(value), error)) return false;
    return true;
}

}  // namespace placardo
