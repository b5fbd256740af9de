/*
 * Runs a modal dialog that takes an x and a y correction and works them into the page margins kept
 * in a settings file. Typing only changes what the dialog says: each edit leads to ShowMargins,
 * which reads the file again and shows the margins now and after the correction. The file is
 * handed over for change on OK alone, when ApplyAlignment gets both texts and its answer decides
 * between closing with 1 and a message over a dialog that stays open. Printing the test sheet in
 * between closes nothing.
 */
#include "print/dialogs/page_setup_dialog.h"

#include "model/device_units.h"
#include "model/locale_number.h"
#include "model/measure.h"
#include "platform/dialog.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "print/page_alignment.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"
#include "translations/ui_language.h"

namespace placardo {
namespace {

using namespace dlg;

// Eight characters, just what a read with kFieldBuffer can return, so the opening text comes back
// whole.
constexpr const char* kZero = "0.000000";
// GetDlgItemText with a buffer of 9: at most 8 characters.
constexpr int kFieldBuffer = 9;

// The first point only moves the pen, so the list must hold at least one. A closed figure has to
// repeat its first point at the end, as the outline of the sheet does with {66, 88}.
void Polyline(Surface& dc, std::initializer_list<DevicePoint> points) {
    const DevicePoint* p = points.begin();
    dc.MoveTo(p->x, p->y);
    for (++p; p != points.end(); ++p) dc.LineTo(p->x, p->y);
}

class PageSetUpProcedure final : public DialogProcedure {
public:
    PageSetUpProcedure(MessageBoxes& boxes, const QString& file, bool isInch, float globalScale,
                       const TestSheetFn& printTestSheet)
        : boxes_(boxes),
          file_(file),
          isInch_(isInch),
          globalScale_(globalScale),
          printTestSheet_(printTestSheet) {}

    // The dialog asks for a correction, not for the margins themselves; beside it the margins
    // the corrections so far have made, and what this one makes of them.
    void OnInitDialog(Dialog& dlg) override {
        dlg.SetItemText(kAlignX, LocaleNumberText(kZero));
        dlg.SetItemText(kAlignY, LocaleNumberText(kZero));
        // Comes after both fields are filled, because ShowMargins reads its corrections from them.
        ShowMargins(dlg);
    }
    void OnActivate(Dialog& dlg) override { dlg.SetItemFocus(kAlignOk); }

    // The sheet, with the directions in which positive corrections move the print.
    void OnPaint(Dialog&, int id, Surface& dc) override {
        if (id != kAlignSketch) return;
        const Pen old = dc.SelectPen(Pen{1, kBlack});
        Polyline(dc, {{66, 88}, {66, 200}, {152, 200}, {152, 88}, {66, 88}});
        // One stroke for both axes: from the foot of y up to the corner at {71, 93}, then right to
        // the tip of x. The next two calls put the arrowheads on its ends, so a changed end point
        // must be changed there too.
        Polyline(dc, {{71, 153}, {71, 93}, {131, 93}});
        Polyline(dc, {{121, 90}, {131, 93}, {121, 96}});
        Polyline(dc, {{68, 143}, {71, 153}, {74, 143}});
        LogicalFont font;
        // Only the letter height follows the scale; the coordinates of the sketch are fixed. A
        // scale of 1.5 asks for a height of 18 instead of 12.
        font.height = TruncToDevice(12.0f * globalScale_);
        font.face = "Arial";
        const LogicalFont oldFont = dc.SelectFont(font);
        dc.SetBackgroundMode(BackgroundMode::Transparent);
        dc.TextOut(133, 93, "x");
        dc.TextOut(75, 147, "y");
        // The font and the pen selected before go back, so the surface leaves here with the ones
        // it came with.
        dc.SelectFont(oldFont);
        dc.SelectPen(old);
    }

