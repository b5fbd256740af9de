#pragma once
// Message boxes behind one interface: the Qt one for the user, a scripted one for tests.

#include <deque>
#include <string>
#include <vector>

class QWidget;

namespace placardo {

enum class BoxIcon { None, Stop, Exclamation, Question, Information };
enum class BoxButtons { Ok, YesNo, YesNoCancel };
enum class BoxAnswer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

struct BoxRequest {
    std::string text;
    std::string caption;
    BoxIcon icon = BoxIcon::None;
    BoxButtons buttons = BoxButtons::Ok;
    bool defaultNo = false;  // Enter answers No: the question guards against a loss
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Modal; owner may be null.
    virtual BoxAnswer Show(QWidget* owner, const BoxRequest& request) = 0;
};

class QtMessageBoxes final : public MessageBoxes {
public:
    BoxAnswer Show(QWidget* owner, const BoxRequest& request) override;
};

// Keeps every box shown; answers from the queue, else with the default button.
class ScriptedMessageBoxes final : public MessageBoxes {
public:
    BoxAnswer Show(QWidget* owner, const BoxRequest& request) override;

    std::vector<BoxRequest> shown;
    std::vector<QWidget*> owners;  // each shown box's owner
    std::deque<BoxAnswer> answers;
};

}  // namespace placardo
