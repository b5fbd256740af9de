// "AddLogoDialog": a picture made into a logo and shown as it will print, with what it draws
// otherwise than the picture looks, before anything is written to the library. A bitmap's
// colours may be changed, and it is traced again.

#include <QByteArray>
#include <QtCore/QtGlobal>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/editor_context.h"
#include "editor/editor_dialogs.h"
#include "model/catalogue.h"
#include "model/logo_library.h"
#include "platform/cursor.h"
#include "platform/dialog.h"
#include "platform/dialogs.h"
#include "platform/input_file.h"
#include "platform/quoted.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"
#include "symbols/interpreter.h"
#include "symbols/raster_logo.h"
#include "translations/ui_language.h"

namespace placardo {
namespace {

using namespace dlg;

// The logo keeps this many pixels clear of the picture's frame.
constexpr int kPictureMargin = 8;

// A logo's name from its file's: printable ASCII, made unique among the library's.
std::string LogoName(const std::string& path) {
    const std::string base = LogoNameOfFile(path, kMaxLogoName - 4);
    const std::vector<std::string>& taken = LogoNames();
    std::string name = base;
    for (int n = 2; std::find(taken.begin(), taken.end(), name) != taken.end(); ++n)
        name = base + " " + std::to_string(n);
    return name;
}

class AddLogoProcedure final : public DialogProcedure {
public:
    AddLogoProcedure(EditorContext& ctx, const std::string& path, QByteArray picture,
                     LogoProgram logo, ColorRef background, ColorRef color)
        : ctx_(ctx),
          path_(path),
          picture_(std::move(picture)),
          logo_(std::move(logo)),
          background_(background),
          color_(color) {}

    int number() const { return number_; }

    void OnInitDialog(Dialog& dlg) override {
        dlg.SetItemText(kLogoName, LogoName(path_));
        if (logo_->colours > 0) {
            for (int n = 1; n <= kMaxLogoColours; ++n)
                dlg.InsertString(kLogoColours, -1, std::to_string(n));
            dlg.SetCurSel(kLogoColours, kDefaultLogoColours - 1);
        } else {
            dlg.EnableItem(kLogoColours, false);  // an SVG picture keeps its own colours
        }
        ShowLogo(dlg);
    }

    void OnActivate(Dialog& dlg) override { dlg.SetItemFocus(std::exchange(focus_, kLogoOk)); }

    void OnPaint(Dialog& dlg, int id, Surface& surface) override {
        if (id != kLogoPicture) return;
        const DeviceRect area = dlg.ItemRect(kLogoPicture);
        surface.FillRectRegion(area, Brush{background_});
        if (!logo_) return;
        // On screen an inch is 72 pixels, and the program's box is a size high and the logo's
        // width factor times that wide.
        const float width = static_cast<float>(area.right - area.left - 2 * kPictureMargin);
        const float height = static_cast<float>(area.bottom - area.top - 2 * kPictureMargin);
        const float size = std::min(height, width / logo_->width) / 72.0f;
        const float left =
            static_cast<float>(area.left) + (width - size * 72.0f * logo_->width) / 2;
        const float bottom = static_cast<float>(area.bottom) - (height - size * 72.0f) / 2;
        ctx_.symbols.engine.BackColor = background_;
        PrintSym(ctx_.symbols.engine, surface, (left + kPictureMargin) / 72.0f,
                 (bottom - kPictureMargin) / 72.0f, logo_->text.c_str(), size, color_,
                 kTargetScreen);
    }

