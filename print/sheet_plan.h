#pragma once
// Where each print of a job lands: the signs of its list, each as many times in a row as the
// copies say, from the first position on the first sheet; every later sheet starts at position
// 1. The print jobs and the preview both place signs by it.

#include <cstdint>

#include "print/sheet.h"

namespace placardo {

struct SheetSlot {
    std::int64_t sheet;  // from 0
    int position;        // 0-based insert position
    // The batch's record, from 0: past the batch's end for an item past the job's when the sign
    // list runs on there ("7-"), -1 for one past the list's own end.
    SignIndex record;
};

class SheetPlan {
public:
    SheetPlan(int part, const PrintOptions& options);

    // The item-th print of the job, from 0.
    SheetSlot At(std::int64_t item) const;
    // The prints and sheets of a batch of `count` signs.
    std::int64_t Items(SignIndex count) const;
    std::int64_t Sheets(SignIndex count) const;
    // The first item of a sheet; items on from there fill it up to its last position.
    std::int64_t FirstItemOf(std::int64_t sheet) const;
    int capacity() const { return capacity_; }
    int first() const { return first_; }

private:
    int capacity_;
    int first_;
    int copies_;
    SignList signs_;
};

}  // namespace placardo
