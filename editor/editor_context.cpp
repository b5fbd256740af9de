#include "editor/editor_context.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include "model/device_units.h"
#include "model/parts.h"
#include "model/sign_check.h"
#include "platform/frame_window.h"
#include "platform/message_box.h"
#include "resources/command_ids.h"
#include "translations/ui_language.h"

namespace placardo {

EditorContext::EditorContext(MessageBoxes& messageBoxes, Dialogs& modalDialogs, QString settings)
    : sign(EmptySign()),
      tempSign(EmptySign()),
      colors(FactoryPalette()),
      boxes(messageBoxes),
      dialogs(modalDialogs),
      settingsFile(std::move(settings)),
      quit([] { QCoreApplication::exit(0); }),
      openUrl([](const std::string& url) {
          return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
      }) {
    for (int i = 0; i < kNumPartMenuIds; ++i)
        shell.partMenuId[i] = static_cast<int16_t>(cmd::kFirstPart + i);
}

float EditorContext::ToPixelsF(float inches) const {
    return inches * 72.0f * PartScale(PartOf(sign)) * shell.globalScale;
}

float EditorContext::ToInches(int pixels) const {
    return static_cast<float>(pixels / 72.0 / PartScale(PartOf(sign)) / shell.globalScale);
}

int EditorContext::ToPixels(float inches) const {
    return InchesToPixels(inches, PartOf(sign), shell.globalScale);
}

void ShowMessage(EditorContext& ctx, const std::string& text, const std::string& caption) {
    ShowBox(ctx, {text, caption, BoxIcon::None, BoxButtons::Ok});
}

BoxAnswer ShowBox(EditorContext& ctx, const BoxRequest& request) {
    // The main window, not the active one: that is null while nothing has the focus (as under a
    // bare X server), and the box would open away from the window it speaks of.
    return ctx.boxes.Show(ctx.windows.frame, request);
}

void ShowFileError(EditorContext& ctx, const std::string& error) {
    // The file layers word their reasons as clauses ("cannot write ..."): a box shows a sentence.
    std::string text = error;
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    ShowBox(ctx, {text + (text.ends_with('.') ? "" : "."), Translated("Placardo", "Error"),
                  BoxIcon::Exclamation, BoxButtons::Ok});
}

}  // namespace placardo

namespace placardo {

void ShowError(EditorContext& ctx, QWidget* owner, const std::string& text) {
    ctx.boxes.Show(owner, {text, Translated("Placardo", "Error"), BoxIcon::Stop, BoxButtons::Ok});
}

}  // namespace placardo
