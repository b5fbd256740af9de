#pragma once
// The settings file "Placardo.ini": the printer's unprintable margins, which every print job
// subtracts, and the unit of the user interface. This file owns its format.

#include <QString>
#include <optional>
#include <string>

#include "platform/profile.h"

namespace placardo {

struct Margins {
    float xGap = 0.0f;  // WidthBase, inches
    float yGap = 0.0f;  // HeightBase, inches
};

// A margin is less than this either way, as a Page Alignment correction is: beyond it every
// sign would land off the sheet.
inline constexpr float kMaxMargin = 4.0f;
bool IsMargin(float inches);

// What a printer or page that tells no resolution is taken for.
inline constexpr int kFallbackDpi = 300;

// What the printer reports in letter portrait: resolution and printable area in device units.
struct PrintableArea {
    int dpiX = 0;
    int dpiY = 0;
    int horzRes = 0;
    int vertRes = 0;
};

// Half the difference between letter paper and the printable area; 0 dpi counts as 300.
Margins MeasuredMargins(const PrintableArea& area);

// "%8.6f", whatever the locale's decimal point.
std::string FormatMargin(double inches);

// The text of a newly created file: six lines, the last without a line break.
std::string NewSettingsText(const Margins& margins);

// Each margin from at most 8 characters of its key, read as a decimal number; a missing file
// or key, or a text that is no finite number, gives 0, and so does a margin of kMaxMargin or
// more, with a warning.
Margins ReadMargins(const Profile& settings);
Margins ReadMargins(const QString& file);

// Replaces both margins, keeping the rest of the file; false with the reason when it cannot.
bool WriteMargins(const QString& file, const Margins& margins, std::string& error);

// Once the file holds the margins; a file with only its [View] section, as the unit switch
// writes one, is not set up yet.
bool IsPageSetUp(const Profile& settings);

// The start-up step: when the file is not set up, measures the printer (nullopt: there is none,
// so the next start measures again) and writes the margins: the whole text of a new file, or
// just the margins into a file that holds other settings. False when it cannot be written.
bool InitPageSetUp(const QString& file, const std::optional<PrintableArea>& printer,
                   std::string& error);

}  // namespace placardo
