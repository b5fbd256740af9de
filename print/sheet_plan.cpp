/*
 * Maps a job's prints to records and sheet positions. SheetStarts walks every print with a
 * SheetPlan, taking the record from RecordOf and the slot from Next, and notes the first print of
 * each sheet. PrintsOffThePaper works the positions out from those starts alone, without reading a
 * sign again. Next carries the walk's state, so it is called once per print, in order.
 */
#include "print/sheet_plan.h"

#include <algorithm>

#include "model/parts.h"
#include "model/sign_check.h"

namespace placardo {

SheetPlan::SheetPlan(const PrintOptions& options, SignIndex count)
    : options_(options), passLength_(options.signs.CountIn(std::max<std::int64_t>(count, 0))) {
    options_.copies = std::clamp(options.copies, 1, kMaxCopies);
}

SignIndex SheetPlan::RecordOf(std::int64_t item) const {
    // This check also keeps an empty list from dividing by zero below. With 3 signs and 2 copies,
    // item 4 is list entry 4 / 2 = 2 uncollated and 4 % 3 = 1 collated.
    if (item < 0 || item >= Items()) return -1;
    return options_.signs.Nth(options_.collate ? item % passLength_ : item / options_.copies);
}

SheetSlot SheetPlan::Next(int part) {
    const int capacity = std::max(1, SheetCapacity(part));
    if (sheet_ < 0) {
        ++sheet_;
        position_ = std::clamp(options_.position, 0, capacity - 1);
    } else if (part != part_ || ++position_ >= capacity) {
        ++sheet_;
        position_ = 0;
    }
    part_ = part;
    return {sheet_, position_, part_};
}

void SheetPlan::StartAt(const SheetStart& start, std::int64_t sheet) {
    sheet_ = sheet;
    part_ = start.part;
    // One before the start, because Next steps forward before it places a print on the same part.
    position_ = start.position - 1;
}

std::optional<std::vector<SheetStart>> SheetStarts(const PrintOptions& options, SignIndex count,
                                                   const ReadSignFn& read, std::string& error) {
    std::vector<SheetStart> starts;
    SheetPlan plan(options, count);
    const std::int64_t items = plan.Items();
    SignIndex record = -1;
    int part = 0;
    Sign sign = EmptySign();
    for (std::int64_t item = 0; item < items; ++item) {
        if (const SignIndex r = plan.RecordOf(item); r != record) {
            if (r < 0 || !read(r, sign, error)) {
                // A failed read without a reason ends the walk and keeps the sheets found so far,
                // so error has to be empty on entry.
                if (!error.empty()) return std::nullopt;
                break;
            }
            record = r;
            part = PartOf(sign);
        }
        const SheetSlot slot = plan.Next(part);
        if (slot.sheet == static_cast<std::int64_t>(starts.size()))
            starts.push_back({item, part, slot.position});
    }
    return starts;
}

OffPaper PrintsOffThePaper(const std::vector<SheetStart>& starts, std::int64_t items,
                           const PrintOptions& options) {
    OffPaper off;
    for (std::size_t k = 0; k < starts.size(); ++k) {
        // With starts at items 0 and 5 of 8, the sheets hold 5 and 3 prints, in consecutive
        // positions.
        const std::int64_t end = k + 1 < starts.size() ? starts[k + 1].item : items;
        for (std::int64_t n = 0; n < end - starts[k].item; ++n) {
            std::string reach =
                OffThePaper(starts[k].part, starts[k].position + static_cast<int>(n), options);
            if (!reach.empty() && off.prints++ == 0) off.first = std::move(reach);
        }
    }
    return off;
}

bool SomePositionOffThePaper(const PrintOptions& options) {
    for (int part = 0; part < kNumParts; ++part)
        for (int position = 0; position < SheetCapacity(part); ++position)
            if (!OffThePaper(part, position, options).empty()) return true;
    return false;
}

}  // namespace placardo
