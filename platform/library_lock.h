#pragma once
// The user's libraries in the settings folder (logos, parts): their writers, tools and editors
// alike, one at a time, and the names a new entry may take.

#include <QString>
#include <string>

namespace placardo {

// An exclusive lock on the file ".lock" of the library's folder, held while it lives; never
// taken through a link at that name.
class LibraryLock {
public:
    // library names it in the message: "logo library", "part library".
    LibraryLock(const QString& folder, const char* library, std::string& error);
    ~LibraryLock();
    LibraryLock(const LibraryLock&) = delete;
    LibraryLock& operator=(const LibraryLock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Whether anything (a file, a link, even a dangling one) holds the name, or it cannot be told:
// such a name is never given to a new entry.
bool NameTaken(const std::string& path);

}  // namespace placardo
