// "RuleDialog": one rule's four edges and its colour.

#include <QtCore/QtGlobal>

#include "editor/dialogs/measure_fields.h"
#include "editor/editor_context.h"
#include "editor/editor_dialogs.h"
#include "model/measure.h"
#include "model/text_codec.h"
#include "paint/sign_painter.h"
#include "platform/dialogs.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"

namespace placardo {
namespace {

using namespace dlg;

// Works on the sign's record through a reference. The colour changes in the record as soon as one
// is chosen, which is why the sample can read it from there, while the four edges stay in the
// dialog's fields until Confirm has read them all.
class RuleProcedure final : public ElementProcedure {
public:
    RuleProcedure(EditorContext& ctx, int rule)
        : ElementProcedure(ctx, {kRuleColor, kRuleOk, kRuleCancel, kRuleSample}, kRuleOk),
          sign_(ctx.sign),
          rule_(rule) {}

    void OnInitDialog(Dialog& dlg) override {
        OpenColor(sign_.ruleColor[rule_]);
        const Rule& r = sign_.rules[rule_];
        ShowMeasure(dlg, kRuleTop, r.top);
        ShowMeasure(dlg, kRuleLeft, r.left);
        ShowMeasure(dlg, kRuleRight, r.right);
        ShowMeasure(dlg, kRuleBottom, r.bottom);
    }

    // The sample: the rule's colour framed by a black line one pixel wide.
    void OnPaint(Dialog& dlg, int id, Surface& surface) override {
        if (id != kRuleSample) return;
        // Each select call returns what was selected before; both are put back below so that later
        // drawing on this surface does not inherit the frame or the fill.
        const Pen pen = surface.SelectPen(Pen{1, kBlack});
        const Brush brush =
            surface.SelectBrush(Brush{ColorOfName(ctx_.colors, FieldText(sign_.ruleColor[rule_]))});
        const DeviceRect r = dlg.ItemRect(kRuleSample);
        surface.Rectangle(r.left, r.top, r.right, r.bottom);
        surface.SelectPen(pen);
        surface.SelectBrush(brush);
    }

    void OnCommand(Dialog& dlg, int id, Notification) override { OnElementButton(dlg, id); }

private:
    // Works on local copies first, so a refused field leaves the rule untouched and the dialog
    // open. The copies start from the stored edges because ReadMeasures writes only fields whose
    // text changed: an edge of 1.23456 inches shows as 1.235 and, unedited, is stored back as
    // 1.23456.
    void Confirm(Dialog& dlg) override {
        Rule& r = sign_.rules[rule_];
        float top = r.top, right = r.right, left = r.left, bottom = r.bottom;
        // The array order is the reading order: with both top and left illegal, the message is the
        // one for top.
        const MeasureField fields[] = {
            {kRuleTop, QT_TRANSLATE_NOOP("Placardo", "Illegal top entered"), &top},
            {kRuleRight, QT_TRANSLATE_NOOP("Placardo", "Illegal right entered"), &right},
            {kRuleLeft, QT_TRANSLATE_NOOP("Placardo", "Illegal left entered"), &left},
            {kRuleBottom, QT_TRANSLATE_NOOP("Placardo", "Illegal bottom entered"), &bottom}};
        if (!ReadMeasures(dlg, fields)) return;
        r.top = top;
        r.right = right;
        r.left = left;
        r.bottom = bottom;
        StoreColor();
        dlg.EndDialog(1);
    }

    Sign& sign_;
    int rule_;
};

}  // namespace

int RunRuleDialog(EditorContext& ctx, QWidget* owner) {
    return RunElementDialog<RuleProcedure>(ctx, owner, "RuleDialog", ctx.shell.curEditRule,
                                           kMaxRules);
}

}  // namespace placardo
