/*
 * Builds a dialog from a template and lets a procedure drive it through numeric control ids. The
 * constructor makes and lays out the widgets; RunModal or ShowModeless then calls OnInitDialog,
 * and user events reach the procedure through Notify and Scrolled until EndDialog sets ended_.
 * Changes made by code are not reported back: quiet_ holds back a list box's signal, and the other
 * controls are wired to signals of user actions. A custom area layers a cached picture, the
 * procedure's own painting and whatever an ItemDC has drawn.
 */
#include "platform/dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/accessible.h"
#include "platform/painter_surface.h"
#include "platform/qt_color.h"
#include "platform/qt_font.h"
#include "platform/scroll_actions.h"

namespace placardo {
namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The template's English text in the user's language.
QString Translated(const char* text) { return QCoreApplication::translate("Dialog", text); }

// Alpha is dropped: a ColorRef is made from red, green and blue alone.
ColorRef FromQt(const QColor& c) {
    return MakeColor(static_cast<uint32_t>(c.red()), static_cast<uint32_t>(c.green()),
                     static_cast<uint32_t>(c.blue()));
}

// An edit field whose text may stand on a background of its own, the rest of the field in
// another colour, as the cells of opaque text do.
class EditField final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    // The palette's Base turns transparent so that QLineEdit, which paints after the fills in
    // paintEvent, does not cover them with its own background.
    void SetTextBackground(const QColor& text, const QColor& field) {
        textBackground_ = text;
        field_ = field;
        QPalette palette = this->palette();
        palette.setColor(QPalette::Base, Qt::transparent);
        setPalette(palette);
    }

protected:
    // The fills come first and QLineEdit draws frame, text and cursor over them. Until
    // SetTextBackground has given a valid colour, the field paints as an ordinary one.
    void paintEvent(QPaintEvent* event) override {
        if (textBackground_.isValid()) {
            QPainter painter(this);
            const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
            painter.fillRect(rect().marginsRemoved(QMargins(frame, frame, frame, frame)), field_);
            // The text starts where the cursor stands, less the text before the cursor.
            const QFontMetrics metrics(font());
            const QString text = displayText();
            const QRect cursor = cursorRect();
            // With the cursor's rectangle at 40, 2 wide, and 30 units of text before the cursor,
            // the text starts at 40 + 1 - 30 = 11. Measuring from the cursor also follows a long
            // text that has scrolled sideways, where the start may be negative.
            const int left = cursor.left() + cursor.width() / 2 -
                             metrics.horizontalAdvance(text.left(cursorPosition()));
            painter.fillRect(
                QRect(left, cursor.top(), metrics.horizontalAdvance(text), cursor.height()),
                textBackground_);
        }
        QLineEdit::paintEvent(event);
    }

private:
    QColor textBackground_;
    QColor field_;
};

bool IsPushButton(ControlKind kind) {
    return kind == ControlKind::PushButton || kind == ControlKind::DefaultButton;
}

// Build does not name these kinds after a static text standing before them, since they carry a
// caption of their own.
bool HasOwnText(ControlKind kind) {
    return IsPushButton(kind) || kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
}

// A label's text as it is said: no mnemonic mark, no colon after it.
QString Spoken(QString text) {
    // "&Width:" becomes "Width". The mark goes first, then one colon at the very end, then outer
    // blanks.
    text.remove(u'&');
    if (text.endsWith(u':')) text.chop(1);
    return text.trimmed();
}

// Custom counts here, although Build passes its focus on to the scroll bar, if it has one.
bool TakesFocus(ControlKind kind) {
    return kind != ControlKind::Static && kind != ControlKind::GroupBox;
}

