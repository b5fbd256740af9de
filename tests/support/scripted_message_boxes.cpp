/*
 * Logs each box's owner and request, then pops the next queued answer; with none left it gives Ok,
 * No if defaultNo, or else Yes.
 */
#include "tests/support/scripted_message_boxes.h"

namespace placardo {

BoxAnswer ScriptedMessageBoxes::Show(QWidget* owner, const BoxRequest& request) {
    owners.push_back(owner);
    shown.push_back(request);
    if (!answers.empty()) {
        const BoxAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    if (request.buttons == BoxButtons::Ok) return BoxAnswer::Ok;
    return request.defaultNo ? BoxAnswer::No : BoxAnswer::Yes;
}

}  // namespace placardo
