#pragma once
// Message boxes answered from a queue, in place of the user's.

#include <deque>
#include <vector>

#include "platform/message_box.h"

namespace placardo {

// Keeps every box shown; answers from the queue, else with the first button.
class ScriptedMessageBoxes final : public MessageBoxes {
public:
    BoxAnswer Show(QWidget* owner, const BoxRequest& request) override;

    std::vector<BoxRequest> shown;
    std::vector<QWidget*> owners;  // each shown box's owner
    std::deque<BoxAnswer> answers;
};

}  // namespace placardo
