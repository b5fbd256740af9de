#pragma once
// Copies the editor's program file from the distribution folder into the target directory in
// blocks of 2048 bytes, drawing the progress before each block and handling one pending message
// after each read, which is how a press of Cancel is seen. The copy goes to a temporary name
// beside the target and takes the program's name only when complete, so a failed or cancelled
// copy leaves no partial program file (and an earlier installed one as it was).

#include <QString>
#include <functional>

class QWidget;

namespace placardo {
class MessageBoxes;
}

namespace placardo::install {

inline constexpr int kCopyBlockSize = 2048;

// The copy's view of its dialog.
class CopyDialog {
public:
    virtual ~CopyDialog() = default;
    // Draws the progress before block k of n is read.
    virtual void ShowProgress(long long block, long long blocks) = 0;
    // Handles one pending message, when there is one.
    virtual void HandleOneMessage() = 0;
    virtual bool CancelRequested() const = 0;
    // The window failures are shown over.
    virtual QWidget* Owner() = 0;
};

struct CopyFiles {
    QString source;
    QString targetDir;  // created when missing
    QString target;     // made executable
};

// Runs once the whole file is copied, before it takes the program's name; false abandons the
// copy (after saying why).
using BeforeCommit = std::function<bool()>;

// True when the whole file was copied; a failure shows its message, a cancel none.
bool CopyProgram(const CopyFiles& files, CopyDialog& dialog, MessageBoxes& boxes,
                 const BeforeCommit& beforeCommit = {});

}  // namespace placardo::install
