#pragma once
// Where a command's result goes: a file, replaced atomically, or standard output for "-".

#include <QIODevice>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/atomic_file.h"

namespace placardo::cli {

class Output {
public:
    static constexpr const char* kStandardOutput = "-";

    // Null with a message when the output cannot be written.
    static std::unique_ptr<Output> Open(const std::string& path, std::string& error);
    // Whether path, or standard output (a regular file it was sent into), is one of the inputs
    // under any name; the message says which. Every command that reads a file asks, since any
    // of them writes to standard output.
    static bool IsAnInput(const std::string& path, const std::vector<std::string>& inputs,
                          std::string& error);

    QIODevice* device();
    // errno of the first failed write, 0 while none has failed: long work stops there.
    int failure() const;
    // Every write checked: false with the reason when any failed.
    bool Commit(std::string& error);
    bool Abandon(const std::string& why, std::string& error);

private:
    Output() = default;
    std::optional<AtomicFile> file_;
    std::unique_ptr<FileDescriptorDevice> stdout_;
};

}  // namespace placardo::cli
