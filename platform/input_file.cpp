/*
 * Opens regular files for bounded reading and keeps a process-wide list, guarded by one mutex, of
 * those open now. Open checks the descriptor and hands it to an InputFile, whose constructor lists
 * the file's identity; the destructor closes and unlists it, and a move passes both duties on.
 * ReadWholeFile builds on Open and ReadAt and checks the size before it allocates.
 */
#include "platform/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/quoted.h"

namespace placardo {
namespace {

std::mutex openFilesLock;
std::vector<FileIdentity> openFiles;  // one entry per open InputFile

void Register(const FileIdentity& file) {
    const std::lock_guard hold(openFilesLock);
    openFiles.push_back(file);
}

void Unregister(const FileIdentity& file) {
    const std::lock_guard hold(openFilesLock);
    // Removes a single entry: a file opened twice is listed twice and still counts as being read
    // after the first close.
    const auto it = std::find(openFiles.begin(), openFiles.end(), file);
    if (it != openFiles.end()) openFiles.erase(it);
}

}  // namespace

bool IsBeingRead(const FileIdentity& file) {
    const std::lock_guard hold(openFilesLock);
    return std::find(openFiles.begin(), openFiles.end(), file) != openFiles.end();
}

InputFile::InputFile(std::string path, int fd, std::uint64_t size, FileIdentity identity)
    : path_(std::move(path)), fd_(fd), size_(size), identity_(identity) {
    Register(identity_);
}

std::optional<InputFile> InputFile::Open(const std::string& path, const char* what,
                                         OpenError& error) {
    // Non-blocking, so that opening a FIFO with no writer returns at once to be refused.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error.code = errno;
        error.message =
            Quoted(path) + ": " + (errno == ENOENT ? "no such file" : std::strerror(errno));
        return std::nullopt;
    }
    struct stat st {};
    // fstat asks about the open descriptor, not the name, so the checks hold for the very file
    // that is read later, even if the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // Saved at once, since close may change errno.
        const int failure = errno;
        ::close(fd);
        // st starts zeroed, so a mode of 0 means fstat itself failed and its error is reported; a
        // FIFO has a nonzero mode and gives code 0.
        error.code = S_ISDIR(st.st_mode) ? EISDIR : st.st_mode != 0 ? 0 : failure;
        error.message = Quoted(path) + ": " +
                        (S_ISDIR(st.st_mode) ? "is a directory, not a " + std::string(what)
                         : st.st_mode != 0   ? "not a regular file"
                                             : std::string(std::strerror(failure)));
        return std::nullopt;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // The temporary lists the file and is then moved into the optional; its destructor finds -1
    // and leaves the descriptor open.
    return InputFile(path, fd, static_cast<std::uint64_t>(st.st_size), {st.st_dev, st.st_ino});
}

std::optional<InputFile> InputFile::Open(const std::string& path, const char* what,
                                         std::string& error) {
    OpenError failure;
    auto file = Open(path, what, failure);
    if (!file) error = std::move(failure.message);
    return file;
}

InputFile::~InputFile() {
    if (fd_ < 0) return;
    ::close(fd_);
    Unregister(identity_);
}

InputFile::InputFile(InputFile&& other) noexcept
    : path_(std::move(other.path_)),
      fd_(other.fd_),
      size_(other.size_),
      identity_(other.identity_) {
    // The list is not touched: the entry made for other now stands for this object.
    other.fd_ = -1;
}

bool InputFile::ReadAt(std::uint64_t offset, std::span<char> out, std::string& error) const {
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t n =
            ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        // pread may deliver less than asked, so the loop goes on from done; 0 means the file ended
        // before out was full, which is an error here and not a short result.
        if (n <= 0) {
            error = Quoted(path_) + ": cannot read: " +
                    (n < 0 ? std::strerror(errno) : "the file is shorter than it was");
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<std::string> ReadWholeFile(const std::string& path, const char* what,
                                         std::uint64_t maxBytes, std::string& error) {
    const auto file = InputFile::Open(path, what, error);
    if (!file) return std::nullopt;
    if (file->size() > maxBytes) {
        error = Quoted(path) + ": " + std::to_string(file->size()) + " bytes, more than a " + what +
                " may hold (" + std::to_string(maxBytes) + ")";
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(file->size()), '\0');
    if (!file->ReadAt(0, bytes, error)) return std::nullopt;
    return bytes;
}

}  // namespace placardo
