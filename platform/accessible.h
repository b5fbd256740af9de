#pragma once
// Controls that paint themselves, as a screen reader sees them: Qt cannot tell a button or a
// picture from a bare widget, so the owner gives the role here (an interface Qt made before is
// replaced) and then the name with the widget's own accessibleName. A control may also offer a
// Press action, and show what it paints as parts: children after its widgets, each with a role, a
// name, a description and a place, one of them the focused one.

#include <QAccessible>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace placardo {

struct AccessiblePart {
    QAccessible::Role role;
    QString name;
    QString description;
    QRect rect;  // in the widget's coordinates
};

struct AccessibleSpec {
    QAccessible::Role role = QAccessible::Client;
    std::function<void()> press;  // a Press action when set
    std::function<std::vector<AccessiblePart>()> parts;
    std::function<int()> focusedPart;  // the index of the focused part, -1 for none
};

void SetAccessibleRole(QWidget& widget, QAccessible::Role role);
void SetAccessible(QWidget& widget, AccessibleSpec spec);
// Tells a listening screen reader that the parts may have changed: the focused part, when it is
// another than last time, is announced as the focus.
void NotifyAccessibleParts(QWidget& widget);

}  // namespace placardo
