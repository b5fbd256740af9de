// "CustomPartsDialog": the user's own parts listed, each definition's fields edited (or read
// from a gLabels template) with its sheet drawn as it is typed, and added, saved, removed or
// used for a new sign.

#include <QtCore/QtGlobal>
#include <algorithm>
#include <string>

#include "editor/editor_context.h"
#include "editor/editor_dialogs.h"
#include "editor/menu_states.h"
#include "editor/user_parts.h"
#include "model/device_units.h"
#include "model/glabels_import.h"
#include "model/parts.h"
#include "paint/insert_outline.h"
#include "platform/dialog.h"
#include "platform/dialogs.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"
#include "translations/ui_language.h"

namespace placardo {
namespace {

using namespace dlg;

constexpr int kFieldBuffer = 256;
// The id at each place belongs to the key at the same place in kPartKeys. The assertion below
// checks only that the counts agree, so the order must be kept by hand, or Fields and Fill would
// swap one key's text for another's.
constexpr int kFieldIds[] = {kPartsName,   kPartsPaper, kPartsOrientation, kPartsInsert, kPartsGrid,
                             kPartsOrigin, kPartsStep,  kPartsCorners,     kPartsRadius};
static_assert(std::size(kFieldIds) == kPartKeys.size(), "one field a key of a part's file");
// The words of the part's file, shown in the user's language.
constexpr const char* kOrientations[] = {QT_TRANSLATE_NOOP("Placardo", "portrait"),
                                         QT_TRANSLATE_NOOP("Placardo", "landscape")};
constexpr ColorRef kPaperEdge = MakeColor(96, 96, 96);
constexpr ColorRef kInsertEdge = MakeColor(0, 0, 160);

// The fields on screen are the source: each change runs Check, which compiles them into part_, and
// the drawing, Add and Save work from part_. The library changes only through Add, Save and
// Remove, and each of these ends in Reload, which rebuilds the list.
class CustomPartsProcedure final : public DialogProcedure {
public:
    explicit CustomPartsProcedure(EditorContext& ctx) : ctx_(ctx) {}

    void OnInitDialog(Dialog& dlg) override {
        for (const char* o : kOrientations)
            dlg.InsertString(kPartsOrientation, -1, Translated("Placardo", o));
        // A definition that fits, to start from: two columns of 90 mm, stepped 95 mm from 15 mm,
        // end at 200 mm, and five rows of 55 mm from 11 mm end at 286 mm, inside A4's 210 by 297
        // mm. The name stays empty, and the missing orientation is shown as portrait.
        Fill(dlg, {.paper = "a4",
                   .insert = "90x55mm",
                   .grid = "2x5",
                   .origin = "15,11mm",
                   .step = "95,55mm"});
        List(dlg, -1);
    }

    void OnCommand(Dialog& dlg, int id, Notification code) override {
        // Tested before the buttons, so typing in any field compiles the definition again. The
        // orientation is a list and is known by its id instead.
        if (code == Notification::Change || id == kPartsOrientation) return Check(dlg);
        if (id == kPartsList && code == Notification::SelChange) return Show(dlg);
        if (id == kPartsAdd) return Add(dlg);
        if (id == kPartsGlabelsRead) return ReadTemplate(dlg);
        if (id == kPartsSave) return Save(dlg);
        if (id == kPartsRemove) return Remove(dlg);
        if (id == kPartsNewSign) {
            // The new sign gets the number of the part selected in the library; edits in the
            // fields that were not saved do not go with it.
            const int part = Selected(dlg);
            if (part < 0)
                return ShowError(ctx_, &dlg,
                                 Translated("Placardo", "Choose the part of the new sign first."));
            chosen_ = part;
            dlg.EndDialog(1);
        }
        if (id == kPartsClose) dlg.EndDialog(0);
    }

