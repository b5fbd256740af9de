#pragma once
// Message boxes behind one interface: the Qt one for the user; the tests put a scripted one in its
// place.

#include <string>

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

}  // namespace placardo
