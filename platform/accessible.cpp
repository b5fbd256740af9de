#include "platform/accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <optional>

namespace placardo {
namespace {

constexpr const char* kSpecName = "placardoAccessible";

// The spec rides on the widget as a child object, so it goes with it.
class SpecHolder final : public QObject {
public:
    SpecHolder(QWidget& widget, AccessibleSpec spec) : QObject(&widget), spec_(std::move(spec)) {
        setObjectName(QString::fromLatin1(kSpecName));
    }
    const AccessibleSpec& spec() const { return spec_; }
    int lastFocused = -2;

private:
    AccessibleSpec spec_;
};

SpecHolder* HolderOf(const QObject* object) {
    return object ? static_cast<SpecHolder*>(object->findChild<QObject*>(
                        QString::fromLatin1(kSpecName), Qt::FindDirectChildrenOnly))
                  : nullptr;
}

class PartInterface;

// The widget with its role, its Press action and its parts after its own children.
class OwnerDrawnInterface final : public QAccessibleWidget {
public:
    OwnerDrawnInterface(QWidget* widget, const AccessibleSpec& spec)
        : QAccessibleWidget(widget, spec.role), spec_(spec) {}
    ~OwnerDrawnInterface() override;

    std::vector<AccessiblePart> Parts() const {
        return spec_.parts ? spec_.parts() : std::vector<AccessiblePart>();
    }
    int FocusedPart() const { return spec_.focusedPart ? spec_.focusedPart() : -1; }
    QAccessibleInterface* Part(int index) const;
    QWidget* Widget() const { return widget(); }

    int childCount() const override {
        return QAccessibleWidget::childCount() + static_cast<int>(Parts().size());
    }
    QAccessibleInterface* child(int index) const override {
        const int own = QAccessibleWidget::childCount();
        return index < own ? QAccessibleWidget::child(index) : Part(index - own);
    }
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override {
        const int focused = FocusedPart();
        return focused >= 0 && widget()->hasFocus() ? Part(focused)
                                                    : QAccessibleWidget::focusChild();
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (spec_.press && widget()->isEnabled()) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && spec_.press)
            spec_.press();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    const AccessibleSpec& spec_;
    mutable std::vector<QAccessible::Id> parts_;
};

// One part: what it says is asked of the owner each time, so it never goes stale.
class PartInterface final : public QAccessibleInterface {
public:
    PartInterface(const OwnerDrawnInterface& owner, int index) : owner_(owner), index_(index) {}

    bool isValid() const override { return owner_.isValid() && Current().has_value(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_.window(); }
    QAccessibleInterface* parent() const override {
        return const_cast<OwnerDrawnInterface*>(&owner_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        const auto part = Current();
        if (!part) return QString();
        if (t == QAccessible::Name) return part->name;
        if (t == QAccessible::Description) return part->description;
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const auto part = Current();
        const QWidget* widget = owner_.Widget();
        return part && widget ? part->rect.translated(widget->mapToGlobal(QPoint(0, 0))) : QRect();
    }
    QAccessible::Role role() const override {
        const auto part = Current();
        return part ? part->role : QAccessible::NoRole;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        const bool focused = owner_.FocusedPart() == index_;
        state.selected = focused;
        state.focused = focused && owner_.Widget()->hasFocus();
        return state;
    }

private:
    std::optional<AccessiblePart> Current() const {
        const std::vector<AccessiblePart> parts = owner_.Parts();
        if (index_ < 0 || index_ >= static_cast<int>(parts.size())) return std::nullopt;
        return parts[static_cast<std::size_t>(index_)];
    }

    const OwnerDrawnInterface& owner_;
    int index_;
};

OwnerDrawnInterface::~OwnerDrawnInterface() {
    for (QAccessible::Id id : parts_) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* OwnerDrawnInterface::Part(int index) const {
    if (index < 0 || index >= static_cast<int>(Parts().size())) return nullptr;
    while (static_cast<int>(parts_.size()) <= index)
        parts_.push_back(QAccessible::registerAccessibleInterface(
            new PartInterface(*this, static_cast<int>(parts_.size()))));
    return QAccessible::accessibleInterface(parts_[static_cast<std::size_t>(index)]);
}

int OwnerDrawnInterface::indexOfChild(const QAccessibleInterface* child) const {
    for (std::size_t i = 0; i < parts_.size(); ++i)
        if (QAccessible::accessibleInterface(parts_[i]) == child)
            return QAccessibleWidget::childCount() + static_cast<int>(i);
    return QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    (void)className;
    auto* widget = qobject_cast<QWidget*>(object);
    const SpecHolder* holder = HolderOf(widget);
    return holder ? new OwnerDrawnInterface(widget, holder->spec()) : nullptr;
}

}  // namespace

void SetAccessible(QWidget& widget, AccessibleSpec spec) {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
    delete HolderOf(&widget);
    new SpecHolder(widget, std::move(spec));
    // A listening screen reader has the widget's interface made as the widget is made, before
    // its owner could say anything: that one goes, and the next question makes this one.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void SetAccessibleRole(QWidget& widget, QAccessible::Role role) {
    SetAccessible(widget, AccessibleSpec{role, {}, {}, {}});
}

void NotifyAccessibleParts(QWidget& widget) {
    SpecHolder* holder = HolderOf(&widget);
    if (!holder || !QAccessible::isActive()) return;
    auto* iface =
        dynamic_cast<OwnerDrawnInterface*>(QAccessible::queryAccessibleInterface(&widget));
    if (!iface) return;
    const int focused = iface->FocusedPart();
    if (focused == holder->lastFocused) return;
    holder->lastFocused = focused;
    QAccessibleEvent changed(iface, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&changed);
    if (focused < 0 || !widget.hasFocus()) return;
    if (QAccessibleInterface* part = iface->Part(focused)) {
        QAccessibleEvent focus(part, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

}  // namespace placardo
