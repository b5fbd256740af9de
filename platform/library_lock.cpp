/*
 * Opens or creates the folder's lock file and takes an exclusive flock on it for the object's
 * lifetime; a failure leaves the descriptor at -1 and the reason in error.
 */
#include "platform/library_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>

#include "platform/quoted.h"

namespace placardo {

LibraryLock::LibraryLock(const QString& folder, const char* library, std::string& error) {
    const std::string path = QFile::encodeName(QDir(folder).filePath(".lock")).toStdString();
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    // Without LOCK_NB this waits until another holder lets go.
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX) == 0) return;
    error = std::string("cannot lock the ") + library + " with " + Quoted(path) + ": " +
            std::strerror(errno);
    // Closed only after the message is built, since close may change errno.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

LibraryLock::~LibraryLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool NameTaken(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

}  // namespace placardo