    void OnCommand(Dialog& dlg, int id, Notification code) override {
        if ((id == kAlignX || id == kAlignY) && code == Notification::Change) ShowMargins(dlg);
        if (id == kAlignCancel) dlg.EndDialog(0);
        if (id == kAlignTestSheet) printTestSheet_(&dlg);
        if (id != kAlignOk) return;
        std::string error;
        // The texts go over as typed, not as the numbers ShowMargins made of them, so
        // ApplyAlignment judges each field itself. Every outcome but Applied leaves the dialog
        // open with the user's entries still in it.
        switch (ApplyAlignment(file_, dlg.GetItemText(kAlignX, kFieldBuffer),
                               dlg.GetItemText(kAlignY, kFieldBuffer), isInch_, error)) {
            case AlignmentEntry::Applied:
                dlg.EndDialog(1);
                break;
            case AlignmentEntry::IllegalX:
                boxes_.Show(&dlg, {Translated("Placardo", "Illegal x enter"),
                                   Translated("Placardo", "Error"), BoxIcon::Stop});
                break;
            case AlignmentEntry::IllegalY:
                boxes_.Show(&dlg, {Translated("Placardo", "Illegal y enter"),
                                   Translated("Placardo", "Error"), BoxIcon::Stop});
                break;
            case AlignmentEntry::NotWritten:
                boxes_.Show(&dlg, {error, Translated("Placardo", "Error"), BoxIcon::Stop});
                break;
        }
    }

private:
    void ShowMargins(Dialog& dlg) {
        // Read at each call and not kept, so the text follows the file if it changes while the
        // dialog is open.
        const Margins now = ReadMargins(file_);
        float dx = 0.0f;
        float dy = 0.0f;
        const bool xRead = ReadLocaleMeasure(dlg.GetItemText(kAlignX, kFieldBuffer), &dx) != 0;
        const bool yRead = ReadLocaleMeasure(dlg.GetItemText(kAlignY, kFieldBuffer), &dy) != 0;
        // Margins are held in inches, so corrections typed in millimetres are converted before the
        // two are combined: 25.4 typed there is 1 inch.
        const Margins then = AlignedMargins(now, ToInches(dx, isInch_), ToInches(dy, isInch_));
        const auto said = [this](float margin, float becomes, bool read) {
            std::string text = WithArg(Translated("Placardo", "margin now %1"), Shown(margin));
            // A field that cannot be read, such as one half typed, shows just the present margin,
            // and so does a correction that leaves the margin unchanged.
            if (read && becomes != margin)
                text += WithArg(Translated("Placardo", ", then %1"), Shown(becomes));
            return text;
        };
        dlg.SetItemText(kAlignNowX, said(now.xGap, then.xGap, xRead));
        dlg.SetItemText(kAlignNowY, said(now.yGap, then.yGap, yRead));
    }

    std::string Shown(float inches) const {
        const std::string text = LocaleNumberText(FormatMeasure(inches, isInch_));
        // Leading blanks would leave a gap inside the sentence the number is put into. A text of
        // nothing but blanks is returned as it is, since substr must not be given npos.
        const std::size_t from = text.find_first_not_of(' ');
        return from == std::string::npos ? text : text.substr(from);
    }

    MessageBoxes& boxes_;
    // This and printTestSheet_ are references to the caller's arguments, so the procedure must not
    // outlive the call that made it.
    const QString& file_;
    bool isInch_;
    float globalScale_;
    const TestSheetFn& printTestSheet_;
};

}  // namespace

int RunPageSetUpDialog(Dialogs& dialogs, MessageBoxes& boxes, QWidget* owner,
                       const QString& settingsFile, bool isInch, float globalScale,
                       const TestSheetFn& printTestSheet) {
    PageSetUpProcedure procedure(boxes, settingsFile, isInch, globalScale, printTestSheet);
    // One flag picks both the template and the conversion of what is typed, so the two must not be
    // chosen separately. The template is dereferenced unchecked: both names have to exist in the
    // resources.
    return dialogs.Run(owner, *FindDialogTemplate(isInch ? "PageSetUpDialog" : "PageSetUpMDialog"),
                       procedure);
}

}  // namespace placardo
