#include "editor/history.h"

#include <algorithm>

namespace placardo {
namespace {

// Unchanged bytes shorter than a run's bookkeeping are kept inside the run.
constexpr std::size_t kJoinGap = 4;

}  // namespace

std::size_t SignHistory::Step::Bytes() const {
    return sizeof(Step) + name.capacity() + runs.capacity() * sizeof(Run) + bytes.capacity();
}

SignHistory::Step SignHistory::Diff(const SignBytes& before, const SignBytes& after) {
    Step step;
    std::size_t i = 0;
    while (i < kSignRecordSize) {
        if (before[i] == after[i]) {
            ++i;
            continue;
        }
        std::size_t last = i;
        for (std::size_t j = i + 1; j < kSignRecordSize && j - last <= kJoinGap; ++j)
            if (before[j] != after[j]) last = j;
        const std::size_t end = last + 1;
        step.runs.push_back({static_cast<uint16_t>(i), static_cast<uint16_t>(end - i)});
        step.bytes.insert(step.bytes.end(), before.begin() + static_cast<std::ptrdiff_t>(i),
                          before.begin() + static_cast<std::ptrdiff_t>(end));
        step.bytes.insert(step.bytes.end(), after.begin() + static_cast<std::ptrdiff_t>(i),
                          after.begin() + static_cast<std::ptrdiff_t>(end));
        i = end;
    }
    step.runs.shrink_to_fit();
    step.bytes.shrink_to_fit();
    return step;
}

void SignHistory::Put(const Step& step, SignBytes& record, bool old) {
    std::size_t at = 0;
    for (const Run& run : step.runs) {
        const auto from =
            step.bytes.begin() + static_cast<std::ptrdiff_t>(old ? at : at + run.length);
        std::copy(from, from + run.length, record.begin() + run.offset);
        at += std::size_t{2} * run.length;
    }
}

void SignHistory::Record(std::string name, const SignSnapshot& before, const SignSnapshot& after,
                         int runKey) {
    SignBytes from = before.record;
    SelectionMask fromSelection = before.selection;
    const bool joins = runKey != 0 && runKey == runKey_ && CanUndo() && !CanRedo() &&
                       steps_.back().after == before.selection;
    if (joins) {
        Put(steps_.back(), from, true);
        fromSelection = steps_.back().before;
        bytes_ -= steps_.back().Bytes();
        steps_.pop_back();
        --next_;
    }
    runKey_ = 0;
    if (from == after.record) return;
    while (CanRedo()) {
        bytes_ -= steps_.back().Bytes();
        steps_.pop_back();
    }
    Step step = Diff(from, after.record);
    step.name = std::move(name);
    step.before = fromSelection;
    step.after = after.selection;
    bytes_ += step.Bytes();
    steps_.push_back(std::move(step));
    next_ = steps_.size();
    while (steps_.size() > kMaxSteps || (bytes_ > kMaxBytes && steps_.size() > 1)) DropOldest();
    runKey_ = runKey;
}

void SignHistory::DropOldest() {
    bytes_ -= steps_.front().Bytes();
    steps_.pop_front();
    --next_;
}

bool SignHistory::Undo(SignSnapshot& now) {
    runKey_ = 0;
    if (!CanUndo()) return false;
    const Step& step = steps_[--next_];
    Put(step, now.record, true);
    now.selection = step.before;
    return true;
}

bool SignHistory::Redo(SignSnapshot& now) {
    runKey_ = 0;
    if (!CanRedo()) return false;
    const Step& step = steps_[next_++];
    Put(step, now.record, false);
    now.selection = step.after;
    return true;
}

void SignHistory::Clear(bool choosing) {
    steps_.clear();
    next_ = 0;
    bytes_ = 0;
    runKey_ = 0;
    choosing_ = choosing;
}

std::string SignHistory::UndoName() const { return CanUndo() ? steps_[next_ - 1].name : ""; }

std::string SignHistory::RedoName() const { return CanRedo() ? steps_[next_].name : ""; }

}  // namespace placardo
