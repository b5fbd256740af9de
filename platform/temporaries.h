#pragma once
// The atomic writer's temporary files, known to the whole process so that none outlives it. A
// terminating signal (SIGTERM, SIGINT, SIGHUP) removes them before the program ends as the
// signal says; after a SIGKILL nothing runs, so their names are also kept in a file of the
// caller's choosing (the editor's lock), from which the next run removes what a dead one left.

#include <string>

namespace placardo {

// Registers a temporary just created; the slot to drop it by, or -1 when the fixed table is full
// (the file then only lacks the clean-up on a signal).
int AddTemporary(const std::string& path);
// After the temporary has been renamed or removed.
void DropTemporary(int slot);

// From now on the names of the open temporaries are kept in fd, rewritten at every change.
// False when another file already keeps them.
bool KeepTemporaryNamesIn(int fd);
void StopKeepingTemporaryNames(int fd);  // when fd is the one keeping them
// Removes the temporaries a dead process listed in fd (only files named as the writer names
// its temporaries), then empties the list.
void RemoveListedTemporaries(int fd);

// A name for a temporary of target, beside it: ".NAME." and six random letters or digits.
std::string NewTemporaryName(const std::string& target);

}  // namespace placardo
