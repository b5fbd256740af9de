#include "editor/editor.h"

#include <QIcon>
#include <QPixmap>

#include "editor/batch/batch_commands.h"
#include "editor/main_frame.h"
#include "model/catalogue.h"
#include "platform/frame_window.h"
#include "resources/icons.h"
#include "symbols/symbol_state.h"

namespace placardo {

Editor::Editor(MessageBoxes& boxes, Dialogs& dialogs, const QString& settingsFile)
    : ctx_(boxes, dialogs, settingsFile),
      frame_(std::make_unique<FrameWindow>(QString::fromLatin1(kCaption))),
      main_(new MainFrame(ctx_, frame_.get())) {
    // The symbol engine and the catalogue keep their last results between calls: a new editor
    // starts from none.
    ResetSymState();
    ResetCatalogue();
    // A logo whose files cannot be read is missing; a sign that uses it says so when drawn.
    std::vector<std::string> unreadable;
    SetLogoLibrary(LoadLogoLibrary(LogoFolder(), unreadable));
    if (const char* const* icon = FindIcon("Placardo")) frame_->setWindowIcon(QIcon(QPixmap(icon)));
    ctx_.windows.frame = frame_.get();
    ClaimWorkingFile(ctx_);
    frame_->SetClient(main_);
    main_->Create();
    frame_->setGeometry(50, 50, kBaseWSize, kBaseHSize);
    frame_->show();
}

Editor::~Editor() = default;

}  // namespace placardo
