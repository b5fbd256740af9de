/*
 * Parses a typed list of sign numbers and answers which records it selects. Parse turns the
 * numbers, counted from 1, into inclusive ranges counted from 0, sorted and merged; the other
 * methods depend on that order and on no record lying in two ranges. A list without ranges stands
 * for the whole batch.
 */
#include "print/sign_list.h"

#include <algorithm>
#include <charconv>

#include "platform/quoted.h"

namespace placardo {
namespace {

// Sign numbers stop well short of what the item arithmetic could overflow at.
constexpr SignIndex kMaxSignNumber = 1'000'000'000;

std::optional<SignIndex> SignNumber(std::string_view text) {
    SignIndex value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Parsing stops at the first character that is no digit, so ptr has to reach the end: 12x is
    // refused, as are 0 and an empty item between two commas.
    if (text.empty() || ec != std::errc() || ptr != end || value < 1 || value > kMaxSignNumber)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<SignList> SignList::Parse(std::string_view text, std::string& error) {
    SignList list;
    const std::string_view whole = text;
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        const std::size_t dash = item.find('-');
        const auto first = SignNumber(item.substr(0, dash));
        std::optional<SignIndex> last = first;
        if (dash != std::string_view::npos)
            last =
                dash + 1 == item.size() ? std::optional(kOpen) : SignNumber(item.substr(dash + 1));
        if (!first || !last) {
            error = "a list of sign numbers from 1 is needed, as 3, 1-4,9 or 7-, not " +
                    Quoted(std::string(whole));
            return std::nullopt;
        }
        if (*last < *first) {
            error = "the range " + Quoted(std::string(item)) + " runs backwards";
            return std::nullopt;
        }
        list.ranges_.push_back({*first - 1, *last == kOpen ? kOpen : *last - 1});
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    // Signs therefore come out in batch order, not as typed: 9,1 gives 1 and then 9.
    std::sort(list.ranges_.begin(), list.ranges_.end(),
              [](const Range& a, const Range& b) { return a.first < b.first; });
    std::vector<Range> merged;
    for (const Range& r : list.ranges_) {
        // Overlapping and adjoining ranges join, so a sign named twice counts once: 1-4,3-6,7
        // arrives as 0-3, 2-5 and 6-6 and leaves as 0-6. After an open range neither branch runs,
        // since it already covers whatever starts later.
        if (!merged.empty() && merged.back().last != kOpen && r.first <= merged.back().last + 1)
            merged.back().last = std::max(merged.back().last, r.last);
        else if (merged.empty() || merged.back().last != kOpen)
            merged.push_back(r);
    }
    list.ranges_ = std::move(merged);
    return list;
}

std::string SignList::CheckAgainst(SignIndex count) const {
    if (ranges_.empty()) return "";
    const Range& end = ranges_.back();
    // The last range reaches furthest, so it alone is checked. An open one needs only its first
    // sign: 7- on 5 signs gives 6, reported as sign 7.
    const SignIndex past = end.last == kOpen ? end.first : end.last;
    if (past < count) return "";
    return "there is no sign " + std::to_string(past + 1) + ": the batch holds " +
           std::to_string(count) + (count == 1 ? " sign" : " signs");
}

SignIndex SignList::CountIn(SignIndex count) const {
    if (ranges_.empty()) return count;
    SignIndex n = 0;
    // Cutting at count - 1 also closes an open range: 2-8 on 5 records counts 4 - 2 + 1 = 3.
    for (const Range& r : ranges_)
        if (r.first < count) n += std::min(r.last, count - 1) - r.first + 1;
    return n;
}

SignIndex SignList::Nth(SignIndex n) const {
    if (ranges_.empty()) return n;
    for (const Range& r : ranges_) {
        if (r.last == kOpen || n <= r.last - r.first) return r.first + n;
        // Makes n relative to the next range: with 0-3 and 8-8, n = 4 becomes 0 and gives record
        // 8.
        n -= r.last - r.first + 1;
    }
    return -1;
}

}  // namespace placardo
