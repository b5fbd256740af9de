#pragma once
// The history of the sign on screen: each step keeps only the bytes of the record it changed
// (before and after) and the selection around it, so UnDo and Redo put the record back byte for
// byte. The selection is kept apart from the record: the rules' selected words are not part of
// any step's bytes.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "model/sign.h"

namespace placardo {

// Which elements are selected: bit i a line frame, kSymbolBit + j a symbol frame, kRuleBit + k
// a rule.
using SelectionMask = uint64_t;
inline constexpr int kSymbolBit = kMaxLines;
inline constexpr int kRuleBit = kMaxLines + kMaxSymbols;

// The record with every rule's selected word 0, and the selection apart from it.
struct SignSnapshot {
    SignBytes record;
    SelectionMask selection = 0;
};

class SignHistory {
public:
    // A history keeps its newest steps within both bounds; the byte bound holds well over
    // kMinSteps steps that each change the whole record.
    static constexpr std::size_t kMaxSteps = 1000;
    static constexpr std::size_t kMaxBytes = 2u << 20;
    static constexpr std::size_t kMinSteps = 100;

    // A change from before to after named `name` ("Move"); none when the record did not change.
    // Any steps undone before it are dropped. A step with the same nonzero run key as the last
    // one recorded, made on the selection that one left, joins it (the presses of one arrow key
    // on one element) until EndRun.
    void Record(std::string name, const SignSnapshot& before, const SignSnapshot& after,
                int runKey = 0);
    void EndRun() { runKey_ = 0; }
    // The record and selection of `now` as they were before the last step (Undo) or after the
    // next one (Redo); false when there is none.
    bool Undo(SignSnapshot& now);
    bool Redo(SignSnapshot& now);
    // An empty history; `choosing` while its sign is still being chosen (its part's gallery),
    // whose choices are the sign's start, not steps.
    void Clear(bool choosing = false);
    bool Choosing() const { return choosing_; }

    bool CanUndo() const { return next_ > 0; }
    bool CanRedo() const { return next_ < steps_.size(); }
    // The step UnDo or Redo would take; empty when none.
    std::string UndoName() const;
    std::string RedoName() const;
    std::size_t Steps() const { return steps_.size(); }
    // What the steps hold, their bookkeeping included.
    std::size_t Bytes() const { return bytes_; }

private:
    // A run of changed bytes at `offset`; its old and new bytes lie in the step's buffer.
    struct Run {
        uint16_t offset;
        uint16_t length;
    };
    struct Step {
        std::string name;
        std::vector<Run> runs;
        std::vector<uint8_t> bytes;  // each run's old bytes, then its new ones, run after run
        SelectionMask before = 0;
        SelectionMask after = 0;
        std::size_t Bytes() const;
    };

    static Step Diff(const SignBytes& before, const SignBytes& after);
    static void Put(const Step& step, SignBytes& record, bool old);
    void DropOldest();

    std::deque<Step> steps_;
    std::size_t next_ = 0;  // steps before it are done, the ones from it on undone
    std::size_t bytes_ = 0;
    int runKey_ = 0;
    bool choosing_ = false;
};

}  // namespace placardo
