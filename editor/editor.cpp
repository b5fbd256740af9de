#include "editor/editor.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <iostream>

#include "editor/batch_commands.h"
#include "editor/draw_area.h"
#include "editor/gallery.h"
#include "editor/main_frame.h"
#include "editor/title_screen.h"
#include "editor/user_parts.h"
#include "model/parts.h"
#include "platform/frame_window.h"
#include "platform/window_place.h"
#include "resources/icons.h"

namespace placardo {

Editor::Editor(MessageBoxes& boxes, Dialogs& dialogs, const QString& settingsFile)
    : ctx_(boxes, dialogs, settingsFile),
      frame_(std::make_unique<FrameWindow>(QString::fromLatin1(kCaption))),
      main_(new MainFrame(ctx_, frame_.get())) {
    ctx_.windows.frame = frame_.get();
    LoadLogos();
    ReadUserParts(ctx_);
    if (const char* const* icon = FindIcon("Placardo")) frame_->setWindowIcon(QIcon(QPixmap(icon)));
    frame_->SetClient(main_);
    frame_->SetKeyboardHome([this]() -> QWidget* {
        const EditorWindows& w = ctx_.windows;
        if (w.hWndFirstScreen) return w.hWndFirstScreen;
        if (ctx_.shell.isShowControl) return FirstPreview(ctx_);
        return w.hWndDrawArea;
    });
    frame_->SetFileDrop(OpensByName,
                        [this](const std::string& path) { OpenDroppedFile(ctx_, path); });
    main_->Create();
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.push_back(screen->availableGeometry());
    const auto place = ReadWindowPlace(settingsFile, screens);
    frame_->setGeometry(place ? place->rect : QRect(50, 50, kBaseWSize, kBaseHSize));
    if (place && place->maximized)
        frame_->showMaximized();
    else
        frame_->show();
    // Its failure is said over the window it concerns, as the part files that cannot be read.
    ClaimWorkingFile(ctx_);
    TellUnreadPartFiles(ctx_, frame_.get());
}

// However the editor ends, its window's place is kept for the next start. Nothing else is lost
// when it cannot be: a message would come after the window has gone.
Editor::~Editor() {
    std::string error;
    if (!WriteWindowPlace(ctx_.settingsFile, {frame_->normalGeometry(), frame_->isMaximized()},
                          error))
        std::cerr << "placardo: the window's place is not kept: " << error << '\n';
}

}  // namespace placardo
