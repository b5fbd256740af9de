#pragma once
// The one way files are written: into a temporary file beside the target, every write checked,
// flushed to the disk and renamed over the target, so a failure anywhere (a full disk, a kill)
// leaves the previous file whole. Paths are bytes, passed to the system as they are.

#include <QIODevice>
#include <memory>
#include <span>
#include <string>

namespace placardo {

// Writes to a file descriptor it does not own (a pipe or terminal too); the first failing write
// is remembered and fails every later one, so a writer that ignores a result cannot hide it.
class FileDescriptorDevice : public QIODevice {
public:
    explicit FileDescriptorDevice(int fd);
    bool isSequential() const override { return !seekable_; }
    bool seek(qint64 pos) override;
    qint64 size() const override;
    int failure() const { return errno_; }  // errno of the first failed write, 0 when none

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    int fd_;
    bool seekable_;
    int errno_ = 0;
};

// What a symlink at the name is: written through (its target replaced), or itself replaced by
// the new file, for names that only this program makes (its working files, an installation).
enum class Links { Follow, Replace };

class AtomicFile {
public:
    // Refuses (error set, device() null) a target that is neither a regular file nor a new name,
    // a symlink loop, and a file open for reading in this process (under any name). A symlink
    // followed is written through: its target is replaced, keeping that file's permissions and,
    // where the process may, its owner. The temporary file is removed on a terminating signal.
    AtomicFile(const std::string& path, std::string& error, Links links = Links::Follow);
    ~AtomicFile();  // without a commit the temporary file is removed and the target left alone
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    QIODevice* device();
    // The new file's permission bits, set before it takes the target's name.
    bool SetMode(unsigned mode, std::string& error);
    // errno of the first failed write, 0 while every write has succeeded: long work stops there.
    int failure() const { return device_ ? device_->failure() : 0; }
    // Checks every write, flushes and syncs, then renames over the target. False with a message
    // naming the path and the reason; the target is then as it was.
    bool Commit(std::string& error);
    // As Commit, but the file takes a name no entry holds yet: an existing file, link or
    // anything else at the name is left alone and the commit fails ("File exists").
    bool CommitNew(std::string& error);
    // Gives up when the content could not be made (why): the target stays as it was. Always
    // false, with a message naming the write error instead when one caused the failure.
    bool Abandon(const std::string& why, std::string& error);

private:
    void Discard();
    bool Finish(bool replace, std::string& error);

    std::string path_;    // as the caller named it, for messages
    std::string target_;  // the file replaced: path_ with its symlinks followed
    std::string temp_;
    int fd_ = -1;
    int slot_ = -1;  // among the temporaries removed on a signal
    std::unique_ptr<FileDescriptorDevice> device_;
};

bool WriteFileAtomically(const std::string& path, std::span<const char> bytes, std::string& error,
                         Links links = Links::Follow);

// Whether both names reach one file (same device and inode, links followed); false when either
// does not exist.
bool IsSameFile(const std::string& a, const std::string& b);

}  // namespace placardo
