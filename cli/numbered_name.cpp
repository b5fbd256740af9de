/*
 * Splits an output name around its one number when it is parsed, so that naming a file later is
 * only a matter of joining pieces. Parse collects text into before_ until it meets the %d and into
 * after_ from then on; For pads the number and puts it between the two.
 */
#include "cli/numbered_name.h"

#include "platform/quoted.h"

namespace placardo::cli {

std::optional<NumberedName> NumberedName::Parse(const std::string& name, std::string& error) {
    NumberedName result;
    for (std::size_t i = 0; i < name.size(); ++i) {
        std::string& into = result.numbered_ ? result.after_ : result.before_;
        if (name[i] != '%') {
            into += name[i];
            continue;
        }
        std::size_t k = i + 1;
        if (k < name.size() && name[k] == '%') {
            into += '%';
            i = k;
            continue;
        }
        const bool zeros = k < name.size() && name[k] == '0';
        if (zeros) ++k;
        int width = 0;
        // One digit of width: ten digits already number more signs than a batch can hold.
        if (k < name.size() && name[k] >= '1' && name[k] <= '9') width = name[k++] - '0';
        // The zero flag needs a width, so %0d is refused, as is a lone % at the end of the name.
        if (k >= name.size() || name[k] != 'd' || (zeros && width == 0)) {
            error = "a % in the name " + Quoted(name) +
                    " is a number as %d, %3d or %03d, or %% for a percent sign";
            return std::nullopt;
        }
        if (result.numbered_) {
            error = "the name " + Quoted(name) + " holds more than one %d";
            return std::nullopt;
        }
        result.numbered_ = true;
        result.width_ = width;
        result.zeros_ = zeros;
        i = k;
    }
    return result;
}

std::string NumberedName::For(long number) const {
    if (!numbered_) return before_;
    std::string digits = std::to_string(number);
    // Without a width nothing is padded, and a number longer than its width is kept whole: under
    // %03d, 7 becomes 007 and 1234 stays 1234.
    if (static_cast<int>(digits.size()) < width_)
        digits.insert(0, static_cast<std::size_t>(width_) - digits.size(), zeros_ ? '0' : ' ');
    return before_ + digits + after_;
}

}  // namespace placardo::cli
