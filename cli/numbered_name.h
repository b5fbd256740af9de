#pragma once
// An output name that numbers a series of files, as printf would: one %d, %5d or %05d in it,
// and %% for a percent sign.

#include <optional>
#include <string>

namespace placardo::cli {

class NumberedName {
public:
    // nullopt with a message for a % that is neither of those, or a second number.
    static std::optional<NumberedName> Parse(const std::string& name, std::string& error);

    bool numbered() const { return numbered_; }
    // The name with the number in it; a name without one, with only its %% made single.
    std::string For(long number) const;

private:
    std::string before_;
    std::string after_;
    bool numbered_ = false;
    int width_ = 0;
    bool zeros_ = false;
};

}  // namespace placardo::cli