    void OnPaint(Dialog& dlg, int id, Surface& dc) override {
        // While the fields do not compile there is no part_, and no sheet is drawn.
        if (id != kPartsSheet || !part_) return;
        const DeviceRect area = dlg.ItemRect(kPartsSheet);
        const double w = SheetWidth(*part_);
        const double h = SheetHeight(*part_);
        constexpr int kRoom = 8;
        // Pixels to an inch, the smaller of the two fits so that the whole sheet shows. In an area
        // of 216 by 316 pixels, an 8.5 by 11 inch sheet allows 200 / 8.5 = 23.5 across and 300 /
        // 11 = 27.3 down, so 23.5 is used and the spare height is shared above and below.
        const double k = std::min((area.right - area.left - 2 * kRoom) / w,
                                  (area.bottom - area.top - 2 * kRoom) / h);
        const int left = area.left + static_cast<int>((area.right - area.left - w * k) / 2);
        const int top = area.top + static_cast<int>((area.bottom - area.top - h * k) / 2);
        // Sheet inches to pixels of the dialog. Everything drawn goes through x and y, so
        // outlines, numbers and the sheet's edge stay in register.
        const auto x = [&](double inches) { return left + TruncToDevice(inches * k); };
        const auto y = [&](double inches) { return top + TruncToDevice(inches * k); };
        // The old pen, brush and font are kept to be selected again at the end.
        const Pen oldPen = dc.SelectPen(Pen{1, kPaperEdge});
        const Brush oldBrush = dc.SelectBrush(Brush{kWhite, false});
        dc.Rectangle(x(0), y(0), x(w), y(h));
        dc.SelectPen(Pen{1, kInsertEdge});
        LogicalFont font;
        // Half the insert's height in pixels, within 6 and 14. At 23.5 pixels to an inch an insert
        // of 0.5 inch gives 5, raised to 6, and one of 2 inches gives 23, lowered to 14.
        font.height = std::clamp(TruncToDevice(part_->height * k * 0.5), 6, 14);
        font.face = "Arial";
        const LogicalFont oldFont = dc.SelectFont(font);
        dc.SetBackgroundMode(BackgroundMode::Transparent);
        dc.SetTextColor(kInsertEdge);
        dc.SetTextAlign(HAlign::Center, VAlign::Top);
        // Positions are numbered from 1 in the order of part_->corners.
        for (std::size_t n = 0; n < part_->corners.size(); ++n) {
            const SheetPoint c = part_->corners[n];
            DrawInsertOutline(dc, ShapeOf(*part_), c.x, c.y, [&](double u, double v) {
                return DevicePoint{x(u), y(v)};
            });
            // The text hangs from its top edge, so half the font's height is taken off to centre
            // the number in the insert.
            dc.TextOut(x(c.x + part_->width / 2), y(c.y + part_->height / 2) - font.height / 2,
                       std::to_string(n + 1));
        }
        dc.SelectFont(oldFont);
        dc.SelectBrush(oldBrush);
        dc.SelectPen(oldPen);
    }

    int chosen() const { return chosen_; }

private:
    PartFields Fields(const Dialog& dlg) const {
        PartFields fields;
        // This also reads the orientation's text, which is in the user's language; the line after
        // the loop replaces it with the word the part's file uses.
        for (std::size_t k = 0; k < kPartKeys.size(); ++k)
            fields.*(kPartKeys[k].field) = dlg.GetItemText(kFieldIds[k], kFieldBuffer);
        // Any selection but the second, none included, counts as portrait.
        fields.orientation = kOrientations[dlg.GetCurSel(kPartsOrientation) == 1 ? 1 : 0];
        return fields;
    }

    void Fill(Dialog& dlg, const PartFields& fields) {
        for (std::size_t k = 0; k < kPartKeys.size(); ++k)
            if (kFieldIds[k] != kPartsOrientation)
                dlg.SetItemText(kFieldIds[k], fields.*(kPartKeys[k].field));
        // Any word other than "landscape" selects portrait, an empty one too.
        dlg.SetCurSel(kPartsOrientation, fields.orientation == "landscape" ? 1 : 0);
        // Called once all fields are in, so that part_ and the drawing match the whole definition,
        // also when only the orientation differs.
        Check(dlg);
    }

    // The list of the library's parts, the one of that number selected.
    void List(Dialog& dlg, int select) {
        // Row and number are added together, so numbers_[row] is the part shown there. The two
        // differ when a number has no part: if the second number is free, the third part takes row
        // 1.
        numbers_.clear();
        dlg.ResetContent(kPartsList);
        for (int p = kFirstCustomPart; p < PartEnd(); ++p)
            if (const CustomPart* custom = CustomPartOf(p)) {
                numbers_.push_back(p);
                dlg.InsertString(kPartsList, -1, std::to_string(p) + "  " + custom->fields.name);
                if (p == select) dlg.SetCurSel(kPartsList, static_cast<int>(numbers_.size()) - 1);
            }
    }

    // The selected part's number, or -1 when no row is selected.
    int Selected(const Dialog& dlg) const {
        const int at = dlg.GetCurSel(kPartsList);
        return at >= 0 && at < static_cast<int>(numbers_.size())
                   ? numbers_[static_cast<std::size_t>(at)]
                   : -1;
    }

    void Show(Dialog& dlg) {
        // Overwrites whatever was typed; when no part is found for the selection, the fields stay.
        if (const CustomPart* custom = CustomPartOf(Selected(dlg))) Fill(dlg, custom->fields);
    }

