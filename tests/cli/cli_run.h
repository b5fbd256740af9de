#pragma once
// Runs the real placardo-batch program, as a script would: arguments pass as bytes, and the
// environment and standard output can be set as a shell would set them.

#include <QTemporaryDir>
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
    bool closedStdout = false;     // standard output is a pipe whose reader has gone
};

CliResult RunCli(const std::vector<std::string>& args, const CliRun& run = {});

// A file of the given bytes in dir.
std::string WriteFile(const QTemporaryDir& dir, const std::string& name, const std::string& bytes);
std::string ReadFile(const std::string& path);
std::string RecordBytes(const Sign& sign);

}  // namespace placardo::test
