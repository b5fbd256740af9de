#include "platform/window_place.h"

#include <QMargins>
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
// What a window manager usually draws round the client area: the title bar above it, thin
// borders on the other sides. The kept place is of the client area, so this much more of the
// screen must be left for the caption to be there to take hold of.
constexpr QMargins kFrameRoom(8, 32, 8, 8);

// The whole text must be a number: from_chars skips no blanks and takes no plus sign, so "12px", "
// 12" and "+12" all give nullopt, as does a missing key.
std::optional<int> ReadInt(const Profile& profile, const char* key) {
    const std::string text = profile.Get(kSection, key, "", kValueBytes);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The screen that shows most of the window, of those that show enough of it.
std::optional<QRect> ScreenOf(const QRect& rect, const QList<QRect>& screens) {
    std::optional<QRect> best;
    long long bestArea = -1;
    for (const QRect& screen : screens) {
        const QRect shown = rect.intersected(screen);
        if (shown.width() < std::min(kMinShown, rect.width()) ||
            shown.height() < std::min(kMinShown, rect.height()))
            continue;
        const long long area = static_cast<long long>(shown.width()) * shown.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

// The window no larger than the screen leaves room for, and moved onto it with its frame.
QRect Fitted(const QRect& rect, const QRect& screen) {
    const QRect room = screen.marginsRemoved(kFrameRoom);
    if (room.isEmpty()) return rect;
    QRect fitted(rect.topLeft(), rect.size().boundedTo(room.size()));
    fitted.moveLeft(std::clamp(fitted.left(), room.left(), room.right() + 1 - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), room.top(), room.bottom() + 1 - fitted.height()));
    return fitted;
}

}  // namespace

std::optional<WindowPlace> ReadWindowPlace(const QString& file, const QList<QRect>& screens) {
    const Profile profile = Profile::Read(file);
    const auto left = ReadInt(profile, "Left");
    const auto top = ReadInt(profile, "Top");
    const auto width = ReadInt(profile, "Width");
    const auto height = ReadInt(profile, "Height");
    if (!left || !top || !width || !height) return std::nullopt;
    if (*width < 1 || *height < 1 || *width > kMaxExtent || *height > kMaxExtent ||
        *left < -kMaxExtent || *left > kMaxExtent || *top < -kMaxExtent || *top > kMaxExtent)
        return std::nullopt;
    const QRect kept(*left, *top, *width, *height);
    const auto screen = ScreenOf(kept, screens);
    if (!screen) return std::nullopt;
    return WindowPlace{Fitted(kept, *screen), ReadInt(profile, "Maximized") == 1};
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
