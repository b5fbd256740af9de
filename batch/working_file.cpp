#include "batch/working_file.h"

#include <QFile>
#include <QFileInfo>

#include "platform/atomic_file.h"
#include "platform/input_file.h"
#include "platform/quoted.h"

namespace placardo {
namespace {

// More editors than this at once are not expected; the last name is shared only then.
constexpr int kMaxWorkingFiles = 64;
// The longest path the system takes.
constexpr std::uint64_t kMaxBatchName = 4096;

QString WorkFileName(const QString& directory, int n) {
    const QString name =
        n == 1 ? QString::fromLatin1(kWorkFileName) : QStringLiteral("signtemp-%1.tmp").arg(n);
    return directory + QLatin1Char('/') + name;
}

// The lock of a working file, taken when no running editor holds it.
std::unique_ptr<QLockFile> TryLock(const QString& file) {
    auto lock = std::make_unique<QLockFile>(file + QStringLiteral(".lock"));
    // Held for a whole run: only a dead owner makes a lock stale, never its age.
    lock->setStaleLockTime(0);
    lock->tryLock(0);
    return lock;
}

}  // namespace

WorkingFile::WorkingFile(std::string path, std::unique_ptr<QLockFile> lock)
    : path_(std::move(path)), lock_(std::move(lock)) {}

WorkingFile::~WorkingFile() = default;

std::unique_ptr<WorkingFile> WorkingFile::Claim(const QString& directory, std::string& error) {
    bool denied = false;
    for (int n = 1; n <= kMaxWorkingFiles; ++n) {
        const QString file = WorkFileName(directory, n);
        auto lock = TryLock(file);
        if (!lock->isLocked()) {
            denied = denied || lock->error() == QLockFile::PermissionError;
            continue;
        }
        if (QFileInfo::exists(file)) continue;  // a left-over batch, kept for the user
        // A name left beside no working file belongs to no batch; a new batch writes its own.
        QFile::remove(QString::fromStdString(BatchNamePath(file.toStdString())));
        return std::unique_ptr<WorkingFile>(new WorkingFile(file.toStdString(), std::move(lock)));
    }
    error = "no working file for batches can be made in '" + directory.toStdString() + "': " +
            (denied ? "permission denied"
                    : "every name is taken by a running editor or a left-over batch");
    return nullptr;
}

std::vector<std::unique_ptr<WorkingFile>> FindLeftOverBatches(const QString& directory) {
    std::vector<std::unique_ptr<WorkingFile>> found;
    for (int n = 1; n <= kMaxWorkingFiles; ++n) {
        const QString file = WorkFileName(directory, n);
        const QFileInfo info(file);
        if (!info.exists()) continue;
        auto lock = TryLock(file);
        if (!lock->isLocked()) continue;  // its editor is running
        if (info.isFile() && info.size() == 0) {
            std::string ignored;
            RemoveWorkingFile(file.toStdString(), ignored);
            continue;
        }
        found.push_back(
            std::unique_ptr<WorkingFile>(new WorkingFile(file.toStdString(), std::move(lock))));
    }
    return found;
}

std::string BatchNamePath(const std::string& workFile) { return workFile + ".name"; }

bool WriteBatchName(const std::string& workFile, const std::string& batchFile, std::string& error) {
    return WriteFileAtomically(BatchNamePath(workFile), batchFile, error);
}

std::optional<std::string> ReadBatchName(const std::string& workFile) {
    std::string error;
    auto name = ReadWholeFile(BatchNamePath(workFile), "batch name", kMaxBatchName, error);
    if (!name || name->empty()) return std::nullopt;
    return name;
}

bool RemoveWorkingFile(const std::string& workFile, std::string& error) {
    for (const std::string& path : {workFile, BatchNamePath(workFile)}) {
        QFile file(QString::fromStdString(path));
        if (file.exists() && !file.remove()) {
            error = "cannot delete " + Quoted(path) + ": " + file.errorString().toStdString();
            return false;
        }
    }
    return true;
}

}  // namespace placardo
