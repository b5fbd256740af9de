#include "print/sheet_plan.h"

#include <algorithm>

namespace placardo {

SheetPlan::SheetPlan(int part, const PrintOptions& options)
    : capacity_(std::max(1, SheetCapacity(part))),
      first_(std::clamp(options.position, 0, capacity_ - 1)),
      copies_(std::clamp(options.copies, 1, kMaxCopies)),
      signs_(options.signs) {}

SheetSlot SheetPlan::At(std::int64_t item) const {
    const std::int64_t place = first_ + item;
    return {place / capacity_, static_cast<int>(place % capacity_), signs_.Nth(item / copies_)};
}

std::int64_t SheetPlan::Items(SignIndex count) const { return signs_.CountIn(count) * copies_; }

std::int64_t SheetPlan::Sheets(SignIndex count) const {
    const std::int64_t items = Items(count);
    return items == 0 ? 0 : (first_ + items - 1) / capacity_ + 1;
}

std::int64_t SheetPlan::FirstItemOf(std::int64_t sheet) const {
    return sheet == 0 ? 0 : sheet * capacity_ - first_;
}

}  // namespace placardo
