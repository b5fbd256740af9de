#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/input_file.h"
#include "platform/quoted.h"
#include "platform/temporaries.h"

namespace placardo {
namespace {

// As the system resolves them; beyond this it reports a loop.
constexpr int kMaxSymlinkHops = 40;

std::string Directory(const std::string& path) {
    const auto slash = path.rfind('/');
    // A bare name such as "a.txt" lies in the current directory, and "/a.txt" gives "/" rather
    // than an empty string.
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

const char* NotRegular(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a directory";
    if (S_ISFIFO(mode)) return "it is a FIFO, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a regular file";
    if (S_ISSOCK(mode)) return "it is a socket, not a regular file";
    return "it is not a regular file";
}

struct Target {
    std::string path;
    std::optional<struct stat> existing;  // none for a new name
};

// The file to be replaced, which must be regular or not exist yet; symlinks are followed to it,
// or are themselves the name replaced.
std::optional<Target> Resolve(const std::string& path, Links links, std::string& why) {
    std::string p = path;
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0) {
            if (errno == ENOENT) return Target{p, std::nullopt};
            why = std::strerror(errno);
            return std::nullopt;
        }
        if (S_ISREG(st.st_mode)) return Target{p, st};
        if (S_ISLNK(st.st_mode) && links == Links::Replace) return Target{p, std::nullopt};
        if (!S_ISLNK(st.st_mode)) {
            why = NotRegular(st.st_mode);
            return std::nullopt;
        }
        if (hops == kMaxSymlinkHops) {
            why = std::strerror(ELOOP);
            return std::nullopt;
        }
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(p.c_str(), link.data(), link.size());
        if (n < 0) {
            why = std::strerror(errno);
            return std::nullopt;
        }
        link.resize(static_cast<std::size_t>(n));
        p = link.starts_with('/') ? link : Directory(p).append("/").append(link);
    }
}

std::string CannotWrite(const std::string& path, const std::string& why) {
    return "cannot write " + Quoted(path) + ": " + why;
}

constexpr const char* kBeingRead = "it is a file being read, which replacing would destroy";

// The name as it stands now, compared with the files open for reading: links are not followed,
// since the rename replaces the name itself.
bool NameIsBeingRead(const std::string& name) {
    struct stat st {};
    return ::lstat(name.c_str(), &st) == 0 && IsBeingRead({st.st_dev, st.st_ino});
}

// The name taken only where no entry holds it; where the file system cannot rename so, a second
// link made and the first removed does the same.
bool RenameAsNew(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

}  // namespace

FileDescriptorDevice::FileDescriptorDevice(int fd)
    : fd_(fd), seekable_(::lseek(fd, 0, SEEK_CUR) >= 0) {
    // Unbuffered, so that each write reaches writeData at once and a failure is known without a
    // flush.
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool FileDescriptorDevice::seek(qint64 pos) {
    if (!seekable_ || ::lseek(fd_, pos, SEEK_SET) < 0) return false;
    return QIODevice::seek(pos);
}

qint64 FileDescriptorDevice::size() const {
    struct stat st {};
    return seekable_ && ::fstat(fd_, &st) == 0 ? st.st_size : 0;
}

qint64 FileDescriptorDevice::writeData(const char* data, qint64 size) {
    if (errno_ != 0) return -1;
    qint64 done = 0;
    // The system may take fewer bytes than asked, say 4096 of 10000, so the loop goes on from
    // where it stopped.
    while (done < size) {
        const ssize_t n = ::write(fd_, data + done, static_cast<std::size_t>(size - done));
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes sets no errno, so EIO stands in; a zero in errno_ would read as
        // success.
        if (n <= 0) {
            errno_ = n < 0 ? errno : EIO;
            setErrorString(QString::fromLocal8Bit(std::strerror(errno_)));
            return -1;
        }
        done += n;
    }
    return done;
}

AtomicFile::AtomicFile(const std::string& path, std::string& error, Links links) : path_(path) {
    std::string why;
    const auto target = Resolve(path, links, why);
    if (!target) {
        error = CannotWrite(path, why);
        return;
    }
    // Device and inode are compared, not names, so a hard link to a file being read is found too.
    if (target->existing && IsBeingRead({target->existing->st_dev, target->existing->st_ino})) {
        error = CannotWrite(path, kBeingRead);
        return;
    }
    // The resolved path is given, not the caller's: rename works only within one file system, and
    // a followed link may lead to another.
    fd_ = CreateTemporary(target->path, temp_, slot_);
    if (fd_ < 0) {
        error = CannotWrite(path, std::strerror(errno));
        return;
    }
    target_ = target->path;
    if (target->existing) {
        const struct stat& st = *target->existing;
        // The owner first: a change of owner clears set-user-id bits the mode then restores. Only
        // a privileged writer can keep another owner; otherwise the file is the writer's own.
        [[maybe_unused]] const int owned = ::fchown(fd_, st.st_uid, st.st_gid);
        if (::fchmod(fd_, st.st_mode & 07777) != 0) {
            error = CannotWrite(path, std::strerror(errno));
            Discard();
            return;
        }
    }
    // Made last, so a device that is not null means that every earlier step succeeded.
    device_ = std::make_unique<FileDescriptorDevice>(fd_);
}

AtomicFile::~AtomicFile() { Discard(); }

QIODevice* AtomicFile::device() { return device_.get(); }

bool AtomicFile::SetMode(unsigned mode, std::string& error) {
    if (fd_ >= 0 && ::fchmod(fd_, static_cast<mode_t>(mode)) == 0) return true;
    error = CannotWrite(path_, fd_ >= 0 ? std::strerror(errno) : "the file was not opened");
    return false;
}

void AtomicFile::Discard() {
    device_.reset();
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
    // Given up only after the unlink, so that a terminating signal before then still finds the
    // temporary to remove.
    DropTemporary(slot_);
    slot_ = -1;
}

bool AtomicFile::Commit(std::string& error) { return Finish(true, error); }

bool AtomicFile::CommitNew(std::string& error) { return Finish(false, error); }

bool AtomicFile::Finish(bool replace, std::string& error) {
    if (!device_) {
        error = CannotWrite(path_, "the file was not opened");
        return false;
    }
    int failure = device_->failure();
    if (failure == 0 && ::fsync(fd_) != 0) failure = errno;
    device_.reset();
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0 && NameIsBeingRead(target_)) {
        error = CannotWrite(path_, kBeingRead);
        Discard();
        return false;
    }
    if (failure == 0 &&
        !(replace ? ::rename(temp_.c_str(), target_.c_str()) == 0 : RenameAsNew(temp_, target_)))
        failure = errno;
    if (failure != 0) {
        error = CannotWrite(path_, std::strerror(failure));
        Discard();
        return false;
    }
    temp_.clear();
    DropTemporary(slot_);
    slot_ = -1;
    // The rename itself is on the disk only once the directory is; not every file system can
    // sync a directory, and the file is whole either way.
    const int dir = ::open(Directory(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool AtomicFile::Abandon(const std::string& why, std::string& error) {
    // Read before Discard, which destroys the device that holds the error.
    const int failure = device_ ? device_->failure() : 0;
    error = CannotWrite(path_, failure != 0 ? std::strerror(failure) : why);
    Discard();
    return false;
}

bool WriteFileAtomically(const std::string& path, std::span<const char> bytes, std::string& error,
                         Links links) {
    AtomicFile file(path, error, links);
    if (!file.device()) return false;
    // The result can be ignored: the device remembers a failed write and Commit reports it.
    file.device()->write(bytes.data(), static_cast<qint64>(bytes.size()));
    return file.Commit(error);
}

bool IsSameFile(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

}  // namespace placardo
