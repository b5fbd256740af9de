#include "platform/temporaries.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <mutex>
#include <random>
#include <vector>

namespace placardo {
namespace {

// More temporaries than this are never open at once; a longer name is not a path.
constexpr int kSlots = 32;
constexpr std::size_t kMaxName = 4096;
// Keeps ".NAME.XXXXXX" within the usual 255-byte limit of a directory entry.
constexpr std::size_t kMaxTempStem = 200;
constexpr std::size_t kRandomLetters = 6;
constexpr const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";

enum SlotState : int { kFree, kFilling, kLive };

constexpr int kTerminating[] = {SIGTERM, SIGINT, SIGHUP};

// Only what a signal handler may touch: lock-free flags and fixed buffers.
struct Slot {
    std::atomic<int> state{kFree};
    char name[kMaxName];
};
Slot slots[kSlots];

std::mutex journalLock;
int journal = -1;

extern "C" void RemoveTemporariesAndEnd(int signal) {
    for (Slot& slot : slots)
        if (slot.state.load() == kLive) ::unlink(slot.name);
    // The signal ends the program as it would have: held off until the handler returns, as is
    // every other terminating signal (a second one must not end it before the removal).
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal);
}

void CatchTerminatingSignals() {
    struct sigaction action {};
    action.sa_handler = RemoveTemporariesAndEnd;
    sigemptyset(&action.sa_mask);
    for (const int signal : kTerminating) sigaddset(&action.sa_mask, signal);
    for (const int signal : kTerminating) {
        struct sigaction old {};
        // A signal the program ignores, or handles itself, stays so.
        if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) continue;
        ::sigaction(signal, &action, nullptr);
    }
}

// The live names, each ended by a NUL (a name may hold any other byte). Best effort, false when
// the list is not kept: without it only a SIGKILL leaves a temporary behind.
bool RewriteJournal() {
    const std::lock_guard hold(journalLock);
    if (journal < 0) return false;
    std::string names;
    for (const Slot& slot : slots)
        if (slot.state.load() == kLive) names.append(slot.name, std::strlen(slot.name) + 1);
    return ::pwrite(journal, names.data(), names.size(), 0) == static_cast<ssize_t>(names.size()) &&
           ::ftruncate(journal, static_cast<off_t>(names.size())) == 0;
}

std::string BaseName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsTemporaryName(const std::string& path) {
    const std::string name = BaseName(path);
    if (name.size() < kRandomLetters + 3 || name[0] != '.' ||
        name[name.size() - kRandomLetters - 1] != '.')
        return false;
    return name.find_first_not_of(kLetters, name.size() - kRandomLetters) == std::string::npos;
}

std::string NewTemporaryName(const std::string& target) {
    static std::mt19937_64 random(static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count() ^ ::getpid()));
    const auto slash = target.rfind('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    std::string name = target.substr(0, start);
    name.push_back('.');
    name.append(target, start, kMaxTempStem);
    name.push_back('.');
    for (std::size_t i = 0; i < kRandomLetters; ++i)
        name += kLetters[random() % (sizeof kLetters - 1)];
    return name;
}

// The name as another process finds it: the list outlives this one's working directory.
std::string Absolute(const std::string& path) {
    if (path.starts_with('/')) return path;
    char here[kMaxName];
    return ::getcwd(here, sizeof here) ? std::string(here) + "/" + path : path;
}

int AddTemporary(const std::string& relative) {
    const std::string path = Absolute(relative);
    if (path.size() >= kMaxName) return -1;
    for (int i = 0; i < kSlots; ++i) {
        int expected = kFree;
        if (!slots[i].state.compare_exchange_strong(expected, kFilling)) continue;
        std::memcpy(slots[i].name, path.c_str(), path.size() + 1);
        slots[i].state.store(kLive);
        RewriteJournal();
        return i;
    }
    return -1;
}

}  // namespace

HeldSignals::HeldSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : kTerminating) sigaddset(&held, signal);
    ::pthread_sigmask(SIG_BLOCK, &held, &before_);
}

HeldSignals::~HeldSignals() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

int CreateTemporary(const std::string& target, std::string& temp, int& slot) {
    static std::once_flag installed;
    std::call_once(installed, CatchTerminatingSignals);
    slot = -1;
    const HeldSignals held;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = NewTemporaryName(target);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) slot = AddTemporary(temp);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

void DropTemporary(int slot) {
    if (slot < 0) return;
    slots[slot].state.store(kFree);
    RewriteJournal();
}

bool KeepTemporaryNamesIn(int fd) {
    {
        const std::lock_guard hold(journalLock);
        if (journal >= 0) return false;
        journal = fd;
    }
    RewriteJournal();
    return true;
}

void StopKeepingTemporaryNames(int fd) {
    const std::lock_guard hold(journalLock);
    if (journal == fd) journal = -1;
}

bool RemoveListedTemporaries(int fd, const std::string& directory) {
    struct stat home {};
    const bool known = ::stat(directory.c_str(), &home) == 0;
    std::vector<char> listed(kSlots * kMaxName);
    const ssize_t n = ::pread(fd, listed.data(), listed.size(), 0);
    for (ssize_t start = 0, end = 0; known && n > 0 && end < n; ++end) {
        if (listed[static_cast<std::size_t>(end)] != '\0') continue;
        const std::string name(listed.data() + start, static_cast<std::size_t>(end - start));
        start = end + 1;
        // The list is only a file: what it names must be a temporary this program could have
        // left there, in the folder given, and the user's own.
        const auto slash = name.rfind('/');
        struct stat folder {
        }, st{};
        if (!IsTemporaryName(name) || slash == std::string::npos ||
            ::stat(name.substr(0, slash == 0 ? 1 : slash).c_str(), &folder) != 0 ||
            folder.st_dev != home.st_dev || folder.st_ino != home.st_ino ||
            ::lstat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        ::unlink(name.c_str());
    }
    return ::ftruncate(fd, 0) == 0;
}

}  // namespace placardo