// Where a sorted list puts a new item: after every item that does not sort after it.
int SortedPlace(const QStringList& items, const QString& text) {
    // The search needs items already in this same case-blind order. With "Apple", "pear", "Plum",
    // a new "PEAR" goes to place 2, behind its equal, and "banana" to place 1.
    const auto after =
        std::upper_bound(items.begin(), items.end(), text, [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
    return static_cast<int>(after - items.begin());
}

// A null widget or one of another kind gives an empty list, so callers can pass Item(id)
// unchecked.
QStringList Items(const QWidget* w) {
    QStringList items;
    if (auto* combo = qobject_cast<const QComboBox*>(w))
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    else if (auto* list = qobject_cast<const QListWidget*>(w))
        for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
}

}  // namespace

// The application palette is read at each call, so a change of theme shows the next time a colour
// is asked for.
ColorRef GetSysColor(SysColor which) {
    const QPalette palette = QApplication::palette();
    switch (which) {
        case SysColor::WindowText:
            return FromQt(palette.color(QPalette::WindowText));
        case SysColor::Window:
            return FromQt(palette.color(QPalette::Window));
        case SysColor::GrayText:
            return FromQt(palette.color(QPalette::Disabled, QPalette::Text));
        case SysColor::Highlight:
            return FromQt(palette.color(QPalette::Highlight));
        case SysColor::HighlightText:
            return FromQt(palette.color(QPalette::HighlightedText));
    }
    // Reached only by a value outside the enumerators handled above.
    return kBlack;
}

// A window the procedure paints, bordered or not, with an optional vertical scroll bar at its
// right edge, like a child window with WS_VSCROLL.
class Dialog::CustomArea final : public QFrame {
public:
    // The area keeps references to the dialog and to its template entry, so both must outlive it.
    // bar_ stays null without kVScroll, and callers of bar() have to allow for that.
    CustomArea(Dialog& dialog, const DialogControl& control)
        : QFrame(&dialog), dialog_(dialog), control_(control), client_(new Client(*this)) {
        SetAccessibleRole(*this, QAccessible::Graphic);
        // A border makes frameWidth() 1 and leaves it 0 otherwise; ClientRect shifts by that
        // amount.
        if (control.style & ctl::kBorder) setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        // The frame's own width already lies outside the layout's contents.
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(client_);
        if (control.style & ctl::kVScroll) {
            bar_ = new QScrollBar(Qt::Vertical, this);
            bar_->setFocusPolicy(Qt::StrongFocus);
            row->addWidget(bar_);
        }
        // The template's pixels are the outer size, frame and scroll bar included: 100 x 50 with a
        // border and no bar leaves a client of 98 x 48. For a stretching area they are the least
        // size, for others the exact one.
        if (control.style & ctl::kStretch) {
            setMinimumSize(control.pixels.width, control.pixels.height);
            setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        } else {
            setFixedSize(control.pixels.width, control.pixels.height);
        }
    }
    void SetPicture(PictureFn picture) {
        pictureFn_ = std::move(picture);
        // Emptying the cache makes Picture() ask the new function even when the size has not
        // changed.
        picture_ = QImage();
        client_->update();
    }
    // Renders on demand and keeps the result until the client's size in physical pixels changes. A
    // client of 100 x 50 at ratio 1.5 asks for 150 x 75 pixels; the ratio set on the image then
    // makes it draw as 100 x 50 units again. A function that returns a null image is asked again
    // at the next call.
    const QImage& Picture() {
        const QSize pixels = (QSizeF(client_->size()) * client_->devicePixelRatioF()).toSize();
        if (!pictureFn_)
            picture_ = QImage();
        else if (picture_.isNull() || pictureFor_ != pixels) {
            picture_ = pictureFn_(pixels);
            picture_.setDevicePixelRatio(client_->devicePixelRatioF());
            pictureFor_ = pixels;
        }
        return picture_;
    }

    QScrollBar* bar() const { return bar_; }
    // Counted from the template's pixel position, not from where the layout put the widget, with
    // right and bottom exclusive: left 20, a frame of 1 and a client 98 wide give 21 to 119.
    // Client::paintEvent shifts its painter to match, so a procedure can use these coordinates
    // directly in OnPaint.
    DeviceRect ClientRect() const {
        const int x = control_.pixels.left + frameWidth();
        const int y = control_.pixels.top + frameWidth();
        return {x, y, x + client_->width(), y + client_->height()};
    }
    // What ItemDCs have drawn is thrown away too; after this the area shows just its picture and
    // what OnPaint paints.
    void Repaint() {
        drawn_ = QImage();
        client_->update();
    }
    // Where an ItemDC draws: the client's size at the screen's pixel ratio, clear until drawn on.
    QImage& Drawn() {
        const qreal ratio = client_->devicePixelRatioF();
        // An image that still matches is kept, so successive ItemDCs draw on top of one another. A
        // new size or ratio starts over with a clear one.
        if (drawn_.deviceIndependentSize() != QSizeF(client_->size()) ||
            drawn_.devicePixelRatio() != ratio) {
            drawn_ = QImage((QSizeF(client_->size()) * ratio).toSize(),
                            QImage::Format_ARGB32_Premultiplied);
            drawn_.setDevicePixelRatio(ratio);
            drawn_.fill(Qt::transparent);
        }
        return drawn_;
    }
    // Unlike Repaint, this keeps drawn_ and just asks for it to be shown.
    void ShowDrawn() { client_->update(); }

private:
    class Client final : public QWidget {
    public:
        explicit Client(CustomArea& area) : QWidget(&area), area_(area) {}

    protected:
        // Paints in layers from the bottom: window colour, centred picture, the procedure's
        // OnPaint, then the drawn image.
        void paintEvent(QPaintEvent*) override {
            {
                // Qt allows one active painter on a widget, so this one lives in a block of its
                // own and ends before the painter for drawn_ opens.
                QPainter painter(this);
                painter.fillRect(rect(), palette().window());
                if (const QImage& picture = area_.Picture(); !picture.isNull()) {
                    QRectF target(QPointF(), picture.deviceIndependentSize());
                    target.moveCenter(QRectF(rect()).center());
                    painter.drawImage(target.topLeft(), picture);
                }
                const DeviceRect r = area_.ClientRect();
                // A point at ClientRect's left and top, say 21, lands on the client's 0.
                painter.translate(-r.left, -r.top);
                PainterSurface surface(painter);
                area_.dialog_.procedure_.OnPaint(area_.dialog_, area_.control_.id, surface);
            }
            // drawn_ starts at the client's corner, so it goes through a fresh painter without the
            // shift used for OnPaint.
            if (!area_.drawn_.isNull()) QPainter(this).drawImage(0, 0, area_.drawn_);
        }

    private:
        CustomArea& area_;
    };

    Dialog& dialog_;
    const DialogControl& control_;
    Client* client_;
    QScrollBar* bar_ = nullptr;
    // Holds the ItemDC drawings between paint events; null when there are none to show.
    QImage drawn_;
    PictureFn pictureFn_;
    QImage picture_;
    // The size that was asked for, which need not be the size of the image the function returned.
    QSize pictureFor_;
};

// Serves list boxes and combo boxes alike: turns Qt's item options into a DrawItem and leaves the
// painting to the procedure.
class Dialog::OwnerDrawDelegate final : public QStyledItemDelegate {
public:
    OwnerDrawDelegate(Dialog& dialog, int id, QObject* parent)
        : QStyledItemDelegate(parent), dialog_(dialog), id_(id) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The view uses the same painter for its other items, so a font or colour set by the
        // procedure must not outlast this one.
        painter->save();
        PainterSurface surface(*painter);
        // The procedure draws the items in the control's own font, as the control draws its text.
        surface.SelectFont(LogicalFontOf(option.font));
        const QRect r = option.rect;
        // QRect::right() is the last column inside, so 1 is added for an exclusive edge: left 0
        // and width 100 give 0 to 100, not 99.
        DrawItem item{index.row(),
                      {r.left(), r.top(), r.right() + 1, r.bottom() + 1},
                      (option.state & QStyle::State_Selected) != 0,
                      (option.state & QStyle::State_HasFocus) != 0};
        dialog_.procedure_.OnDrawItem(dialog_, id_, item, surface);
        painter->restore();
    }

private:
    Dialog& dialog_;
    int id_;
};

