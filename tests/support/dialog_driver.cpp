/*
 * Plays a user's actions on a dialog's Qt widgets: an action looks its control up by id, casts it
 * to the widget class it can handle and changes it through Qt. Setting a text or a combo box's
 * index from code does not raise the signals Qt keeps for the user's own input, so those are
 * emitted by hand afterwards.
 */
#include "tests/support/dialog_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

#include "platform/scroll_actions.h"

namespace placardo {
namespace {

// The widget itself or the first scroll bar among its descendants; null for a null widget or one
// without a bar.
QScrollBar* BarIn(QWidget* w) {
    if (auto* bar = qobject_cast<QScrollBar*>(w)) return bar;
    return w ? w->findChild<QScrollBar*>() : nullptr;
}

}  // namespace

void DialogDriver::Type(int id, std::string_view text) {
    dialog_.SetItemText(id, text);
    // What the user's keys would say, which setting the text does not.
    if (auto* edit = qobject_cast<QLineEdit*>(dialog_.Item(id)))
        Q_EMIT edit->textEdited(edit->text());
}

void DialogDriver::Click(int id) {
    if (auto* button = qobject_cast<QAbstractButton*>(dialog_.Item(id))) button->click();
}

void DialogDriver::Choose(int id, int index) {
    QWidget* w = dialog_.Item(id);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        combo->setCurrentIndex(index);
        // Emitted even when index was already current, as when a user picks the same item again.
        Q_EMIT combo->activated(index);
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        list->setCurrentRow(index);
    }
}

void DialogDriver::DoubleClick(int id, int index) {
    auto* list = qobject_cast<QListWidget*>(dialog_.Item(id));
    if (!list || !list->item(index)) return;
    list->setCurrentRow(index);
    Q_EMIT list->itemDoubleClicked(list->item(index));
}

// thumb matters only for ThumbTrack; a code that is neither a step nor a track is taken as letting
// go of the slider.
void DialogDriver::Scroll(int id, ScrollCode code, int thumb) {
    QScrollBar* bar = BarIn(dialog_.Item(id));
    if (!bar) return;
    if (const auto action = StepActionOf(code))
        bar->triggerAction(*action);
    else if (code == ScrollCode::ThumbTrack)
        bar->setSliderPosition(thumb);
    else
        Q_EMIT bar->sliderReleased();
}

// The release goes to the widget that got the press, even if the press moved the focus.
void DialogDriver::Key(int qtKey) {
    QWidget* target = dialog_.focusWidget();
    if (!target) target = &dialog_;
    const auto key = static_cast<Qt::Key>(qtKey);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

bool DialogDriver::Enabled(int id) const {
    QWidget* w = dialog_.Item(id);
    return w && w->isEnabled();
}

QImage DialogDriver::Picture() const { return dialog_.grab().toImage(); }

}  // namespace placardo
