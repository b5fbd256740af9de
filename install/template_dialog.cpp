/*
 * Turns a template into a Qt dialog of fixed size. The constructor creates the child widgets and
 * files those with an id of 0 or more in items_, through which the item methods find them. Events
 * then reach a subclass by its hooks: OnInitDialog once, before the first showing, then
 * OnActivate, OnPaint and OnCommand. Cancelling is a command too and does not close the dialog by
 * itself: the subclass ends the run with EndDialog.
 */
#include "install/template_dialog.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "platform/icon_image.h"
#include "platform/window.h"
#include "resources/icons.h"

namespace placardo::install {
namespace {

// Dialog units of the 8 x 16 system font: a quarter of its width, an eighth of its height. At
// this scale the progress edit is the 234 x 24 pixels its drawing is measured for.
constexpr int kUnitX = 2;
constexpr int kUnitY = 2;

constexpr int kIconSize = 32;

// Place and size are both scaled, so 117 by 12 units become the progress edit's 234 by 24 pixels.
QRect PixelRect(const DialogControl& c) {
    return QRect(c.x * kUnitX, c.y * kUnitY, c.cx * kUnitX, c.cy * kUnitY);
}

// The disabled edit's face: white inside its one-pixel frame, and whatever is drawn on it.
class DrawnEdit final : public Window {
public:
    explicit DrawnEdit(QWidget* parent) : Window(parent, kWhite) {
        setEnabled(false);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void OnPaint(Surface& surface) override {
        const Pen pen = surface.SelectPen(Pen{kBlack, 1});
        const Brush brush = surface.SelectBrush(Brush{kWhite, true});
        surface.Rectangle(0, 0, width(), height());
        surface.SelectBrush(brush);
        surface.SelectPen(pen);
    }
};

}  // namespace

// OnInitDialog is not called from here: during construction a virtual call would not reach the
// subclass, so it waits for showEvent.
TemplateDialog::TemplateDialog(const DialogTemplate& dialog, QPoint origin)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QLatin1String(dialog.name));
    setWindowTitle(QString::fromLatin1(dialog.caption));
    setFixedSize(dialog.cx * kUnitX, dialog.cy * kUnitY);
    move(origin + QPoint(dialog.x * kUnitX, dialog.y * kUnitY));
    for (const DialogControl& control : dialog.controls) AddControl(control);
}

void TemplateDialog::AddControl(const DialogControl& control) {
    const QString text = QString::fromLatin1(control.text);
    QWidget* widget = nullptr;
    switch (control.kind) {
        case ControlKind::Static: widget = new QLabel(text, this); break;
        case ControlKind::Edit: widget = new QLineEdit(text, this); break;
        case ControlKind::PushButton:
        case ControlKind::DefPushButton: {
            auto* button = new QPushButton(text, this);
            button->setDefault(control.kind == ControlKind::DefPushButton);
            // Captured by value, since the click comes after this call has returned and the
            // reference has ended.
            const int id = control.id;
            connect(button, &QPushButton::clicked, this, [this, id] { OnCommand(id); });
            widget = button;
            break;
        }
        case ControlKind::DrawnEdit: widget = new DrawnEdit(this); break;
    }
    widget->setGeometry(PixelRect(control));
    // The dialog owns the widgets as their parent; the map only borrows them. A negative id cannot
    // be looked up, and a repeated id finds the last control added.
    if (control.id >= 0) items_[control.id] = widget;
}

QWidget* TemplateDialog::Item(int id) const {
    const auto it = items_.find(id);
    return it == items_.end() ? nullptr : it->second;
}

Window* TemplateDialog::DrawnItem(int id) const { return dynamic_cast<Window*>(Item(id)); }

QString TemplateDialog::ItemText(int id) const {
    const auto* edit = qobject_cast<QLineEdit*>(Item(id));
    return edit ? edit->text() : QString();
}

void TemplateDialog::SetItemText(int id, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(Item(id))) edit->setText(text);
}

void TemplateDialog::FocusItem(int id) {
    if (QWidget* item = Item(id)) item->setFocus(Qt::OtherFocusReason);
}

void TemplateDialog::SelectItemText(int id) {
    if (auto* edit = qobject_cast<QLineEdit*>(Item(id))) edit->selectAll();
}

void TemplateDialog::showEvent(QShowEvent* event) {
    if (!std::exchange(initialised_, true)) OnInitDialog();
    QDialog::showEvent(event);
}

void TemplateDialog::changeEvent(QEvent* event) {
    // ActivationChange comes on losing activation too; the test lets only the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) OnActivate();
    QDialog::changeEvent(event);
}

void TemplateDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    OnPaint(painter);
}

// QDialog calls this for Escape and for closing. The base version is left out, so the dialog stays
// open unless OnCommand ends it; EndDialog goes through done and does not come back here.
void TemplateDialog::reject() { OnCommand(kIdCancel); }

void PaintPlacardoIcon(QPainter& painter) {
    painter.drawImage(QPoint(10, 10), IconImage(FindIcon("Placardo"), kIconSize));
}

}  // namespace placardo::install