// A combo box that tells its procedure before its list drops down.
class Dialog::ComboBox final : public QComboBox {
public:
    ComboBox(Dialog& dialog, int id) : QComboBox(&dialog), dialog_(dialog), id_(id) {}

    // The order matters: the procedure can still change the list's items before the popup is
    // shown.
    void showPopup() override {
        dialog_.Notify(id_, Notification::DropDown);
        QComboBox::showPopup();
    }

private:
    Dialog& dialog_;
    int id_;
};

// No procedure call is made from here; the first is OnInitDialog, in Initialise. Build comes last
// because it may turn the size grip back on.
Dialog::Dialog(QWidget* owner, const DialogTemplate& dialogTemplate, DialogProcedure& procedure)
    : QDialog(owner), template_(dialogTemplate), procedure_(procedure) {
    setModal(true);
    if (dialogTemplate.caption)
        setWindowTitle(Translated(dialogTemplate.caption));
    else  // a dialog frame without a title bar
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    setSizeGripEnabled(false);
    // Without a title bar the title is not seen, but assistive tools still get it as the dialog's
    // name.
    if (!dialogTemplate.caption && dialogTemplate.title)
        setAccessibleName(Translated(dialogTemplate.title));
    Build();
}

Dialog::~Dialog() = default;

// Makes one widget as a child of the dialog, which thereby owns it, and wires its signals.
// textEdited, clicked and activated are not raised by setText, setChecked or setCurrentIndex, so a
// procedure that changes these controls does not call itself. Each handler copies the id.
QWidget* Dialog::MakeControl(const DialogControl& c) {
    const QString text = c.text && *c.text ? Translated(c.text) : QString();
    switch (c.kind) {
        case ControlKind::Static: {
            auto* label = new QLabel(text, this);
            if (c.style & ctl::kRight) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Tested after kRight, so centring wins when both styles are set.
            if (c.style & ctl::kCenter) label->setAlignment(Qt::AlignCenter);
            label->setWordWrap((c.style & ctl::kWrap) != 0);
            return label;
        }
        case ControlKind::Edit: {
            auto* edit = new EditField(text, this);
            edit->setReadOnly((c.style & ctl::kReadOnly) != 0);
            connect(edit, &QLineEdit::textEdited, this,
                    [this, id = c.id] { Notify(id, Notification::Change); });
            return edit;
        }
        case ControlKind::PushButton:
        case ControlKind::DefaultButton: {
            auto* button = new QPushButton(text, this);
            button->setDefault(c.kind == ControlKind::DefaultButton);
            connect(button, &QPushButton::clicked, this,
                    [this, id = c.id] { Notify(id, Notification::Clicked); });
            return button;
        }
        case ControlKind::CheckBox:
        case ControlKind::RadioButton: {
            QAbstractButton* button = c.kind == ControlKind::CheckBox
                                          ? static_cast<QAbstractButton*>(new QCheckBox(text, this))
                                          : new QRadioButton(text, this);
            connect(button, &QAbstractButton::clicked, this,
                    [this, id = c.id] { Notify(id, Notification::Clicked); });
            return button;
        }
        case ControlKind::GroupBox:
            return new QGroupBox(text, this);
        case ControlKind::ListBox: {
            auto* list = new QListWidget(this);
            if (c.style & ctl::kOwnerDraw)
                list->setItemDelegate(new OwnerDrawDelegate(*this, c.id, list));
            connect(list, &QListWidget::currentRowChanged, this, [this, id = c.id] {
                // currentRowChanged comes from code as well as from the user, so it is ignored
                // while one of the dialog's own methods is changing the list.
                if (quiet_ == 0) Notify(id, Notification::SelChange);
            });
            connect(list, &QListWidget::itemDoubleClicked, this,
                    [this, id = c.id] { Notify(id, Notification::DoubleClick); });
            return list;
        }
        case ControlKind::ComboBox: {
            auto* combo = new ComboBox(*this, c.id);
            if (c.style & ctl::kEditable) {
                combo->setEditable(true);
                // Otherwise pressing Enter in the field would add the typed text to the list.
                combo->setInsertPolicy(QComboBox::NoInsert);
                // Typed measurements must stay as typed: no completion from the list.
                combo->setCompleter(nullptr);
            }
            if (c.style & ctl::kOwnerDraw)
                combo->setItemDelegate(new OwnerDrawDelegate(*this, c.id, combo));
            combo->setMaxVisibleItems(12);
            // activated is raised even when the user picks the item already chosen, so SelChange
            // does not prove that the selection differs.
            connect(combo, &QComboBox::activated, this,
                    [this, id = c.id] { Notify(id, Notification::SelChange); });
            return combo;
        }
        case ControlKind::ScrollBar: {
            auto* bar =
                new QScrollBar((c.style & ctl::kHorizontal) ? Qt::Horizontal : Qt::Vertical, this);
            // A scroll bar takes no focus by default, and without it the keyboard could not reach
            // it.
            bar->setFocusPolicy(Qt::StrongFocus);
            WireScrollBar(c.id, bar);
            return bar;
        }
        case ControlKind::Custom: {
            auto* area = new CustomArea(*this, c);
            if (area->bar()) WireScrollBar(c.id, area->bar());
            return area;
        }
    }
    return new QWidget(this);
}

