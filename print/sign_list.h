#pragma once
// Which signs of a batch a job prints: all of them, or a list of sign numbers from 1 such as
// "3", "1-4,9" or "7-" (from 7 to the end). The signs print in batch order, each once, whatever
// order the list names them in.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/sign.h"

namespace placardo {

class SignList {
public:
    SignList() = default;  // every sign

    // nullopt with the reason when the text is no such list.
    static std::optional<SignList> Parse(std::string_view text, std::string& error);

    bool all() const { return ranges_.empty(); }
    // "" when every sign it names lies in a batch of `count` signs, else why not.
    std::string CheckAgainst(SignIndex count) const;
    // How many signs of a batch of `count` it takes.
    SignIndex CountIn(SignIndex count) const;
    // The 0-based record of the n-th sign it takes (n from 0): past a batch's end when the list
    // runs on there, -1 past the list's own end.
    SignIndex Nth(SignIndex n) const;

private:
    struct Range {
        SignIndex first;  // 0-based, inclusive
        SignIndex last;   // kOpen for "N-"
    };
    static constexpr SignIndex kOpen = INT64_MAX;
    std::vector<Range> ranges_;  // sorted, neither overlapping nor touching
};

}  // namespace placardo
