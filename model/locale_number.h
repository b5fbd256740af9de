#pragma once
// Numbers in the dialogs' fields as the desktop's locale writes them (QLocale(): "2,5" in
// German): shown with its decimal separator, read with it or with the point. Files, records and
// placardo-batch keep the point, so the locale enters only at a field's edge.

#include <string>
#include <string_view>

namespace placardo {

// A number written with the point ("0.500", "   25.4") as the locale writes it.
std::string LocaleNumberText(std::string_view text);
// A typed measurement as FToD reads it ("0.5", "3/4", "1 1/2"), the locale's decimal separator
// ("0,5") taken for the point too: 1 and the value, or 0 with *value left alone.
int ReadLocaleMeasure(std::string_view text, float* value);

}  // namespace placardo
