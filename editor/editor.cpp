#include "editor/editor.h"

#include <QIcon>
#include <QPixmap>

#include "editor/batch/batch_commands.h"
#include "editor/main_frame.h"
#include "platform/frame_window.h"
#include "resources/icons.h"

namespace placardo {

Editor::Editor(MessageBoxes& boxes, Dialogs& dialogs, const QString& settingsFile)
    : ctx_(boxes, dialogs, settingsFile),
      frame_(std::make_unique<FrameWindow>(QString::fromLatin1(kCaption))),
      main_(new MainFrame(ctx_, frame_.get())) {
    if (const char* const* icon = FindIcon("Placardo")) frame_->setWindowIcon(QIcon(QPixmap(icon)));
    ctx_.windows.frame = frame_.get();
    frame_->SetClient(main_);
    main_->Create();
    frame_->setGeometry(50, 50, kBaseWSize, kBaseHSize);
    frame_->show();
    // Its failure is said over the window it concerns.
    ClaimWorkingFile(ctx_);
}

Editor::~Editor() = default;

}  // namespace placardo
