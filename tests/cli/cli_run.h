#pragma once
// Runs the real placardo-batch program, as a script would.

#include <QTemporaryDir>
#include <string>
#include <vector>

namespace placardo::test {

struct CliResult {
    int exitCode;
    std::string out;
    std::string err;
};

CliResult RunCli(const std::vector<std::string>& args);

// A file of the given bytes in dir.
std::string WriteFile(const QTemporaryDir& dir, const std::string& name, const std::string& bytes);
std::string ReadFile(const std::string& path);

}  // namespace placardo::test
