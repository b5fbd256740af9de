/*
 * Swaps the decimal separator in a number's text on its way to and from a field, and leaves the
 * reading to FToD.
 */
#include "model/locale_number.h"

#include <QLocale>

#include "model/measure.h"

namespace placardo {
namespace {

std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    // An empty from would match without moving on; the "." that DecimalSeparator falls back to
    // rules that out.
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at, from.size()) == from) {
            out += to;
            at += from.size();
        } else {
            out += text[at++];
        }
    }
    return out;
}

// In UTF-8: a few locales' separators are not ASCII.
std::string DecimalSeparator() {
    const std::string separator = QLocale().decimalPoint().toStdString();
    return separator.empty() ? "." : separator;
}

}  // namespace

std::string LocaleNumberText(std::string_view text) {
    return Replaced(text, ".", DecimalSeparator());
}

int ReadLocaleMeasure(std::string_view text, float* value) {
    // In German "2,5" becomes "2.5", while a typed "2.5" passes unchanged.
    return FToD(Replaced(text, DecimalSeparator(), ".").c_str(), value);
}

}  // namespace placardo