// Works in three passes: group boxes first, so that any control can refer to one wherever it
// stands in the template; then the other controls in template order, which settles tab order,
// labels and radio groups; last the layout, grid by grid.
void Dialog::Build() {
    auto* grid = new QGridLayout(this);
    const bool stretches = std::any_of(
        template_.controls.begin(), template_.controls.end(), [](const DialogControl& c) {
            return c.kind == ControlKind::Custom && (c.style & ctl::kStretch);
        });
    // SetFixedSize ties the window to its layout's size hint, so the user cannot resize it. One
    // stretching custom area is enough to allow enlarging it.
    grid->setSizeConstraint(stretches ? QLayout::SetMinimumSize : QLayout::SetFixedSize);
    setSizeGripEnabled(stretches);
    std::vector<QGroupBox*> boxes;
    // Index 0 is the dialog's own grid and index n that of the nth group box, which is how a
    // cell's box number counts.
    std::vector<QGridLayout*> grids{grid};
    for (const DialogControl& c : template_.controls)
        if (c.kind == ControlKind::GroupBox) {
            auto* box = static_cast<QGroupBox*>(MakeControl(c));
            boxes.push_back(box);
            grids.push_back(new QGridLayout(box));
        }

    struct Placed {
        QWidget* widget;
        const DialogControl* control;
    };
    std::vector<Placed> placed;
    // Dialog units scale with the font, as the template's widths did.
    const int averageChar = std::max(1, fontMetrics().averageCharWidth());
    QWidget* previousFocus = nullptr;
    QButtonGroup* radios = nullptr;
    // A static text with a mnemonic gives the focus to the next control that takes it; one
    // just before a field without a text of its own (an edit field, a list, a scroll bar) is
    // that field's label and name.
    QLabel* mnemonic = nullptr;
    QLabel* label = nullptr;
    // Walks the boxes in the order in which the first pass made them.
    std::size_t nextBox = 0;
    for (const DialogControl& c : template_.controls) {
        QWidget* w = c.kind == ControlKind::GroupBox ? boxes[nextBox++] : MakeControl(c);
        placed.push_back({w, &c});
        if (c.kind == ControlKind::Static &&
            std::string_view(c.text).find('&') != std::string_view::npos)
            mnemonic = static_cast<QLabel*>(w);
        if (c.kind == ControlKind::Static) label = *c.text ? static_cast<QLabel*>(w) : nullptr;
        if (c.width > 0 && c.kind != ControlKind::Custom) {
            // Widths count quarters of an average character: 40 with characters 7 pixels wide
            // gives 70 pixels.
            const int px = c.width * averageChar / 4;
            // A drop-down list grows to show its longest item; edit fields and wrapped texts keep
            // their width.
            const bool field = c.kind == ControlKind::Edit || c.kind == ControlKind::ListBox ||
                               (c.kind == ControlKind::ComboBox && (c.style & ctl::kEditable));
            if (c.style & ctl::kWrap)
                w->setFixedWidth(px);
            else if (field)
                w->setFixedWidth(std::max(px, w->minimumSizeHint().width()));
            else
                w->setMinimumWidth(px);
        }
        // Controls with id 0 cannot be looked up, which lets FocusedItem use 0 for none.
        if (c.id != 0) {
            items_.emplace(c.id, w);
            // Points into template_.controls, so that list must not be changed while the dialog
            // lives.
            controls_.emplace(c.id, &c);
        }
        // The first control with the style wins; reject() presses it.
        if ((c.style & ctl::kCancel) && cancelId_ == 0) cancelId_ = c.id;
        // Neighbouring radio buttons form one exclusive group and any other control ends it:
        // radio, radio, static, radio makes a group of two and a group of one.
        if (c.kind == ControlKind::RadioButton) {
            if (!radios) {
                radios = new QButtonGroup(this);
                radioGroups_.push_back(radios);
            }
            radios->addButton(static_cast<QAbstractButton*>(w));
        } else {
            radios = nullptr;
        }
        if (TakesFocus(c.kind)) {
            if (w->focusPolicy() == Qt::NoFocus && c.kind != ControlKind::Custom)
                w->setFocusPolicy(Qt::StrongFocus);
            // A custom area without a scroll bar yields null: it stays out of the tab order and
            // leaves a waiting mnemonic for the next control.
            QWidget* focusTarget =
                c.kind == ControlKind::Custom ? static_cast<CustomArea*>(w)->bar() : w;
            if (focusTarget) {
                if (previousFocus) setTabOrder(previousFocus, focusTarget);
                previousFocus = focusTarget;
                // A mnemonic's label is the field's, whatever static text stands between.
                if (mnemonic) label = mnemonic;
                // For "&Size:", then "mm", then an edit field, Alt+S reaches the field and its
                // name comes from "&Size:", not from the nearer "mm".
                if (mnemonic) mnemonic->setBuddy(focusTarget);
                mnemonic = nullptr;
                // A name given in the template takes precedence over a label's text.
                if (c.name) {
                    focusTarget->setAccessibleName(Translated(c.name));
                    // On Linux a combo box says its value for its name: it is named by a label
                    // related to it, here one that is not shown.
                    if (c.kind == ControlKind::ComboBox) {
                        auto* unseen = new QLabel(Translated(c.name), this);
                        unseen->hide();
                        unseen->setBuddy(focusTarget);
                    }
                } else if (label && !HasOwnText(c.kind)) {
                    label->setBuddy(focusTarget);
                    focusTarget->setAccessibleName(Spoken(label->text()));
                }
            }
            // A label serves just the next control that takes the focus, so it must not carry over
            // to a later one.
            label = nullptr;
        }
    }

    // Rows where only push buttons lie go into one centred row across their grid.
    for (std::size_t g = 0; g < grids.size(); ++g) {
        std::map<int, std::vector<Placed>> rows;
        std::map<int, bool> buttonsOnly;
        int columns = 1;
        for (const Placed& p : placed) {
            const DialogCell& at = p.control->at;
            // Box 0, a negative number or one beyond the last box puts the control into the
            // dialog's own grid.
            const std::size_t box = at.box >= 1 && static_cast<std::size_t>(at.box) <= boxes.size()
                                        ? static_cast<std::size_t>(at.box)
                                        : 0;
            if (box != g) continue;
            rows[at.row].push_back(p);
            const bool button = IsPushButton(p.control->kind);
            // A control counts against each row it spans: an edit field in row 3 with a span of 2
            // keeps rows 3 and 4 from being button rows. emplace leaves an existing entry alone,
            // so one other control is enough to clear the mark.
            for (int r = at.row; r < at.row + std::max(1, at.rowSpan); ++r)
                buttonsOnly.emplace(r, true).first->second &= button;
            // A control in column 2 spanning 3 makes the grid at least 5 columns wide.
            columns = std::max(columns, at.column + at.columnSpan);
        }
        for (auto& [row, cells] : rows) {
            if (buttonsOnly[row]) {
                // Left to right follows the column numbers, while the tab order keeps the
                // template's order.
                std::sort(cells.begin(), cells.end(), [](const Placed& a, const Placed& b) {
                    return a.control->at.column < b.control->at.column;
                });
                auto* line = new QHBoxLayout;
                line->addStretch(1);
                for (const Placed& p : cells) line->addWidget(p.widget);
                line->addStretch(1);
                grids[g]->addLayout(line, row, 0, 1, columns);
                continue;
            }
            for (const Placed& p : cells) {
                const DialogCell& at = p.control->at;
                const bool custom = p.control->kind == ControlKind::Custom;
                const bool stretch = custom && (p.control->style & ctl::kStretch);
                // An aligned item stays at its own size within the cell, so a stretching area gets
                // no alignment and fills it.
                const Qt::Alignment align = custom && !stretch ? Qt::AlignCenter : Qt::Alignment();
                grids[g]->addWidget(p.widget, at.row, at.column, at.rowSpan, at.columnSpan, align);
                // Gives this row the extra height when the window grows.
                if (stretch) grids[g]->setRowStretch(at.row, 1);
            }
        }
    }
}

