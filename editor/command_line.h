#pragma once
// The editor's own command line: placardo [--help | --version] [--] [FILE]. Qt's options
// (-platform, -style and the like) are Qt's: the program gives Qt the words before "--" and
// asks this parser about what Qt leaves of them, and the words after "--" are file names.

#include <optional>
#include <string>
#include <vector>

namespace placardo {

enum class StartAction { Edit, Help, Version, Usage };

struct StartRequest {
    StartAction action = StartAction::Edit;
    std::optional<std::string> file;  // for Edit: the template or batch to open
    std::string problem;              // for Usage: what is wrong
};

// The words after the program's name, "--" among them. --help and --version win over anything
// else before "--"; another word starting with '-' there, or a second file name, is a usage
// error.
StartRequest ParseCommandLine(const std::vector<std::string>& words);

// The words as Qt leaves them: its own options taken out, with their values, before "--". Asked
// before Qt starts, so that a usage error needs no display.
std::vector<std::string> WithoutQtOptions(const std::vector<std::string>& words);

// What --help prints on standard output, and what follows a usage error on standard error.
extern const char* const kEditorHelp;
extern const char* const kEditorUsage;
std::string EditorVersion();  // "placardo 3.0"

}  // namespace placardo
