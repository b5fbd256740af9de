#pragma once
// Controls that paint themselves, as a screen reader sees them: Qt cannot tell a button or a
// picture from a bare widget, so the owner gives the role here (before anything has asked for
// the widget's accessible interface: Qt keeps the first one) and the name with the widget's own
// accessibleName.

#include <QAccessible>

class QWidget;

namespace placardo {

void SetAccessibleRole(QWidget& widget, QAccessible::Role role);

}  // namespace placardo