QWidget* Dialog::Item(int id) const {
    auto it = items_.find(id);
    return it == items_.end() ? nullptr : it->second;
}

// The focus may sit on an inner widget, such as a custom area's scroll bar or the edit line of a
// combo box, so the search climbs the parents until it meets a control with an id. Returns 0 if it
// meets none.
int Dialog::FocusedItem() const {
    for (QWidget* w = focusWidget(); w && w != this; w = w->parentWidget())
        for (const auto& [id, item] : items_)
            if (item == w) return id;
    return 0;
}

// bufferSize counts a closing zero, as for a character buffer: 10 gives at most 9 characters, and
// 0 or 1 an empty string. The limit applies to UTF-16 units, so the UTF-8 result can be longer in
// bytes. An unknown id gives an empty string.
std::string Dialog::GetItemText(int id, int bufferSize) const {
    QWidget* w = Item(id);
    QString text;
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        text = edit->text();
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        text = combo->currentText();
    else if (auto* label = qobject_cast<QLabel*>(w))
        text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        text = button->text();
    else if (auto* box = qobject_cast<QGroupBox*>(w))
        text = box->title();
    return text.left(std::max(0, bufferSize - 1)).toStdString();
}

void Dialog::SetItemText(int id, std::string_view text) {
    QWidget* w = Item(id);
    const QString t = Q(text);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(t);
    else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // A combo box that is not editable shows nothing but its items, so a free text is ignored.
        if (combo->isEditable()) combo->setEditText(t);
    } else if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(t);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(t);
    else if (auto* box = qobject_cast<QGroupBox*>(w))
        box->setTitle(t);
}

