#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <random>

#include "platform/quoted.h"

namespace placardo {
namespace {

// As the system resolves them; beyond this it reports a loop.
constexpr int kMaxSymlinkHops = 40;
// Keeps ".NAME.XXXXXX" within the usual 255-byte limit of a directory entry.
constexpr std::size_t kMaxTempStem = 200;

std::string Directory(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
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

// Follows symlinks to the file to be replaced, which must be regular or not exist yet.
std::optional<Target> Resolve(const std::string& path, std::string& why) {
    std::string p = path;
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0) {
            if (errno == ENOENT) return Target{p, std::nullopt};
            why = std::strerror(errno);
            return std::nullopt;
        }
        if (S_ISREG(st.st_mode)) return Target{p, st};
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
        p = link.starts_with('/') ? link : Directory(p) + "/" + link;
    }
}

// A new file of a name no one else uses, created with the permissions the umask allows.
int CreateTemporary(const std::string& target, std::string& temp) {
    static std::mt19937_64 random(static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count() ^ ::getpid()));
    const std::string stem =
        Directory(target) + "/." + BaseName(target).substr(0, kMaxTempStem) + ".";
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = stem;
        for (int i = 0; i < 6; ++i) temp += kLetters[random() % (sizeof kLetters - 1)];
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

std::string CannotWrite(const std::string& path, const std::string& why) {
    return "cannot write " + Quoted(path) + ": " + why;
}

}  // namespace

FileDescriptorDevice::FileDescriptorDevice(int fd)
    : fd_(fd), seekable_(::lseek(fd, 0, SEEK_CUR) >= 0) {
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
    while (done < size) {
        const ssize_t n = ::write(fd_, data + done, static_cast<std::size_t>(size - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            errno_ = n < 0 ? errno : EIO;
            setErrorString(QString::fromLocal8Bit(std::strerror(errno_)));
            return -1;
        }
        done += n;
    }
    return done;
}

AtomicFile::AtomicFile(const std::string& path, std::string& error) : path_(path) {
    std::string why;
    const auto target = Resolve(path, why);
    if (!target) {
        error = CannotWrite(path, why);
        return;
    }
    fd_ = CreateTemporary(target->path, temp_);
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
    device_ = std::make_unique<FileDescriptorDevice>(fd_);
}

AtomicFile::~AtomicFile() { Discard(); }

QIODevice* AtomicFile::device() { return device_.get(); }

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
}

bool AtomicFile::Commit(std::string& error) {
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
    if (failure == 0 && ::rename(temp_.c_str(), target_.c_str()) != 0) failure = errno;
    if (failure != 0) {
        error = CannotWrite(path_, std::strerror(failure));
        Discard();
        return false;
    }
    temp_.clear();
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
    const int failure = device_ ? device_->failure() : 0;
    error = CannotWrite(path_, failure != 0 ? std::strerror(failure) : why);
    Discard();
    return false;
}

bool WriteFileAtomically(const std::string& path, std::span<const char> bytes, std::string& error) {
    AtomicFile file(path, error);
    if (!file.device()) return false;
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
