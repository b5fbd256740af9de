/*
 * Mounts a tmpfs over a temporary directory, notes whether that worked, and can then fill it to a
 * given remainder or remount it read-only. root_ is taken from dir_, which must therefore be built
 * first.
 */
#include "tests/small_disk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace placardo::test {

SmallDisk::SmallDisk(int kilobytes) : root_(dir_.path().toStdString()) {
    const std::string options = "size=" + std::to_string(kilobytes) + "k";
    if (::mount("tmpfs", root_.c_str(), "tmpfs", 0, options.c_str()) == 0)
        mounted_ = true;
    else
        why_ = std::string("mount -t tmpfs: ") + std::strerror(errno);
}

// Runs before dir_ is destroyed, so the directory is uncovered when QTemporaryDir removes it;
// MNT_DETACH works even with files still open.
SmallDisk::~SmallDisk() {
    if (mounted_) ::umount2(root_.c_str(), MNT_DETACH);
}

bool SmallDisk::MakeReadOnly() {
    return ::mount(nullptr, root_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

void SmallDisk::Fill(long leave) {
    struct statvfs vfs {};
    ::statvfs(root_.c_str(), &vfs);
    const long available = static_cast<long>(vfs.f_bavail * vfs.f_bsize);
    const int fd = ::open(path("filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::vector<char> block(512, 'x');
    for (long written = 0; written + static_cast<long>(block.size()) <= available - leave;) {
        const ssize_t n = ::write(fd, block.data(), block.size());
        if (n <= 0) break;
        written += n;
    }
    // Fewer than 512 bytes may remain; single bytes take those until a write fails.
    if (leave == 0)
        while (::write(fd, block.data(), 1) == 1) {
        }
    ::close(fd);
}

}  // namespace placardo::test
