/*
 * Works out the printer's unprintable margins, stores them as text in the settings file and reads
 * them back. At start-up InitPageSetUp checks for both keys, and if one is missing it measures,
 * formats and writes the pair. Reading goes the other way through ReadMargin, which parses a
 * length-limited text and turns an unusable value into 0 with a warning. Numbers are converted
 * without the locale in both directions, so a file reads the same under any language setting.
 */
#include "print/settings_file.h"

#include <QFile>
#include <QFileInfo>
#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/atomic_file.h"
#include "platform/quoted.h"
#include "platform/warnings.h"

namespace placardo {
namespace {

constexpr const char* kSection = "PageSetUp";
constexpr const char* kWidthKey = "WidthBase";
constexpr const char* kHeightKey = "HeightBase";
// Stands in for a missing key and is parsed like a stored value, so absence gives 0 without a
// warning.
constexpr const char* kMarginDefault = "0.000000";
// A buffer of 9 characters: 8 of the value and the terminator.
constexpr std::size_t kMarginBuffer = 9;
constexpr double kLetterWidth = 8.5;
constexpr double kLetterHeight = 11.0;

// What atof reads from the start of the text, without regard to the locale: 0 when no number
// starts there; a number too large for a double is infinite, as atof makes it, and one too
// small is 0.
double LeadingNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    // std::from_chars accepts a leading minus but no plus, so the plus is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc()) return value;
    if (result.ec != std::errc::result_out_of_range) return 0.0;
    // Out of range covers both too large and too small, and value is left untouched. The
    // exponent's sign tells them apart: "1e-999" becomes 0, "1e999" infinity.
    const std::string_view number(text.data(), static_cast<std::size_t>(result.ptr - text.data()));
    const auto exponent = number.find_first_of("eE");
    if (exponent != std::string_view::npos && exponent + 1 < number.size() &&
        number[exponent + 1] == '-')
        return 0.0;
    return number.starts_with('-') ? -HUGE_VAL : HUGE_VAL;
}

float ReadMargin(const Profile& settings, const char* key) {
    // The buffer limits the text to 8 characters, sign included: "-0.123456" is read as -0.12345.
    const std::string text = settings.Get(kSection, key, kMarginDefault, kMarginBuffer);
    const double margin = LeadingNumber(text);
    // Compared as read: a value beyond a float's range is no margin either.
    if (std::fabs(margin) < kMaxMargin) return static_cast<float>(margin);
    ReportWarning(Quoted(settings.path()) + ": " + key + "=" + text +
                  " is not a margin (less than " + std::to_string(static_cast<int>(kMaxMargin)) +
                  " inches either way); it is read as 0");
    return 0.0f;
}

}  // namespace

// Exactly 4 inches is refused, and so is NaN, since its comparison is false.
bool IsMargin(float inches) { return std::fabs(inches) < kMaxMargin; }

Margins MeasuredMargins(const PrintableArea& area) {
    double dpiX = area.dpiX;
    double dpiY = area.dpiY;
    // A missing horizontal resolution replaces both values, even a vertical one that was reported;
    // a missing vertical one replaces just itself.
    if (area.dpiX == 0) dpiX = dpiY = kFallbackDpi;
    if (dpiY == 0) dpiY = kFallbackDpi;
    // 2400 dots at 300 dpi are 8 in, leaving (8.5 - 8) / 2 = 0.25 in at each side.
    return {static_cast<float>((kLetterWidth - area.horzRes / dpiX) / 2.0),
            static_cast<float>((kLetterHeight - area.vertRes / dpiY) / 2.0)};
}

std::string FormatMargin(double inches) {
    char digits[64];
    const auto result =
        std::to_chars(digits, digits + sizeof digits, inches, std::chars_format::fixed, 6);
    // A number too long for the buffer makes to_chars fail, and the text becomes eight spaces,
    // which read back as 0.
    std::string text(digits, result.ec == std::errc() ? result.ptr : digits);
    // Six decimals already make at least 8 characters, as in "0.250000", so padding affects just
    // "inf", "nan" or that failed conversion.
    if (text.size() < 8) text.insert(0, 8 - text.size(), ' ');
    return text;
}

// Section and key names are spelt out here too and must match the constants above, or IsPageSetUp
// would not find them in the new file.
std::string NewSettingsText(const Margins& margins) {
    return "[PageSetUp]\nWidthBase=" + FormatMargin(margins.xGap) +
           "\nHeightBase=" + FormatMargin(margins.yGap) + "\n\n[View]\nIsInch=1";
}

Margins ReadMargins(const Profile& settings) {
    return {ReadMargin(settings, kWidthKey), ReadMargin(settings, kHeightKey)};
}

Margins ReadMargins(const QString& file) { return ReadMargins(Profile::Read(file)); }

bool WriteMargins(const QString& file, const Margins& margins, std::string& error) {
    // The height is tried only once the width has succeeded, so error describes the first failure.
    return WriteProfileString(file, kSection, kWidthKey, FormatMargin(margins.xGap), error) &&
           WriteProfileString(file, kSection, kHeightKey, FormatMargin(margins.yGap), error);
}

bool IsPageSetUp(const Profile& settings) {
    // A key that is present reads as itself, never as this fallback.
    constexpr const char* kAbsent = "\n";
    // Both keys are required: a file with one of them counts as not set up, and InitPageSetUp then
    // writes both.
    return settings.Get(kSection, kWidthKey, kAbsent, kMarginBuffer) != kAbsent &&
           settings.Get(kSection, kHeightKey, kAbsent, kMarginBuffer) != kAbsent;
}

bool InitPageSetUp(const QString& file, const std::optional<PrintableArea>& printer,
                   std::string& error) {
    // Having no printer counts as success and leaves the file untouched.
    if (!printer || IsPageSetUp(Profile::Read(file))) return true;
    const Margins margins = MeasuredMargins(*printer);
    // Writing the new text over an existing file would lose its other settings.
    if (QFileInfo::exists(file)) return WriteMargins(file, margins, error);
    const std::string text = NewSettingsText(margins);
    return WriteFileAtomically(QFile::encodeName(file).toStdString(), text, error);
}

}  // namespace placardo
