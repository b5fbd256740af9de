#pragma once
// A dialog built from its template: controls placed in dialog units and addressed by id. A
// dialog's procedure is a subclass that handles the messages it needs: initialisation (before
// the first showing), activation, commands (a button pressed; Escape and closing the window give
// kIdCancel) and painting. Modal runs end with the value given to EndDialog.

#include <QDialog>
#include <QString>
#include <map>

#include "install/dialog_templates.h"

class QPainter;

namespace placardo {
class Window;
}

namespace placardo::install {

inline constexpr int kIdCancel = 2;

class TemplateDialog : public QDialog {
public:
    // origin: the screen point the template's place counts from.
    TemplateDialog(const DialogTemplate& dialog, QPoint origin);

    // nullptr for an id the template does not hold.
    QWidget* Item(int id) const;
    // The window of a drawn edit, for its device context.
    Window* DrawnItem(int id) const;
    // The text of an edit; other items have none here.
    QString ItemText(int id) const;
    void SetItemText(int id, const QString& text);
    void FocusItem(int id);
    void SelectItemText(int id);

    int RunModal() { return exec(); }
    void EndDialog(int result) { done(result); }

protected:
    virtual void OnInitDialog() {}
    virtual void OnActivate() {}
    virtual void OnCommand(int id) = 0;
    virtual void OnPaint(QPainter& painter) { (void)painter; }

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void reject() override;

private:
    void AddControl(const DialogControl& control);

    std::map<int, QWidget*> items_;
    bool initialised_ = false;
};

// Paints the programs' icon "Placardo" at (10, 10), as both installer dialogs do.
void PaintPlacardoIcon(QPainter& painter);

}  // namespace placardo::install