// A negative end means the end of the text: 0 and -1 select all of "12.5 mm", 7 characters. An end
// before the start selects nothing, and a combo box without an edit line is left alone.
void Dialog::SelectEditText(int id, int start, int end) {
    QWidget* w = Item(id);
    QLineEdit* edit = qobject_cast<QLineEdit*>(w);
    if (auto* combo = qobject_cast<QComboBox*>(w)) edit = combo->lineEdit();
    if (!edit) return;
    const int length = static_cast<int>(edit->text().size());
    const int last = end < 0 ? length : std::min(end, length);
    edit->setSelection(std::clamp(start, 0, length), std::max(0, last - start));
}

void Dialog::EnableItem(int id, bool enabled) {
    if (QWidget* w = Item(id)) w->setEnabled(enabled);
}

void Dialog::SetItemFocus(int id) {
    QWidget* w = Item(id);
    // A custom area does not take the focus itself; its scroll bar does, and without one the call
    // does nothing.
    if (auto* area = dynamic_cast<CustomArea*>(w)) w = area->bar();
    if (w) w->setFocus(Qt::OtherFocusReason);
}

void Dialog::CheckDlgButton(int id, bool checked) {
    auto* button = qobject_cast<QAbstractButton*>(Item(id));
    if (!button) return;
    // An exclusive group keeps one button checked; unchecking it is the procedure's right.
    QButtonGroup* group = button->group();
    // Exclusive mode is lifted for unchecking only and restored straight after, so that later
    // clicks still release the other buttons.
    if (group && !checked) group->setExclusive(false);
    button->setChecked(checked);
    if (group && !checked) group->setExclusive(true);
}

bool Dialog::IsDlgButtonChecked(int id) const {
    auto* button = qobject_cast<QAbstractButton*>(Item(id));
    return button && button->isChecked();
}

// Both ends are included, and the ids of a group must follow one another. A check outside the
// range leaves all of them unchecked.
void Dialog::CheckRadioButton(int first, int last, int check) {
    for (int id = first; id <= last; ++id) CheckDlgButton(id, id == check);
}

void Dialog::ResetContent(int id) {
    // Clearing a list moves its current row, which would reach the procedure as a SelChange.
    // quiet_ is a counter, not a flag, so nested calls keep the silence until the outermost one is
    // done.
    ++quiet_;
    if (auto* combo = qobject_cast<QComboBox*>(Item(id)))
        combo->clear();
    else if (auto* list = qobject_cast<QListWidget*>(Item(id)))
        list->clear();
    --quiet_;
}

int Dialog::AddString(int id, std::string_view text) {
    auto it = controls_.find(id);
    const bool sorted = it != controls_.end() && (it->second->style & ctl::kSorted);
    // A place of -1 makes InsertString append. A sorted control's existing items must already be
    // in order, so mixing in InsertString at free places would mislead the search.
    const int place = sorted ? SortedPlace(Items(Item(id)), Q(text)) : -1;
    return InsertString(id, place, text);
}

