/*
 * Gives commands one way to write a result, whether it goes to a file or to standard output. Open
 * fills exactly one of file_ and stdout_, and the other methods choose by whether stdout_ is set.
 * A caller checks IsAnInput before Open, writes through device, then ends with Commit or Abandon.
 */
#include "cli/output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "platform/quoted.h"

namespace placardo::cli {
namespace {

std::string StandardOutputError(int failure) {
    return std::string("cannot write to standard output: ") + std::strerror(failure);
}

// Standard output redirected into the file (">" or ">>"): what the command says would land in it.
bool StandardOutputIs(const std::string& input) {
    // Device and inode together identify a file, so links and other spellings of its path match as
    // well. Pipes and terminals are ruled out by S_ISREG.
    struct stat out {
    }, in{};
    return ::fstat(STDOUT_FILENO, &out) == 0 && S_ISREG(out.st_mode) &&
           ::stat(input.c_str(), &in) == 0 && out.st_dev == in.st_dev && out.st_ino == in.st_ino;
}

}  // namespace

bool Output::IsAnInput(const std::string& path, const std::vector<std::string>& inputs,
                       std::string& error) {
    for (const std::string& input : inputs) {
        // "-" is never compared as a file name; only the redirection test applies to it.
        const bool named = path != kStandardOutput && IsSameFile(path, input);
        if (!named && !StandardOutputIs(input)) continue;
        error = (named ? "the output " + Quoted(path) : std::string("standard output")) +
                " is the input " + Quoted(input) + "; writing it would destroy the input";
        return true;
    }
    return false;
}

std::unique_ptr<Output> Output::Open(const std::string& path, std::string& error) {
    // The constructor is private, which std::make_unique could not call.
    std::unique_ptr<Output> out(new Output);
    if (path == kStandardOutput) {
        out->stdout_ = std::make_unique<FileDescriptorDevice>(STDOUT_FILENO);
        return out;
    }
    out->file_.emplace(path, error);
    if (!out->file_->device()) return nullptr;
    return out;
}

QIODevice* Output::device() { return stdout_ ? stdout_.get() : file_->device(); }

int Output::failure() const { return stdout_ ? stdout_->failure() : file_->failure(); }

bool Output::Commit(std::string& error) {
    if (!stdout_) return file_->Commit(error);
    // Bytes sent to standard output cannot be taken back, so committing only reports the first
    // failed write.
    if (stdout_->failure() == 0) return true;
    error = StandardOutputError(stdout_->failure());
    return false;
}

bool Output::Abandon(const std::string& why, std::string& error) {
    if (!stdout_) return file_->Abandon(why, error);
    // A failed write takes precedence over the caller's reason.
    error = stdout_->failure() != 0 ? StandardOutputError(stdout_->failure())
                                    : "cannot write to standard output: " + why;
    return false;
}

}  // namespace placardo::cli
