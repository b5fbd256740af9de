#include "editor/button_bar.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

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
    {"&Create Batch", 5, 90, cmd::kCreateBatch, kTextFileBatch},
    {"&Close", 5, 60, cmd::kCloseBatch, kOtherModes},
    {"&Save", 70, 60, cmd::kSaveBatch, kOtherModes},
    {"&Next", 135, 60, cmd::kNext, kOtherModes},
    {"&Previous", 200, 60, cmd::kPrevious, kOpenBatch},
    {"&New", 265, 60, cmd::kNewSign, kOpenBatch},
    {"&Delete", 330, 60, cmd::kDelete, kOpenBatch},
};

constexpr int kButtonTop = 1;
constexpr int kButtonHeight = 20;

}  // namespace

ButtonBar::ButtonBar(Window* mainFrame, int width, int y, BatchMode batchMode)
    : Window(mainFrame, kWhite) {
    MoveWindow(0, y, width, kButtonBarHeight);
    for (const BarButton& b : kButtons) {
        if (!(b.modes & (1 << static_cast<int>(batchMode)))) continue;
        auto* button = new QPushButton(QString::fromLatin1(b.text), this);
        button->setGeometry(b.x, kButtonTop, b.width, kButtonHeight);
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
