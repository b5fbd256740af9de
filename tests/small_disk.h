#pragma once
// A real full disk for tests: a tmpfs of a few kilobytes mounted on a temporary directory.
// Mounting needs root (CI runs as root); where it is not allowed the test skips, saying why.

#include <QTemporaryDir>
#include <string>

namespace placardo::test {

class SmallDisk {
public:
    explicit SmallDisk(int kilobytes = 64);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }  // when not mounted
    std::string path(const std::string& name) const { return root_ + "/" + name; }
    // Takes every free block, leaving about `leave` bytes free.
    void Fill(long leave = 0);
    // Mounts the disk again read-only, as a write-protected medium.
    bool MakeReadOnly();

private:
    QTemporaryDir dir_;
    std::string root_;
    bool mounted_ = false;
    std::string why_;
};

}  // namespace placardo::test

// Skips the test unless disk is mounted.
#define PLACARDO_NEED_DISK(disk) \
    if (!(disk).mounted()) GTEST_SKIP() << "no small tmpfs for a full disk: " << (disk).why()
