/*
 * Gives self-painted widgets a screen reader role by storing it as a dynamic property, which a
 * factory installed on first use reads back when Qt asks for an interface.
 */
#include "platform/accessible.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace placardo {
namespace {

constexpr const char* kRoleProperty = "placardoAccessibleRole";

QAccessibleInterface* OwnerDrawnInterface(const QString& className, QObject* object) {
    (void)className;
    auto* widget = qobject_cast<QWidget*>(object);
    const QVariant role = widget ? widget->property(kRoleProperty) : QVariant();
    // Null lets Qt try its other factories, so a widget without the property keeps its usual
    // interface.
    if (!role.isValid()) return nullptr;
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void SetAccessibleRole(QWidget& widget, QAccessible::Role role) {
    static const bool installed = [] {
        QAccessible::installFactory(OwnerDrawnInterface);
        return true;
    }();
    (void)installed;
    widget.setProperty(kRoleProperty, static_cast<int>(role));
}

}  // namespace placardo
