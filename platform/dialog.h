#pragma once
// A modal dialog built from a template and driven by a dialog procedure. The procedure sees the
// messages a dialog gets (initialisation, activation, commands with their notification, paint of
// its custom areas, control colours, owner-drawn list items, scrolling) and reads and writes the
// controls by id. Enter presses the default button, Escape the cancel button; every control that
// takes input is reached with Tab in template order. A modeless dialog takes its messages from
// whoever handles the application's events, and lives until its owner destroys it.

#include <QDialog>
#include <QImage>
#include <QPainter>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog_template.h"
#include "platform/painter_surface.h"
#include "platform/surface.h"

class QButtonGroup;
class QScrollBar;

namespace placardo {

class Dialog;

enum class Notification {
    Clicked,      // a button was pressed
    SelChange,    // the user changed a list's selection
    DoubleClick,  // a list item was double-clicked
    DropDown,     // a combo box's list is about to open
    Change,       // the user changed an edit field's text (never when the program sets it)
};

enum class ScrollCode { LineUp, LineDown, PageUp, PageDown, ThumbTrack, Top, Bottom, EndScroll };

// How an owner-drawn list item is to be drawn; rect is in the surface's coordinates.
struct DrawItem {
    int index = -1;
    DeviceRect rect{};
    bool selected = false;
    bool focused = false;
};

// The colours (and face, when not empty) a control's text is drawn in. With a field colour only
// the text of an edit field stands on the background; the rest of the field takes that colour.
struct ControlLook {
    ColorRef text = kBlack;
    ColorRef background = kWhite;
    std::string face;
    std::optional<ColorRef> field;
};

enum class SysColor { WindowText, Window, GrayText, Highlight, HighlightText };
ColorRef GetSysColor(SysColor which);

class DialogProcedure {
public:
    virtual ~DialogProcedure() = default;
    virtual void OnInitDialog(Dialog& dlg) { (void)dlg; }
    virtual void OnActivate(Dialog& dlg) { (void)dlg; }
    virtual void OnCommand(Dialog& dlg, int id, Notification code) {
        (void)dlg, (void)id, (void)code;
    }
    // Custom area id; the surface's coordinates are the dialog's client pixels of the template.
    virtual void OnPaint(Dialog& dlg, int id, Surface& surface) {
        (void)dlg, (void)id, (void)surface;
    }
    virtual std::optional<ControlLook> OnCtlColor(Dialog& dlg, int id) {
        (void)dlg, (void)id;
        return std::nullopt;
    }
    virtual void OnDrawItem(Dialog& dlg, int id, const DrawItem& item, Surface& surface) {
        (void)dlg, (void)id, (void)item, (void)surface;
    }
    virtual void OnVScroll(Dialog& dlg, int id, ScrollCode code, int thumb) {
        (void)dlg, (void)id, (void)code, (void)thumb;
    }
};

class Dialog final : public QDialog {
public:
    Dialog(QWidget* owner, const DialogTemplate& dialogTemplate, DialogProcedure& procedure);
    ~Dialog() override;

    // Initialises the dialog through its procedure, shows it and runs until the procedure ends
    // it; returns the result given to EndDialog.
    int RunModal();
    // Initialises the dialog through its procedure and shows it without waiting for its end.
    void ShowModeless();

    const DialogTemplate& Template() const { return template_; }
    // The control of this id, or nullptr.
    QWidget* Item(int id) const;
    // The id of the control that has the keyboard focus, or 0.
    int FocusedItem() const;

    // Text of an edit field, static, button, or combo box (its edit field, or the selected item
    // of a drop-down list), cut to bufferSize - 1 characters like a C buffer of that size.
    std::string GetItemText(int id, int bufferSize) const;
    void SetItemText(int id, std::string_view text);
    // Selects characters start..end of an edit field (end -1: to the end of the text).
    void SelectEditText(int id, int start, int end);
    void EnableItem(int id, bool enabled);
    void SetItemFocus(int id);

    void CheckDlgButton(int id, bool checked);
    bool IsDlgButtonChecked(int id) const;
    // Checks `check` and unchecks the other buttons of ids first..last.
    void CheckRadioButton(int first, int last, int check);

    // List and combo boxes. Adding to a sorted list puts the item in its place; the index is
    // returned. Insert at -1 appends. SetCurSel(-1) selects nothing; in an editable combo box the
    // selected item's text goes into the edit field.
    void ResetContent(int id);
    int AddString(int id, std::string_view text);
    int InsertString(int id, int index, std::string_view text);
    int GetCount(int id) const;
    int GetCurSel(int id) const;
    void SetCurSel(int id, int index);
    std::string GetLBText(int id, int index) const;

    // Scroll bars, also of custom areas with kVScroll.
    void SetScrollRange(int id, int min, int max);
    void SetScrollPos(int id, int pos);
    int GetScrollPos(int id) const;
    void ShowScrollBar(int id, bool shown);

    // What a screen reader says for the control (a custom area is a picture; its scroll bar, if
    // it has one, takes the same name).
    void SetItemAccessibleText(int id, std::string_view name, std::string_view description = {});

    // The part of a custom area its procedure paints, in the template's client pixels.
    DeviceRect ItemRect(int id) const;
    // A picture a custom area shows centred under what its procedure paints, drawn for the
    // area's size in device pixels; the area asks again whenever that size changes. An empty
    // function shows none.
    using PictureFn = std::function<QImage(QSize pixels)>;
    void SetItemPicture(int id, PictureFn picture);
    // The picture as the area shows it now.
    QImage ItemPicture(int id) const;
    // What the procedure paints on a custom area, onto another surface (a recording one).
    void PaintItem(int id, Surface& surface) { procedure_.OnPaint(*this, id, surface); }
    // Repaints a custom area or list, and asks the procedure for the control's colours again.
    // What an ItemDC drew on the area is wiped.
    void InvalidateItem(int id);
    class ItemDC;

    void EndDialog(int result);
    bool Ended() const { return ended_; }

    // Runs once after the dialog is shown and activated (used by scripted runs).
    void OnShown(std::function<void(Dialog&)> hook) { shownHook_ = std::move(hook); }

protected:
    void reject() override;
    void accept() override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class CustomArea;
    class OwnerDrawDelegate;
    class ComboBox;

    void Build();
    void Initialise();
    QWidget* MakeControl(const DialogControl& control);
    void ApplyLook(int id);
    void Notify(int id, Notification code);
    void WireScrollBar(int id, QScrollBar* bar);
    void Scrolled(int id, ScrollCode code, int thumb);
    QScrollBar* BarOf(int id) const;

    const DialogTemplate& template_;
    DialogProcedure& procedure_;
    std::map<int, QWidget*> items_;
    std::map<int, const DialogControl*> controls_;
    std::vector<QButtonGroup*> radioGroups_;
    int cancelId_ = 0;
    bool ended_ = false;
    bool shown_ = false;
    int quiet_ = 0;  // list selections made by the procedure, not the user
    std::function<void(Dialog&)> shownHook_;
};

// A device context of a custom area outside painting, like one of a control's own window: (0, 0)
// is the top left of the part ItemRect gives. What it draws stays on top of the area's painting
// until the area is invalidated. For an id that names no custom area it draws nowhere.
class Dialog::ItemDC {
public:
    ItemDC(Dialog& dialog, int id);
    ~ItemDC();
    ItemDC(const ItemDC&) = delete;
    ItemDC& operator=(const ItemDC&) = delete;

    Surface& surface() { return surface_; }

private:
    CustomArea* area_;
    QImage nowhere_;
    QPainter painter_;
    PainterSurface surface_;
};

}  // namespace placardo
