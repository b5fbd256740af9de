#pragma once
// The button bar ("Placardo:ButtonBar") along the bottom of the main window while a batch is
// being built or is open: push buttons for the batch, whose commands go to the main window.

#include "batch/batch_files.h"
#include "platform/window.h"

namespace placardo {

inline constexpr int kButtonBarHeight = 22;

class ButtonBar final : public Window {
public:
    // The buttons of batchMode; the bar sits at (0, y), width x 22 pixels.
    ButtonBar(Window* mainFrame, int width, int y, BatchMode batchMode);

protected:
    void OnPaint(Surface& surface) override;
};

}  // namespace placardo
