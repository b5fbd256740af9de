#pragma once
// Where each print of a job lands: the signs of its list, each as many times in a row as the
// copies say, from the first position on the first sheet; every later sheet starts at position
// 1. A sign of another part than the print before it starts a new sheet, laid out for its own
// part, so that no insert is printed into another part's place. The print jobs and the preview
// both place signs by it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "print/print_job.h"
#include "print/sheet.h"

namespace placardo {

struct SheetSlot {
    std::int64_t sheet;  // from 0
    int position;        // 0-based insert position
    int part;            // the sheet's part
};

// The first print on a sheet: which it is, the sheet's part, and the position it takes.
struct SheetStart {
    std::int64_t item = 0;
    int part = 0;
    int position = 0;
};

class SheetPlan {
public:
    // The job on a batch of `count` signs.
    SheetPlan(const PrintOptions& options, SignIndex count);

    // The batch's record of the item-th print (from 0); -1 past the job's end. Copies are each
    // sign so many times in a row, or collated, the whole list so many times over.
    SignIndex RecordOf(std::int64_t item) const;
    // The prints of the job.
    std::int64_t Items() const { return passLength_ * options_.copies; }

    // The slot of the next print, whose sign is on `part`; prints are placed one after the other,
    // from the first or from the sheet the walk was started at.
    SheetSlot Next(int part);
    // The next print is the first of that sheet, numbered `sheet`.
    void StartAt(const SheetStart& start, std::int64_t sheet);

private:
    PrintOptions options_;
    std::int64_t passLength_;  // the signs of the list in the batch
    std::int64_t sheet_ = -1;  // of the print before the next
    int part_ = -1;
    int position_ = 0;  // the print before it took
};

// Every sheet of the job on a batch of `count` signs, found by reading each sign's part; nullopt
// with the reader's reason when a record cannot be read.
std::optional<std::vector<SheetStart>> SheetStarts(const PrintOptions& options, SignIndex count,
                                                   const ReadSignFn& read, std::string& error);

struct OffPaper {
    std::int64_t prints = 0;  // of the job whose insert runs past the paper's edge
    std::string first;        // what the first of them reaches, as OffThePaper says
};

// The prints of a job of `items` prints, laid out in those sheets, that run off the paper.
OffPaper PrintsOffThePaper(const std::vector<SheetStart>& starts, std::int64_t items,
                           const PrintOptions& options);

// Whether the paper leaves any insert position of any part partly off it: when not, no job needs
// the check.
bool SomePositionOffThePaper(const PrintOptions& options);

}  // namespace placardo
