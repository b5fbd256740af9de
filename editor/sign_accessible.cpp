/*
 * Describes the sign and its read-outs to assistive technology through Qt's accessibility types,
 * and sums up a sign as a line of text. The draw area gets two callbacks that must agree: one
 * lists the parts as lines, symbols, then rules, and the other gives the selection as an index
 * into that list. Line and symbol positions come from the selection's frames, so they are as
 * current as the last frame rebuild. The main window's callback reports the texts that drawing has
 * left in the editor context.
 */
#include "editor/sign_accessible.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <string>

#include "batch/record_store.h"
#include "editor/editor_context.h"
#include "model/catalogue.h"
#include "model/line_style.h"
#include "model/line_text.h"
#include "model/parts.h"
#include "model/sign_check.h"
#include "model/text_codec.h"
#include "platform/accessible.h"

namespace placardo {
namespace {

// Indexed by LineStyle, so the order matters. The macro only marks the words for translation; they
// are looked up when a part is described, in the language then in use.
constexpr const char* kStyles[] = {
    QT_TRANSLATE_NOOP("Placardo", "plain"), QT_TRANSLATE_NOOP("Placardo", "bold"),
    QT_TRANSLATE_NOOP("Placardo", "italic"), QT_TRANSLATE_NOOP("Placardo", "bold italic")};

QString Q(const std::string& text) { return QString::fromStdString(text); }
QString FromSign(std::string_view field) { return Q(Utf8FromWindows1252(field)); }

// A length in the unit of the view: "0.370 inch" or "9.4 mm".
QString Length(const EditorContext& ctx, float inches) {
    char text[32];
    if (ctx.shell.IsInch)
        std::snprintf(text, sizeof text, "%.3f", static_cast<double>(inches));
    else
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(inches) * 25.4);
    return ctx.shell.IsInch
               ? QCoreApplication::translate("Placardo", "%1 inch").arg(QString::fromLatin1(text))
               : QCoreApplication::translate("Placardo", "%1 mm").arg(QString::fromLatin1(text));
}

QRect RectOf(const ElementFrame& f) {
    // A QRect made from two points includes both, so a frame from 10 to 20 is reported 11 pixels
    // wide.
    return QRect(QPoint(f.left, f.top), QPoint(f.right, f.bottom));
}

// The pictogram's name as the symbol dialog lists it, without a catalogue code after it.
QString SymbolName(int16_t category, int16_t index) {
    // Checked before the table is read, since the index comes from the sign and may not fit the
    // category.
    if (index < 0 || index >= CategorySize(category))
        return QCoreApplication::translate("Placardo", "Unknown symbol");
    const char* listed = GetSymbolType(category)[index];
    // A logo's name is the user's own.
    QString name = category == kLogoCategory ? FromSign(listed)
                                             : QCoreApplication::translate("Symbol", listed);
    // Four spaces separate name and code: "Exit    A12" becomes "Exit". A name without them is
    // kept whole.
    if (const qsizetype code = name.indexOf(QLatin1String("    ")); code >= 0) name.truncate(code);
    return name;
}

// The order of the three loops is a contract with SelectedPart, which counts through them in the
// same way. Adding, skipping or moving a part here shifts the index it must return.
std::vector<AccessiblePart> SignParts(const EditorContext& ctx) {
    const Sign& s = ctx.sign;
    std::vector<AccessiblePart> parts;
    for (int i = 0; i < LineCount(s); ++i) {
        const int style = LineStyle(s, i);
        parts.push_back({QAccessible::StaticText, Q(LineText(s, i)),
                         QCoreApplication::translate("Placardo", "Text line %1: %2, %3, %4")
                             .arg(i + 1)
                             .arg(FromSign(FieldText(s.lineFont[i])))
                             .arg(QCoreApplication::translate(
                                 "Placardo", kStyles[style >= 0 && style < 4 ? style : 0]))
                             .arg(Length(ctx, s.lineSize[i])),
                         RectOf(ctx.selection.ButtonRect[i])});
    }
    for (int i = 0; i < SymbolCount(s); ++i)
        parts.push_back({QAccessible::Graphic, SymbolName(s.symbolCategory[i], s.symbolIndex[i]),
                         QCoreApplication::translate("Placardo", "Symbol %1, %2 high")
                             .arg(i + 1)
                             .arg(Length(ctx, s.symbolSize[i])),
                         RectOf(ctx.selection.SymbolRect[i])});
    for (int i = 0; i < RuleCount(s); ++i) {
        const Rule& r = s.rules[i];
        parts.push_back({QAccessible::Separator,
                         QCoreApplication::translate("Placardo", "Rule %1").arg(i + 1),
                         QCoreApplication::translate("Placardo", "%1 wide, %2 high")
                             .arg(Length(ctx, r.right - r.left))
                             .arg(Length(ctx, r.bottom - r.top)),
                         QRect(QPoint(ctx.ToPixels(r.left), ctx.ToPixels(r.top)),
                               QPoint(ctx.ToPixels(r.right), ctx.ToPixels(r.bottom)))});
    }
    return parts;
}

// The part of the selection: its first line, else its first symbol, else its first rule.
int SelectedPart(const EditorContext& ctx) {
    const Sign& s = ctx.sign;
    for (int i = 0; i < LineCount(s); ++i)
        if (ctx.selection.ButtonRect[i].selected) return i;
    // Symbols come after all the lines: with three lines, the second symbol is part 3 + 1 = 4.
    for (int i = 0; i < SymbolCount(s); ++i)
        if (ctx.selection.SymbolRect[i].selected) return LineCount(s) + i;
    for (int i = 0; i < RuleCount(s); ++i)
        if (s.rules[i].selected) return LineCount(s) + SymbolCount(s) + i;
    // No part is selected.
    return -1;
}

std::vector<AccessiblePart> ReadoutParts(const EditorContext& ctx) {
    std::vector<AccessiblePart> parts;
    auto add = [&](const std::string& text) {
        // Empty and single-space texts are placeholders with nothing to read out, so they make no
        // part.
        if (!text.empty() && text != " ")
            parts.push_back({QAccessible::StaticText, Q(text), QString(), QRect()});
    };
    // Until the draw area exists there is no sign to report on.
    if (!ctx.windows.hWndDrawArea) return parts;
    add(ctx.area.lastSizeLabel);
    for (const std::string& line : ctx.area.readoutLines) add(line);
    if (ctx.shell.batchMode != BatchMode::Single) {
        std::string error;
        // Counted again at each query, so the total follows the work file. The error text is not
        // used: a count of zero or less just drops the "of" part.
        const long count = RecordCount(ctx.batch.workFilePath, error);
        // curSign counts from zero, the spoken number from one.
        const QString number = QString::number(ctx.shell.curSign + 1);
        add((count > 0
                 ? QCoreApplication::translate("Placardo", "Sign #%1 of %2").arg(number).arg(count)
                 : QCoreApplication::translate("Placardo", "Sign #%1").arg(number))
                .toStdString());
    }
    return parts;
}

// Where an element stands across the sign, from its justification and margin.
QString Where(const EditorContext& ctx, int16_t justify, float margin, float width) {
    // The margin is the anchor's distance from the left edge for each justification. On the right
    // it is turned round: width 8 and margin 7.5 read as 0.5 in from the right.
    switch (justify) {
        case 1:
            return QCoreApplication::translate("Placardo", "at the right, %1 in")
                .arg(Length(ctx, width - margin));
        case 2:
            // The formats centre on the nominal width, a little inside the insert's own.
            return std::abs(margin - width / 2) < 0.1f
                       ? QCoreApplication::translate("Placardo", "in the centre")
                       : QCoreApplication::translate("Placardo", "centred %1 from the left")
                             .arg(Length(ctx, margin));
        default:
            return QCoreApplication::translate("Placardo", "at the left, %1 in")
                .arg(Length(ctx, margin));
    }
}

}  // namespace

