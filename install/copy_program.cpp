#include "install/copy_program.h"

#include <QDir>
#include <QFile>
#include <memory>
#include <new>

#include "platform/atomic_file.h"
#include "platform/message_box.h"
#include "platform/quoted.h"

namespace placardo::install {
namespace {

void Fail(CopyDialog& dialog, MessageBoxes& boxes, const std::string& text, const char* caption,
          BoxIcon icon = BoxIcon::Stop) {
    boxes.Show(dialog.Owner(), {text, caption, icon, BoxButtons::Ok});
}

}  // namespace

bool CopyProgram(const CopyFiles& files, CopyDialog& dialog, MessageBoxes& boxes) {
    QFile source(files.source);
    if (!source.open(QIODevice::ReadOnly)) {
        Fail(dialog, boxes, "Could not Open source file", "Error");
        return false;
    }
    QDir().mkpath(files.targetDir);
    std::string error;
    AtomicFile target(QFile::encodeName(files.target).toStdString(), error);
    if (!target.device()) {
        Fail(dialog, boxes, "Error while creating file\n" + error, "Error");
        return false;
    }

    const long long blocks = source.size() / kCopyBlockSize + 1;
    const std::unique_ptr<char[]> buffer(new (std::nothrow) char[kCopyBlockSize]());
    if (!buffer) {
        Fail(dialog, boxes, "Out of System Memory...", "System Error", BoxIcon::None);
        return false;
    }

    for (long long block = 0;; ++block) {
        dialog.ShowProgress(block, blocks);
        const qint64 got = source.read(buffer.get(), kCopyBlockSize);
        if (got < 0) {
            Fail(dialog, boxes, "Failure in reading file...", "ERROR");
            return false;
        }
        dialog.HandleOneMessage();
        if (dialog.CancelRequested()) return false;
        // A failed write (a full disk) fails the commit.
        if (target.device()->write(buffer.get(), got) != got || got < kCopyBlockSize) break;
    }

    // The reason on a line of its own, naming the path, as the launcher entry's messages do.
    if (!target.Commit(error)) {
        Fail(dialog, boxes, "Error while writing file\n" + error, "Error");
        return false;
    }
    if (!QFile::setPermissions(files.target, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                 QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                 QFileDevice::ExeOther)) {
        Fail(dialog, boxes,
             "Error while writing file\ncannot make " +
                 Quoted(QFile::encodeName(files.target).toStdString()) + " executable",
             "Error");
        return false;
    }
    return true;
}

}  // namespace placardo::install
