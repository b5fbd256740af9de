#pragma once
// How the editor's code makes a step of the sign's history: an EditStep around the code that
// changes the sign (one line), or a snapshot kept while a drag lasts and recorded at its end.

#include "editor/history.h"

namespace placardo {

struct EditorContext;

// The sign on screen: its record and which elements are selected.
SignSnapshot SnapshotOf(const EditorContext& ctx);
// The change since `before`, if any, as a step named `name` ("Move"); see SignHistory::Record
// for runKey. While a new sign is being chosen, nothing is recorded until it is shown. The Edit
// menu then names the step.
void RecordStep(EditorContext& ctx, const SignSnapshot& before, const char* name, int runKey = 0);
// The sign on screen was replaced by another (a batch's next sign, a closed sign): its history
// starts empty.
void BeginNewHistory(EditorContext& ctx);

// Records what happens to the sign during its lifetime as one step.
class EditStep {
public:
    EditStep(EditorContext& ctx, const char* name, int runKey = 0);
    ~EditStep();
    EditStep(const EditStep&) = delete;
    EditStep& operator=(const EditStep&) = delete;

private:
    EditorContext& ctx_;
    const char* name_;
    int runKey_;
    SignSnapshot before_;
};

}  // namespace placardo
