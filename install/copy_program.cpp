#include "install/copy_program.h"

#include <QDir>
#include <QFile>
#include <memory>
#include <new>

#include "platform/atomic_file.h"
#include "platform/message_box.h"
#include "platform/quoted.h"
#include "translations/ui_language.h"

namespace placardo::install {
namespace {

constexpr unsigned kProgramMode = 0755;

void Fail(CopyDialog& dialog, MessageBoxes& boxes, const std::string& text,
          const std::string& caption, BoxIcon icon = BoxIcon::Stop) {
    boxes.Show(dialog.Owner(), {text, caption, icon, BoxButtons::Ok});
}

}  // namespace

bool CopyProgram(const CopyFiles& files, CopyDialog& dialog, MessageBoxes& boxes,
                 const BeforeCommit& beforeCommit) {
    QFile source(files.source);
    if (!source.open(QIODevice::ReadOnly)) {
        Fail(dialog, boxes, Translated("Placardo", "Could not Open source file"),
             Translated("Placardo", "Error"));
        return false;
    }
    QDir().mkpath(files.targetDir);
    std::string error;
    // A link planted at the program's name is replaced, never written through.
    AtomicFile target(QFile::encodeName(files.target).toStdString(), error, Links::Replace);
    if (!target.device()) {
        Fail(dialog, boxes, Translated("Placardo", "Error while creating file\n") + error,
             Translated("Placardo", "Error"));
        return false;
    }

    const long long blocks = source.size() / kCopyBlockSize + 1;
    const std::unique_ptr<char[]> buffer(new (std::nothrow) char[kCopyBlockSize]());
    if (!buffer) {
        Fail(dialog, boxes, Translated("Placardo", "Out of System Memory..."),
             Translated("Placardo", "System Error"), BoxIcon::None);
        return false;
    }

    for (long long block = 0;; ++block) {
        dialog.ShowProgress(block, blocks);
        const qint64 got = source.read(buffer.get(), kCopyBlockSize);
        if (got < 0) {
            Fail(dialog, boxes, Translated("Placardo", "Failure in reading file..."),
                 Translated("Placardo", "ERROR"));
            return false;
        }
        dialog.HandleOneMessage();
        if (dialog.CancelRequested()) return false;
        // A failed write (a full disk) fails the commit.
        if (target.device()->write(buffer.get(), got) != got || got < kCopyBlockSize) break;
    }

    if (beforeCommit && target.failure() == 0 && !beforeCommit()) return false;
    // Executable before it has the program's name: never a moment as a file that cannot run. The
    // reason on a line of its own, naming the path, as the launcher entry's messages do.
    if (!target.SetMode(kProgramMode, error) || !target.Commit(error)) {
        Fail(dialog, boxes, Translated("Placardo", "Error while writing file\n") + error,
             Translated("Placardo", "Error"));
        return false;
    }
    return true;
}

}  // namespace placardo::install
