/*
 * Sorts the words of the command line into one StartRequest: a file to edit, help, version, or a
 * usage error with its text. Parsing only fills the request and prints nothing, so acting on it is
 * the caller's part.
 */
#include "editor/command_line.h"

#include "platform/quoted.h"

namespace placardo {

const char* const kEditorUsage =
    "usage: placardo [--help | --version] [--] [FILE.tpl | FILE.plb]\n";

const char* const kEditorHelp =
    "usage: placardo [--help | --version] [--] [FILE.tpl | FILE.plb]\n"
    "\n"
    "The sign editor. FILE, when given, is opened at the start: a template (.tpl) as the\n"
    "working sign, any other file as a batch of signs.\n"
    "\n"
    "options:\n"
    "  --help     this help\n"
    "  --version  the program's version\n"
    "  --         ends the options: the word after it is a file name\n"
    "Qt's own options (-platform NAME, -style NAME and the like) are taken as Qt takes them.\n"
    "placardo-batch does the editor's work from the command line.\n";

std::string EditorVersion() { return std::string("placardo ") + PLACARDO_VERSION; }

// A lone "-" counts as a file name, because an option needs more than one character. After the
// first "--" every word is a file name, even a second "--".
StartRequest ParseCommandLine(const std::vector<std::string>& words) {
    StartRequest request;
    std::vector<std::string> files;
    bool options = true;
    for (const std::string& word : words) {
        if (options && word == "--") {
            options = false;
        } else if (options && (word == "--help" || word == "-h")) {
            // Returning at once drops any problem found so far: "--bogus --help" still gives Help.
            return {StartAction::Help, std::nullopt, ""};
        } else if (options && word == "--version") {
            return {StartAction::Version, std::nullopt, ""};
        } else if (options && word.size() > 1 && word.front() == '-') {
            // Only the first unknown option is reported, and it also takes precedence over a
            // surplus of file names.
            if (request.problem.empty()) request.problem = "unknown option " + Quoted(word);
        } else {
            files.push_back(word);
        }
    }
    if (request.problem.empty() && files.size() > 1)
        request.problem = "one FILE at most, not " + std::to_string(files.size()) + " (" +
                          Quoted(files[0]) + ", " + Quoted(files[1]) +
                          (files.size() > 2 ? ", ...)" : ")");
    if (!request.problem.empty()) {
        request.action = StartAction::Usage;
        return request;
    }
    if (!files.empty()) request.file = files.front();
    return request;
}

}  // namespace placardo
