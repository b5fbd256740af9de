#pragma once
// Runs the real placardo-batch program, as a script would: arguments pass as bytes, and the
// environment and standard output can be set as a shell would set them.

#include <sys/types.h>

#include <QTemporaryDir>
#include <cstdint>
#include <string>
#include <vector>

#include "model/sign.h"

namespace placardo::test {

struct CliResult {
    int exitCode;  // -1 when killed by a signal
    std::string out;
    std::string err;
};

struct CliRun {
    std::vector<std::string> env;  // "NAME=value" set, "NAME" removed
    std::string stdoutPath;        // standard output goes to this file instead of a pipe
    bool appendStdout = false;     // added to its end (">>"), not replacing it
    bool closedStdout = false;     // standard output is a pipe whose reader has gone
};

CliResult RunCli(const std::vector<std::string>& args, const CliRun& run = {});

// The tool started and left running, standard output into run.stdoutPath (else nowhere) and
// standard error nowhere; its pid, or -1.
pid_t StartCli(const std::vector<std::string>& args, const CliRun& run = {});
// Its exit status once it ends, or minus the signal that ended it.
int WaitForCli(pid_t pid);

// Entries of a directory as they come and go (inotify), for a test to act at that moment.
class EntryWatch {
public:
    EntryWatch(const std::string& dir, std::uint32_t events);
    ~EntryWatch();
    EntryWatch(const EntryWatch&) = delete;
    EntryWatch& operator=(const EntryWatch&) = delete;
    // Waits (at most 30 s) for one of the events on a name beginning with prefix.
    bool Await(const std::string& prefix);

private:
    int fd_;
};

// A file of the given bytes in dir.
std::string WriteFile(const QTemporaryDir& dir, const std::string& name, const std::string& bytes);
std::string ReadFile(const std::string& path);
std::string RecordBytes(const Sign& sign);

}  // namespace placardo::test