// The sign is passed separately and need not be the working one; the context supplies the unit for
// the lengths. Rules are left out, so a sign made only of rules reads as having no text or symbol.
QString SummarizeSign(const EditorContext& ctx, const Sign& s) {
    const float width = PartWidth(PartOf(s));
    QStringList said;
    for (int i = 0; i < LineCount(s); ++i)
        said << Q(LineText(s, i)) + u' ' + Where(ctx, s.lineJustify[i], s.lineMargin[i], width);
    for (int i = 0; i < SymbolCount(s); ++i)
        said << SymbolName(s.symbolCategory[i], s.symbolIndex[i]) + u' ' +
                    Where(ctx, s.symbolJustify[i], s.symbolMargin[i], width);
    return said.isEmpty() ? QCoreApplication::translate("Placardo", "no text or symbol")
                          : said.join(QStringLiteral("; "));
}

void MakeSignAccessible(EditorContext& ctx, QWidget& area) {
    area.setAccessibleName(QCoreApplication::translate("Placardo", "Sign"));
    // The callbacks hold the context by reference, so it must outlive their use by the widget.
    // They build their answer when asked, which is why an edit needs no second call here.
    SetAccessible(area, {QAccessible::Canvas,
                         {},
                         [&ctx] { return SignParts(ctx); },
                         [&ctx] { return SelectedPart(ctx); }});
}

void MakeReadoutsAccessible(EditorContext& ctx, QWidget& main) {
    // The read-outs have no selection, so that callback stays empty, and their parts carry no
    // rectangle.
    SetAccessible(main, {QAccessible::Client, {}, [&ctx] { return ReadoutParts(ctx); }, {}});
}

}  // namespace placardo