    // The fields as a part, drawn; the status says what it holds or why it cannot print.
    void Check(Dialog& dlg) {
        std::string error;
        // A failed compile empties part_, which clears the drawing and makes Add and Save refuse
        // until the fields are mended.
        part_ = CompilePart(Fields(dlg), error);
        const int positions = part_ ? static_cast<int>(part_->corners.size()) : 0;
        dlg.SetItemText(kPartsStatus,
                        part_ ? WithArg(Translated("Placardo", "%n positions of %1 on the sheet.",
                                                   "%n position of %1 on the sheet.", positions),
                                        PartSizeOf(*part_))
                              : WithArg(Translated("Placardo", "Cannot print: %1."), error));
        dlg.InvalidateItem(kPartsSheet);
    }

    // The part's sizes are in inches and are turned to millimetres unless the user works in
    // inches. Four significant digits are shown: a width of 90 mm reads 3.543" in inches.
    std::string PartSizeOf(const CustomPart& p) const {
        char text[64];
        if (ctx_.shell.IsInch)
            std::snprintf(text, sizeof text, "%.4g\" x %.4g\"", static_cast<double>(p.width),
                          static_cast<double>(p.height));
        else
            std::snprintf(text, sizeof text, "%.4gmm x %.4gmm",
                          static_cast<double>(p.width * 25.4f),
                          static_cast<double>(p.height * 25.4f));
        return text;
    }

    // A part that cannot print, or a name that is bad or taken, is refused with the reason.
    bool Usable(Dialog& dlg, int except) {
        std::string error;
        if (!part_)
            CompilePart(Fields(dlg), error);
        else
            error = NewPartNameFault(PartFolder(), part_->fields.name, except);
        if (error.empty()) return true;
        ShowError(ctx_, &dlg,
                  WithArg(Translated("Placardo", "The part cannot be kept: %1."), error));
        return false;
    }

    // The library as the change left it, in the list and the Sign menu; a file that another
    // program broke meanwhile is told.
    void Reload(Dialog& dlg, int select) {
        // The library is read first, because the list takes its rows from the parts in memory.
        ReadUserParts(ctx_);
        ListCustomParts(ctx_);
        List(dlg, select);
        TellUnreadPartFiles(ctx_, &dlg);
    }

    // A gLabels template's sheet into the fields, to be added as it is or changed first.
    void ReadTemplate(Dialog& dlg) {
        std::string error;
        const auto fields =
            ReadGlabelsTemplate(dlg.GetItemText(kPartsGlabelsFile, kFieldBuffer),
                                dlg.GetItemText(kPartsGlabelsTemplate, kFieldBuffer), error);
        if (!fields)
            return ShowError(
                ctx_, &dlg,
                WithArg(Translated("Placardo", "The template cannot be read: %1."), error));
        // Only the fields change here; the library waits for Add or Save. A template that cannot
        // be read has returned above with the fields untouched.
        Fill(dlg, *fields);
    }

    void Add(Dialog& dlg) {
        if (!Usable(dlg, -1)) return;
        int number = 0;
        std::string error;
        if (!AddPart(PartFolder(), *part_, number, error)) return ShowError(ctx_, &dlg, error);
        // AddPart has set number to that of the new part, so its row is selected.
        Reload(dlg, number);
    }

    void Save(Dialog& dlg) {
        const int number = Selected(dlg);
        if (number < 0)
            return ShowError(ctx_, &dlg,
                             Translated("Placardo", "Choose the part to save first, or Add it."));
        // Once this passes, part_ holds a value, which the call to ReplacePart depends on.
        if (!Usable(dlg, number)) return;
        std::string error;
        if (!ReplacePart(PartFolder(), number, *part_, error)) return ShowError(ctx_, &dlg, error);
        Reload(dlg, number);
    }

    void Remove(Dialog& dlg) {
        // The part is removed by its name in the library, not by the name field, which may have
        // been edited. The fields keep their text, so what they hold can still be added again. The
        // pointer is not to be used after Reload, which reads the library anew.
        const CustomPart* custom = CustomPartOf(Selected(dlg));
        if (!custom)
            return ShowError(ctx_, &dlg,
                             Translated("Placardo", "Choose the part to remove first."));
        std::string error;
        if (!RemovePart(PartFolder(), custom->fields.name, error))
            return ShowError(ctx_, &dlg, error);
        Reload(dlg, -1);
    }

    EditorContext& ctx_;
    std::optional<CustomPart> part_;
    // The part number behind each row of the list, rebuilt with it.
    std::vector<int> numbers_;
    int chosen_ = -1;
};

}  // namespace

// Returns the part chosen for a new sign, or -1 when the dialog was closed without one. The dialog
// may have changed the library in either case.
int RunCustomPartsDialog(EditorContext& ctx, QWidget* owner) {
    CustomPartsProcedure procedure(ctx);
    ctx.dialogs.Run(owner, *FindDialogTemplate("CustomPartsDialog"), procedure);
    return procedure.chosen();
}

}  // namespace placardo
