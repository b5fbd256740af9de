#include "editor/button_bar.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QtCore/QtGlobal>
#include <algorithm>

#include "resources/command_ids.h"
#include "resources/menus.h"

namespace placardo {
namespace {

struct BarButton {
    const char* text;
    int x;
    int width;
    int id;
    int modes;  // bit n set: shown while batchMode is n
};

constexpr int kTextFileBatch = 1 << 2;
constexpr int kOtherModes = (1 << 0) | (1 << 1) | (1 << 3);
constexpr int kOpenBatch = 1 << 3;

constexpr BarButton kButtons[] = {
    {QT_TRANSLATE_NOOP("Bar", "&Create Batch"), 5, 90, cmd::kCreateBatch, kTextFileBatch},
    {QT_TRANSLATE_NOOP("Bar", "&Close"), 5, 60, cmd::kCloseBatch, kOtherModes},
    {QT_TRANSLATE_NOOP("Bar", "&Save"), 70, 60, cmd::kSaveBatch, kOtherModes},
    {QT_TRANSLATE_NOOP("Bar", "&Next"), 135, 60, cmd::kNext, kOtherModes},
    {QT_TRANSLATE_NOOP("Bar", "&Previous"), 200, 60, cmd::kPrevious, kOpenBatch},
    {QT_TRANSLATE_NOOP("Bar", "&New"), 265, 60, cmd::kNewSign, kOpenBatch},
    {QT_TRANSLATE_NOOP("Bar", "&Delete"), 330, 60, cmd::kDelete, kOpenBatch},
};

constexpr int kButtonTop = 1;
constexpr int kButtonHeight = 20;
constexpr int kButtonGap = 5;
// The room a button's frame takes beside its text, on each side.
constexpr int kButtonPadding = 6;

// A button's width: the bar's own for the English text, which it was laid out for, or more
// where a translation needs it.
int ButtonWidth(const QPushButton& button, const BarButton& b) {
    if (button.text() == QLatin1String(b.text)) return b.width;
    QString plain = button.text();
    plain.remove(QLatin1Char('&'));
    return std::max(b.width, button.fontMetrics().horizontalAdvance(plain) + 2 * kButtonPadding);
}

}  // namespace

ButtonBar::ButtonBar(Window* mainFrame, int width, int y, BatchMode batchMode)
    : Window(mainFrame, kWhite) {
    MoveWindow(0, y, width, kButtonBarHeight);
    int right = 0;  // of the button before, which a widened one pushes along
    for (const BarButton& b : kButtons) {
        if (!(b.modes & (1 << static_cast<int>(batchMode)))) continue;
        auto* button = new QPushButton(QCoreApplication::translate("Bar", b.text), this);
        const int x = std::max(b.x, right + kButtonGap);
        button->setGeometry(x, kButtonTop, ButtonWidth(*button, b), kButtonHeight);
        right = button->geometry().right() + 1;
        button->setFocusPolicy(Qt::NoFocus);
        const int id = b.id;
        connect(button, &QPushButton::clicked, this,
                [mainFrame, id] { mainFrame->SendCommand(id); });
        // The bar is no dialog: its underlined letters are not keys, which stay with the menu.
        button->setShortcut(QKeySequence());
        // Next and Previous have the desktop's keys for stepping. A key runs the command itself,
        // as a click does: a button's own shortcut would press it visibly for 100 ms and fold
        // the presses that come meanwhile into one.
        const CommandShortcut* keys = ShortcutOf(*FindMenuTemplate("SignMainMenu"), id);
        if (!keys) continue;
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(KeysOf(*keys));
        connect(shortcut, &QShortcut::activated, this, [mainFrame, id, button] {
            if (button->isEnabled()) mainFrame->SendCommand(id);
        });
    }
    show();
}

void ButtonBar::OnPaint(Surface& surface) {
    const Pen pen = surface.SelectPen(Pen{1, kBlack});
    const Brush brush = surface.SelectBrush(Brush{kLightGrey});
    surface.Rectangle(0, 0, width(), height());
    surface.SelectPen(pen);
    surface.SelectBrush(brush);
}

}  // namespace placardo
