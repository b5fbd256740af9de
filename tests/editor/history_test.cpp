// The sign's history alone: steps that keep only what changed, the bounds that drop the oldest
// steps, runs of arrow keys joined into one step, and Redo ended by a new step.

#include "editor/history.h"

#include <gtest/gtest.h>

namespace placardo::test {
namespace {

// A record whose byte `at` holds `value`, the others 0.
SignSnapshot With(std::size_t at, uint8_t value, SelectionMask selection = 0) {
    SignSnapshot s;
    s.record.fill(0);
    s.record[at] = value;
    s.selection = selection;
    return s;
}

TEST(SignHistoryTest, AStepHoldsOnlyTheBytesItChangedAndPutsBothSidesBack) {
    SignHistory history;
    SignSnapshot before = With(100, 1, 0b01);
    SignSnapshot after = before;
    after.record[102] = 7;  // two runs joined across one unchanged byte
    // Far from bytes 100 and 102 on purpose: a step that kept one span from the first change to
    // the last would hold some 5900 bytes and break the bound of 256 below.
    after.record[6000] = 9;
    after.selection = 0b10;
    history.Record("Move", before, after);
    history.Record("Move", after, after);  // no change, no step
    ASSERT_EQ(history.Steps(), 1u);
    EXPECT_LT(history.Bytes(), 256u) << "not a copy of the 6600-byte record";
    EXPECT_EQ(history.UndoName(), "Move");
    EXPECT_EQ(history.RedoName(), "");

    // Undo and Redo rewrite the snapshot they are given, record and selection both, and return
    // false when no step is left in their direction.
    SignSnapshot now = after;
    ASSERT_TRUE(history.Undo(now));
    EXPECT_EQ(now.record, before.record);
    EXPECT_EQ(now.selection, before.selection);
    EXPECT_FALSE(history.Undo(now));
    EXPECT_EQ(history.RedoName(), "Move");
    ASSERT_TRUE(history.Redo(now));
    EXPECT_EQ(now.record, after.record);
    EXPECT_EQ(now.selection, after.selection);
    EXPECT_FALSE(history.Redo(now));
}

TEST(SignHistoryTest, AFullHistoryDropsItsOldestSteps) {
    struct Case {
        const char* what;
        bool wholeRecord;  // each step changes every byte, or one
        // Each count must be more than the history can hold, or nothing is dropped and the check
        // against c.steps fails.
        int steps;
    } cases[] = {
        {"small steps: the step bound", false, static_cast<int>(SignHistory::kMaxSteps) + 500},
        {"whole-record steps: the byte bound", true, 400},
    };
    for (const Case& c : cases) {
        SignHistory history;
        // states[i] is the sign after i steps and states[0] the start, so a state reached by
        // undoing can be looked up by its index.
        std::vector<SignSnapshot> states = {With(0, 0)};
        for (int i = 1; i <= c.steps; ++i) {
            SignSnapshot next = states.back();
            // Every step has to change something, since a Record without a change adds none. The
            // fill value wraps at 256 (step 255 fills with 255, step 256 with 0) but still differs
            // from the one before, and XOR with a nonzero value always alters its byte.
            if (c.wholeRecord)
                next.record.fill(static_cast<uint8_t>(i));
            else
                next.record[static_cast<std::size_t>(i) % kSignRecordSize] ^= 0x5A;
            history.Record("Format", states.back(), next);
            states.push_back(next);
        }
        EXPECT_GE(history.Steps(), SignHistory::kMinSteps) << c.what;
        EXPECT_LE(history.Steps(), SignHistory::kMaxSteps) << c.what;
        EXPECT_LE(history.Bytes(), SignHistory::kMaxBytes) << c.what;
        EXPECT_LT(history.Steps(), static_cast<std::size_t>(c.steps)) << c.what;
        SignSnapshot now = states.back();
        std::size_t undone = 0;
        while (history.Undo(now)) ++undone;
        EXPECT_EQ(undone, history.Steps()) << c.what;
        // states has one entry more than there were steps, hence the minus 1. If 150 of 400 steps
        // could be undone, the walk must end at states[250].
        EXPECT_EQ(now.record, states[states.size() - 1 - undone].record)
            << c.what << ": the newest steps are the ones kept";
    }
}

TEST(SignHistoryTest, PressesOfOneKeyOnOneSelectionMakeOneStep) {
    constexpr int kRight = 0x01000014;
    constexpr int kLeft = 0x01000012;
    SignHistory history;
    SignSnapshot s = With(10, 0, 0b1);
    const SignSnapshot start = s;
    // Records the change from s to a copy with byte 10 set, with the key to mark the run, then
    // makes the copy the current sign so that the next press starts where this one ended.
    auto press = [&](int key, uint8_t value) {
        SignSnapshot next = s;
        next.record[10] = value;
        history.Record("Move", s, next, key);
        s = next;
    };
    press(kRight, 1);
    press(kRight, 2);
    press(kRight, 3);
    EXPECT_EQ(history.Steps(), 1u) << "one run";
    press(kLeft, 2);
    EXPECT_EQ(history.Steps(), 2u) << "another key";
    history.EndRun();  // a click between presses
    press(kLeft, 1);
    EXPECT_EQ(history.Steps(), 3u);
    // Set on s directly, so it makes no step itself; both sides of the next step carry the new
    // selection.
    s.selection = 0b10;  // the same key on another element
    press(kLeft, 0);
    EXPECT_EQ(history.Steps(), 4u);

    SignSnapshot now = s;
    // The four steps took byte 10 from 0 to 3, then to 2, 1 and 0. Undoing them passes through 1,
    // 2 and 3 and goes from 3 straight back to 0.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(history.Undo(now));
    EXPECT_EQ(now.record, start.record) << "the run of three undone at once";

    // A run that comes back to where it began leaves no step.
    history.Clear();
    // Clear empties the history only. The sign is the test's own, and its selection was changed
    // above, so it is put back here.
    s = start;
    press(kRight, 1);
    SignSnapshot next = s;
    next.record[10] = 0;
    history.Record("Move", s, next, kRight);
    EXPECT_EQ(history.Steps(), 0u);
}

TEST(SignHistoryTest, ANewStepDropsTheStepsUndone) {
    SignHistory history;
    const SignSnapshot a = With(5, 1), b = With(5, 2), c = With(5, 3);
    history.Record("Cut", a, b);
    history.Record("Paste", b, c);
    SignSnapshot now = c;
    ASSERT_TRUE(history.Undo(now));
    EXPECT_EQ(history.RedoName(), "Paste");
    // now holds b again, so this step starts from b and takes the place of Paste. Cut and Color
    // remain, which makes two steps.
    history.Record("Color", now, With(5, 4));
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.UndoName(), "Color");
    EXPECT_EQ(history.Steps(), 2u);
}

}  // namespace
}  // namespace placardo::test
