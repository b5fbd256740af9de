#pragma once
// The atomic writer's temporary files, known to the whole process so that none outlives it. A
// terminating signal (SIGTERM, SIGINT, SIGHUP) removes them before the program ends as the
// signal says; after a SIGKILL nothing runs, so their names are also kept in a file of the
// caller's choosing (the editor's lock), from which the next run removes what a dead one left
// in the caller's own folder.

#include <csignal>
#include <string>

namespace placardo {

// Creates a new file of a name no one else uses beside target (".NAME." and six random letters
// or digits), with the permissions the umask allows, and registers it, the terminating signals
// held off in between so that none can leave it behind. The descriptor, or -1 with errno set;
// slot is what to drop it by, -1 when the fixed table is full (the file then only lacks the
// clean-up on a signal).
int CreateTemporary(const std::string& target, std::string& temp, int& slot);
// Holds the terminating signals off in this thread for as long as it lives, for steps that must
// happen together or not at all; a signal that came meanwhile ends the program afterwards.
class HeldSignals {
public:
    HeldSignals();
    ~HeldSignals();
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

private:
    sigset_t before_;
};

// After the temporary has been renamed or removed.
void DropTemporary(int slot);

// From now on the names of the open temporaries are kept in fd, rewritten at every change.
// False when another file already keeps them.
bool KeepTemporaryNamesIn(int fd);
void StopKeepingTemporaryNames(int fd);  // when fd is the one keeping them
// Removes the temporaries a dead process listed in fd, then empties the list. Only regular
// files named as the writer names its temporaries, in directory and owned by this user, are
// removed: anyone who could write the list cannot make it delete anything else. Best effort,
// false when the list is left: it then names files that are gone, which the next start skips.
bool RemoveListedTemporaries(int fd, const std::string& directory);

}  // namespace placardo
