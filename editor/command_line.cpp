/*
 * Turns the words of the command line into a StartRequest: what to do, with the file to open or
 * the problem to report. WithoutQtOptions first drops the words Qt takes for itself, and
 * ParseCommandLine judges what is left. Both stop looking for options at "--", which the first
 * leaves in place so that the second still sees it. They share no state and depend only on the
 * words passed in.
 */
#include "editor/command_line.h"

#include <algorithm>
#include <string_view>

#include "platform/quoted.h"

namespace placardo {

// The same line opens kEditorHelp, so a change to one belongs in both.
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

namespace {

// The options Qt's application objects take out of the command line, "-name" or "--name".
constexpr std::string_view kQtOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "name",          "title",   "visual"};
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "nograb",
                                         "dograb",  "sync",        "testability"};
// Given as "-name=value".
constexpr std::string_view kQtJoinedOptions[] = {"style", "stylesheet", "qmljsdebugger", "dialogs",
                                                 "fontengine"};

// Gives "style" for both "-style" and "--style", and an empty name for a word without a dash,
// which matches none of the lists. The result is a view into the word and lasts no longer than it.
std::string_view OptionName(std::string_view word) {
    if (word.starts_with("--")) word.remove_prefix(1);
    return word.starts_with('-') ? word.substr(1) : std::string_view();
}

template <std::size_t N>
bool Among(std::string_view name, const std::string_view (&names)[N]) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

}  // namespace

std::vector<std::string> WithoutQtOptions(const std::vector<std::string>& words) {
    std::vector<std::string> left;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--") {
            // The rest is copied unread, "--" included, so a file named "-style" after it
            // survives.
            left.insert(left.end(), words.begin() + static_cast<std::ptrdiff_t>(i), words.end());
            break;
        }
        const std::string_view name = OptionName(words[i]);
        const auto equals = name.find('=');
        // "-style=x" is dropped alone and the next word stays. "-platform=x" is not in the joined
        // list, and its name with the "=x" matches no other list, so it stays and ParseCommandLine
        // reports it as unknown.
        if (equals != std::string_view::npos && Among(name.substr(0, equals), kQtJoinedOptions))
            continue;
        if (Among(name, kQtFlags)) continue;
        if (Among(name, kQtOptionsWithValue)) {
            // Skips the option's value as well. If the option is the last word, i merely passes
            // the end and the loop stops.
            ++i;
            continue;
        }
        left.push_back(words[i]);
    }
    return left;
}

std::string EditorVersion() { return std::string("placardo ") + PLACARDO_VERSION; }

StartRequest ParseCommandLine(const std::vector<std::string>& words) {
    StartRequest request;
    std::vector<std::string> files;
    bool options = true;
    for (const std::string& word : words) {
        if (options && word == "--") {
            options = false;
        } else if (options && (word == "--help" || word == "-h")) {
            // Returning at once lets --help win over a problem already noted: "-x --help" gives
            // Help. Of --help and --version, the first one wins.
            return {StartAction::Help, std::nullopt, ""};
        } else if (options && word == "--version") {
            return {StartAction::Version, std::nullopt, ""};
        } else if (options && word.size() > 1 && word.front() == '-') {
            // Only the first unknown option is kept for the message. A lone "-" is too short to
            // get here and counts as a file name.
            if (request.problem.empty()) request.problem = "unknown option " + Quoted(word);
        } else {
            files.push_back(word);
        }
    }
    // An unknown option takes precedence over too many files. The message names the first two
    // files and adds "..." from the third on.
    if (request.problem.empty() && files.size() > 1)
        request.problem = "one FILE at most, not " + std::to_string(files.size()) + " (" +
                          Quoted(files[0]) + ", " + Quoted(files[1]) +
                          (files.size() > 2 ? ", ...)" : ")");
    if (!request.problem.empty()) {
        request.action = StartAction::Usage;
        return request;
    }
    // Without a file name, request.file stays empty and the action keeps its default, Edit.
    if (!files.empty()) request.file = files.front();
    return request;
}

}  // namespace placardo