int Dialog::InsertString(int id, int index, std::string_view text) {
    QWidget* w = Item(id);
    const int count = GetCount(id);
    // With 3 items, both -1 and 7 mean place 3, the end.
    const int at = index < 0 || index > count ? count : index;
    ++quiet_;
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // Inserting must not change what an editable combo box's field shows.
        const QString shown = combo->currentText();
        const int selected = combo->currentIndex();
        combo->insertItem(at, Q(text));
        // Keeps the same item selected: with item 2 selected, inserting at 1 moves the selection
        // to 3 and inserting at 3 leaves it at 2. No selection stays none, where Qt may select the
        // first item put into an empty box.
        combo->setCurrentIndex(selected < 0 ? -1 : (selected >= at ? selected + 1 : selected));
        if (combo->isEditable()) combo->setEditText(shown);
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        list->insertItem(at, Q(text));
    } else {
        // This early way out has to undo the count as well, or list boxes would never report a
        // selection again.
        --quiet_;
        return -1;
    }
    --quiet_;
    return at;
}

int Dialog::GetCount(int id) const {
    QWidget* w = Item(id);
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->count();
    if (auto* list = qobject_cast<QListWidget*>(w)) return list->count();
    return 0;
}

int Dialog::GetCurSel(int id) const {
    QWidget* w = Item(id);
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentIndex();
    if (auto* list = qobject_cast<QListWidget*>(w)) return list->currentRow();
    return -1;
}

// An index outside the list clears the selection. The procedure gets no SelChange for its own
// call.
void Dialog::SetCurSel(int id, int index) {
    QWidget* w = Item(id);
    const int at = index >= 0 && index < GetCount(id) ? index : -1;
    ++quiet_;
    if (auto* combo = qobject_cast<QComboBox*>(w))
        combo->setCurrentIndex(at);
    else if (auto* list = qobject_cast<QListWidget*>(w))
        list->setCurrentRow(at);
    --quiet_;
}

// An index out of range gives an empty string, which looks the same as an empty item.
std::string Dialog::GetLBText(int id, int index) const {
    const QStringList items = Items(Item(id));
    return index >= 0 && index < items.size() ? items[index].toStdString() : std::string();
}

QScrollBar* Dialog::BarOf(int id) const {
    QWidget* w = Item(id);
    // CustomArea declares no Q_OBJECT, so it is found with dynamic_cast rather than qobject_cast.
    if (auto* area = dynamic_cast<CustomArea*>(w)) return area->bar();
    return qobject_cast<QScrollBar*>(w);
}

void Dialog::SetScrollRange(int id, int min, int max) {
    QScrollBar* bar = BarOf(id);
    if (!bar) return;
    bar->setRange(min, max);
    // A page is a sixteenth of the range, at least 1: 0 to 160 gives 10, and 0 to 10 would give 0
    // without the lower bound.
    bar->setPageStep(std::max(1, (max - min) / 16));
}

// Hearing of every step, the procedure decides where the thumb goes.
void Dialog::WireScrollBar(int id, QScrollBar* bar) {
    // Qt raises this signal once the new slider position is set but before the value follows.
    // Putting the position back cancels the step, so the bar moves only if the procedure calls
    // SetScrollPos. At value 20 with a page of 10, a page down reports thumb 30 while the bar
    // stays at 20. The thumb must be read before the reset.
    connect(bar, &QScrollBar::actionTriggered, this, [this, id, bar](int action) {
        const int thumb = bar->sliderPosition();
        bar->setSliderPosition(bar->value());
        Scrolled(id, ScrollCodeOf(action), thumb);
    });
    connect(bar, &QScrollBar::sliderReleased, this,
            [this, id, bar] { Scrolled(id, ScrollCode::EndScroll, bar->value()); });
}

// setValue raises no actionTriggered, so a procedure may call this from OnVScroll without being
// called again. The bar clamps the value to its range, so SetScrollRange has to come first.
void Dialog::SetScrollPos(int id, int pos) {
    if (QScrollBar* bar = BarOf(id)) bar->setValue(pos);
}

int Dialog::GetScrollPos(int id) const {
    QScrollBar* bar = BarOf(id);
    return bar ? bar->value() : 0;
}

void Dialog::ShowScrollBar(int id, bool shown) {
    if (QScrollBar* bar = BarOf(id)) bar->setVisible(shown);
}

void Dialog::Scrolled(int id, ScrollCode code, int thumb) {
    // Events that still arrive after EndDialog are dropped.
    if (!ended_) procedure_.OnVScroll(*this, id, code, thumb);
}

void Dialog::SetItemPicture(int id, PictureFn picture) {
    if (auto* area = dynamic_cast<CustomArea*>(Item(id))) area->SetPicture(std::move(picture));
}

// Renders the picture if there is none yet for the present size, so this may call the item's
// PictureFn.
QImage Dialog::ItemPicture(int id) const {
    auto* area = dynamic_cast<CustomArea*>(Item(id));
    return area ? area->Picture() : QImage();
}

