#pragma once
// The working file of a batch lives in the program directory, one per running editor: the first
// editor uses "signtemp.tmp", a second one "signtemp-2.tmp", and so on. A lock file beside each
// ("signtemp.tmp.lock") says which editor is still running, so a working file whose lock no live
// editor holds was left by one that was killed (or left with a batch open) and can be offered
// back to the user. The lock is held by the system for the life of the editor's process, however
// it ends; the editor's temporary files are listed in it, so that the next start removes those
// a killed editor left. None of these names is ever followed as a symlink: a link found there
// is removed.

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace placardo {

inline constexpr const char* kWorkFileName = "signtemp.tmp";

// A working-file name held under its lock for as long as this lives.
class WorkingFile {
public:
    // The first name that no running editor holds and that no left-over batch occupies; the
    // file itself is not created here. Null when a lock cannot be made, the error naming the
    // lock file and the system's reason.
    static std::unique_ptr<WorkingFile> Claim(const QString& directory, std::string& error);
    ~WorkingFile();
    WorkingFile(const WorkingFile&) = delete;
    WorkingFile& operator=(const WorkingFile&) = delete;

    const std::string& path() const { return path_; }

private:
    WorkingFile(std::string path, int lock);
    friend std::vector<std::unique_ptr<WorkingFile>> FindLeftOverBatches(const QString& directory);

    std::string path_;
    int lock_;  // the open lock file, locked
};

// Every working file of the directory that holds signs and whose editor no longer runs, each
// locked for the caller while it decides; empty left-overs are removed on the way.
std::vector<std::unique_ptr<WorkingFile>> FindLeftOverBatches(const QString& directory);

// The batch file a working file belongs to is kept beside it ("signtemp.tmp.name"), so that a
// left-over can say whose signs it holds.
std::string BatchNamePath(const std::string& workFile);
bool WriteBatchName(const std::string& workFile, const std::string& batchFile, std::string& error);
// The name kept beside workFile; none when there is no such file, it cannot be read or it is
// longer than any path.
std::optional<std::string> ReadBatchName(const std::string& workFile);
// Whether a running editor whose working file is in directory has batchFile open (the batch
// named beside its working file is the same file, and the editor holds its lock), leaving out
// the one with the working file except.
bool OpenInAnEditor(const QString& directory, const std::string& batchFile,
                    const std::string& except = "");
// Whether a running editor other than the one with workFile has batchFile open (the batch named
// beside its working file is the same file).
bool OpenInAnotherEditor(const std::string& workFile, const std::string& batchFile);
// Deletes a working file and the name beside it; what is already gone is no failure.
bool RemoveWorkingFile(const std::string& workFile, std::string& error);

}  // namespace placardo
