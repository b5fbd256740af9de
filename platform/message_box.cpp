/*
 * Shows a BoxRequest as a modal QMessageBox: two helpers map its icon and buttons to Qt's values,
 * and Show maps the button pressed back to a BoxAnswer.
 */
#include "platform/message_box.h"

#include <QMessageBox>

namespace placardo {
namespace {

QMessageBox::Icon QtIcon(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Stop:
            return QMessageBox::Critical;
        case BoxIcon::Exclamation:
            return QMessageBox::Warning;
        case BoxIcon::Question:
            return QMessageBox::Question;
        case BoxIcon::Information:
            return QMessageBox::Information;
        case BoxIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons QtButtons(BoxButtons buttons) {
    switch (buttons) {
        case BoxButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case BoxButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case BoxButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

}  // namespace

BoxAnswer QtMessageBoxes::Show(QWidget* owner, const BoxRequest& request) {
    // exec below runs a nested event loop, so other events of the program may be handled before
    // Show returns.
    QMessageBox box(QtIcon(request.icon), QString::fromStdString(request.caption),
                    QString::fromStdString(request.text), QtButtons(request.buttons), owner);
    box.setTextFormat(Qt::PlainText);  // texts may quote file names, never markup
    // Otherwise Qt picks the default button itself, and Enter could answer Yes.
    if (request.defaultNo) box.setDefaultButton(QMessageBox::No);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return BoxAnswer::Yes;
        case QMessageBox::No:
            return BoxAnswer::No;
        case QMessageBox::Cancel:
            return BoxAnswer::Cancel;
        // Ok arrives here too and is recognised below by the buttons requested. For a YesNo box, a
        // result that is neither Yes nor No becomes Cancel.
        default:
            break;
    }
    // Closing a box without Cancel gives its only button.
    return request.buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::Cancel;
}

}  // namespace placardo