void Dialog::SetItemAccessibleText(int id, std::string_view name, std::string_view description) {
    QWidget* w = Item(id);
    if (!w) return;
    w->setAccessibleName(Q(name));
    w->setAccessibleDescription(Q(description));
    // The scroll bar is what takes the focus in a custom area, so it needs the name too.
    if (auto* area = dynamic_cast<CustomArea*>(w))
        if (QScrollBar* bar = area->bar()) bar->setAccessibleName(Q(name));
}

DeviceRect Dialog::ItemRect(int id) const {
    if (auto* area = dynamic_cast<CustomArea*>(Item(id))) return area->ClientRect();
    return {};
}

// Besides repainting, this asks the procedure for the control's look again, so colours that depend
// on its state are brought up to date. On a custom area it also discards ItemDC drawings.
void Dialog::InvalidateItem(int id) {
    QWidget* w = Item(id);
    if (!w) return;
    if (auto* area = dynamic_cast<CustomArea*>(w))
        area->Repaint();
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        combo->view()->viewport()->update();
    ApplyLook(id);
    w->update();
}

// No look from OnCtlColor leaves the control as it is; it does not bring back the default look.
void Dialog::ApplyLook(int id) {
    QWidget* w = Item(id);
    const std::optional<ControlLook> look = procedure_.OnCtlColor(*this, id);
    if (!w || !look) return;
    QPalette palette = w->palette();
    palette.setColor(QPalette::Text, QtColor(look->text));
    palette.setColor(QPalette::Base, QtColor(look->background));
    w->setPalette(palette);
    // Must follow setPalette above, which sets an opaque Base; SetTextBackground makes it
    // transparent again.
    if (auto* edit = dynamic_cast<EditField*>(w); edit && look->field)
        edit->SetTextBackground(QtColor(look->background), QtColor(*look->field));
    // Just the family changes, size and weight stay; an empty face keeps the font.
    if (!look->face.empty()) {
        QFont font = w->font();
        font.setFamily(Q(look->face));
        w->setFont(font);
    }
}

void Dialog::Notify(int id, Notification code) {
    if (!ended_) procedure_.OnCommand(*this, id, code);
}

void Dialog::Initialise() {
    // Runs before the looks are fetched, so OnCtlColor can rely on what the procedure has set up
    // here.
    procedure_.OnInitDialog(*this);
    for (const auto& [id, item] : items_) ApplyLook(id);
}

int Dialog::RunModal() {
    Initialise();
    // OnInitDialog may already have ended the dialog. exec() would then open it again, and a later
    // EndDialog would return without closing it.
    if (ended_) return result();
    return exec();
}

void Dialog::ShowModeless() {
    // The constructor made the dialog modal; this must be undone before it is shown.
    setModal(false);
    Initialise();
    if (!ended_) show();
}

// The first result stands and later calls do nothing. ended_ is set before done() so that signals
// raised while closing no longer reach the procedure.
void Dialog::EndDialog(int result) {
    if (ended_) return;
    ended_ = true;
    QDialog::done(result);
}

// Escape and the window's close box press the cancel button.
void Dialog::reject() {
    // Nothing closes here by itself: the procedure has to answer with EndDialog. Without a cancel
    // button, Escape does nothing.
    if (cancelId_ != 0) Notify(cancelId_, Notification::Clicked);
}

// Only the procedure ends the dialog.
void Dialog::accept() {}

void Dialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_) return;
    shown_ = true;
    // Queued, so that the show event is finished before the procedure is activated. The dialog is
    // the call's context object, so the call is dropped if the dialog is destroyed first, and
    // ended_ is tested again because it may end in between. The hook is taken out before it runs,
    // so it runs once.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (ended_) return;
            procedure_.OnActivate(*this);
            if (auto hook = std::exchange(shownHook_, nullptr)) hook(*this);
        },
        Qt::QueuedConnection);
}

void Dialog::changeEvent(QEvent* event) {
    // shown_ keeps activation from reaching the procedure before the first show. OnActivate comes
    // again whenever the window becomes active, so it must bear repeated calls.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && shown_ && !ended_)
        procedure_.OnActivate(*this);
    QDialog::changeEvent(event);
}

// An id without a custom area gets a single-pixel image, so the caller can draw without checking.
// Members are built from those before them, so their declarations must keep this order. Use one
// ItemDC per item at a time, since an image takes one painter.
Dialog::ItemDC::ItemDC(Dialog& dialog, int id)
    : area_(dynamic_cast<CustomArea*>(dialog.Item(id))),
      nowhere_(area_ ? QImage() : QImage(1, 1, QImage::Format_ARGB32_Premultiplied)),
      painter_(area_ ? &area_->Drawn() : &nowhere_),
      surface_(painter_) {}

Dialog::ItemDC::~ItemDC() {
    // The painter has to let go of the image before the area shows it.
    painter_.end();
    if (area_) area_->ShowDrawn();
}

}  // namespace placardo