    void OnCommand(Dialog& dlg, int id, Notification code) override {
        if (id == kLogoColours && code == Notification::SelChange)
            Retrace(dlg);
        else if (id == kLogoOk && code == Notification::Clicked)
            Add(dlg);
        else if (id == kLogoCancel && code == Notification::Clicked)
            dlg.EndDialog(0);
    }

private:
    // The picture traced again in the colours chosen; one that cannot be says why, and OK
    // waits for a count that can.
    void Retrace(Dialog& dlg) {
        const int colours = dlg.GetCurSel(kLogoColours) + 1;
        ShowCursor(CursorShape::Wait);
        error_.clear();
        logo_ = ConvertPictureLogo(picture_, colours, false, error_);
        ShowCursor(CursorShape::Arrow);
        if (!logo_)
            error_ = WithArg(Translated("Placardo", "It cannot be traced in %n colours: %1",
                                        "It cannot be traced in %n colour: %1", colours),
                             error_);
        ShowLogo(dlg);
    }

    void ShowLogo(Dialog& dlg) {
        dlg.EnableItem(kLogoOk, logo_.has_value());
        const std::string about = logo_ ? About(*logo_) : error_ + ".";
        dlg.SetItemText(kLogoAbout, about);
        dlg.SetItemAccessibleText(
            kLogoPicture,
            Translated("Placardo", logo_
                                       ? QT_TRANSLATE_NOOP("Placardo", "The logo as it will print")
                                       : QT_TRANSLATE_NOOP("Placardo", "No logo")),
            about);
        dlg.InvalidateItem(kLogoPicture);
    }

    static std::string About(const LogoProgram& logo) {
        std::string text;
        // An unfaithful trace's colours and match are among what it draws otherwise.
        const int colours = logo.colours;
        if (colours > 0 && logo.matched >= kFaithfulShare)
            text = WithArg(
                Translated("Placardo", "Traced in %n colours, matching %1 % of its pixels. ",
                           "Traced in %n colour, matching %1 % of its pixels. ", colours),
                std::to_string(static_cast<int>(logo.matched * 100)));
        if (logo.approximated.empty())
            return text + Translated("Placardo", "It prints as the picture looks.");
        text += Translated("Placardo", "It prints otherwise than the picture looks:");
        for (const std::string& what : logo.approximated) text += "\n- " + what;
        return text + ".";
    }

    // Into the library, as the tool adds it; a name refused keeps the dialog open.
    void Add(Dialog& dlg) {
        if (!logo_) return;
        const std::string name = dlg.GetItemText(kLogoName, 256);
        std::string error;
        int number = 0;
        if (!AddLogo(LogoFolder(), {name, logo_->width, logo_->text}, number, error)) {
            ShowError(ctx_, &dlg,
                      WithArg(Translated("Placardo", "Can not add the logo: %1."), error));
            focus_ = kLogoName;  // and again when the dialog comes back from the box
            dlg.SetItemFocus(kLogoName);
            return;
        }
        number_ = number;
        dlg.EndDialog(1);
    }

    EditorContext& ctx_;
    const std::string& path_;
    const QByteArray picture_;
    std::optional<LogoProgram> logo_;
    std::string error_;  // why logo_ is empty, as a sentence
    ColorRef background_;
    ColorRef color_;
    int focus_ = kLogoOk;
    int number_ = -1;
};

}  // namespace

int RunAddLogoDialog(EditorContext& ctx, QWidget* owner, const std::string& path,
                     ColorRef background, ColorRef color) {
    std::string error;
    const auto bytes = ReadWholeFile(path, "picture", kMaxRasterBytes, error);
    std::optional<LogoProgram> logo;
    QByteArray picture;
    if (bytes) {
        picture = QByteArray::fromStdString(*bytes);
        logo = ConvertPictureLogo(picture, kDefaultLogoColours, false, error);
    }
    if (!logo) {
        ShowError(ctx, owner,
                  WithArg(Translated("Placardo", "Can not make a logo of %1:"), Quoted(path)) +
                      "\n" + error + ".");
        return -1;
    }
    AddLogoProcedure procedure(ctx, path, std::move(picture), std::move(*logo), background, color);
    ctx.dialogs.Run(owner, *FindDialogTemplate("AddLogoDialog"), procedure);
    return procedure.number();
}

}  // namespace placardo
