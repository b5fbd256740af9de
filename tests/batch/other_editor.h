#pragma once
// Another editor, a process of its own: it claims a working file in the settings folder and names
// the batch it has open beside it, as an editor does, and holds them until it is killed.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QString>
#include <string>

#include "batch/working_file.h"

namespace placardo::test {

class OtherEditor {
public:
    OtherEditor(const QString& settings, const std::string& batch) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            std::string error;
            auto mine = WorkingFile::Claim(settings, error);
            if (mine) WriteBatchName(mine->path(), batch, error);
            if (::write(ready[1], "x", 1) != 1) ::_exit(1);
            ::pause();
            ::_exit(0);
        }
        char byte = 0;
        if (pid_ > 0 && ::read(ready[0], &byte, 1) != 1) Kill();
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~OtherEditor() { Kill(); }
    OtherEditor(const OtherEditor&) = delete;
    OtherEditor& operator=(const OtherEditor&) = delete;

    bool running() const { return pid_ > 0; }
    // Ends it as a crash would: its lock goes with the process, its files stay.
    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
};

}  // namespace placardo::test
