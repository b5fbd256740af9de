#pragma once
// The one way outside files are opened for reading: only a regular file is read (a FIFO or a
// device is refused before a byte of it is), and its size is known up front, so every reader
// can bound what it takes. Paths are bytes, passed to the system as they are.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace placardo {

// Why a file could not be opened: the message for the user, and the system's error code for a
// caller that tells causes apart (ENOENT, ENOTDIR, EISDIR; 0 for a file that is not regular).
struct OpenError {
    int code = 0;
    std::string message;
};

// Which file a name reached when it was opened.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

class InputFile {
public:
    // what names the kind of file in messages ("sign file", "program").
    static std::optional<InputFile> Open(const std::string& path, const char* what,
                                         OpenError& error);
    static std::optional<InputFile> Open(const std::string& path, const char* what,
                                         std::string& error);
    ~InputFile();
    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&&) = delete;
    InputFile(const InputFile&) = delete;

    std::uint64_t size() const { return size_; }
    // Exactly out.size() bytes from offset, or false with a message.
    bool ReadAt(std::uint64_t offset, std::span<char> out, std::string& error) const;

private:
    InputFile(std::string path, int fd, std::uint64_t size, FileIdentity identity);
    std::string path_;
    int fd_;
    std::uint64_t size_;
    FileIdentity identity_;
};

// Whether a file open through InputFile in this process is this one: the atomic writer refuses
// to replace it, whatever name it is reached by.
bool IsBeingRead(const FileIdentity& file);

// The whole file, refused (with its size in the message) when it is above maxBytes.
std::optional<std::string> ReadWholeFile(const std::string& path, const char* what,
                                         std::uint64_t maxBytes, std::string& error);

}  // namespace placardo
