// placardo-batch: the sign editor's work without its window, for scripts and tests.

#include <QGuiApplication>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "cli/commands.h"
#include "model/catalogue.h"
#include "model/parts.h"
#include "platform/quoted.h"
#include "platform/warnings.h"

namespace {

using namespace placardo::cli;

// Qt's own chatter (a missing runtime directory and the like) is not for a script's stderr;
// what is critical still shows.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
}

void PrintHelp(std::ostream& out) {
    out << "usage: placardo-batch COMMAND [ARGUMENTS]\n"
           "       placardo-batch help COMMAND    (or COMMAND --help) for its options\n\n"
           "commands:\n";
    for (const auto& c : Commands()) out << "  " << c.usage << "\n      " << c.summary << '\n';
    out << '\n' << kExitStatusHelp;
}

// What the command printed must have reached standard output: a full disk or a closed pipe is
// a failure, not a success.
int CheckStandardOutput(int status) {
    errno = 0;
    std::cout.flush();
    if (std::cout && std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
    std::cerr << "placardo-batch: cannot write to standard output: "
              << std::strerror(errno != 0 ? errno : EIO) << '\n';
    return kExitFailed;
}

int Run(int argc, char** argv) {
    if (argc < 2) {
        PrintHelp(std::cerr);
        return kExitUsage;
    }
    const std::string name = argv[1];
    const std::vector<std::string> words(argv + 2, argv + argc);
    if (name == "--help" || name == "-h" || name == "help") {
        if (words.empty()) {
            PrintHelp(std::cout);
            return kExitOk;
        }
        const Command* command = words.size() == 1 ? FindCommand(words[0]) : nullptr;
        if (!command) {
            std::cerr << "placardo-batch help: no command " << placardo::Quoted(words[0]) << '\n';
            PrintHelp(std::cerr);
            return kExitUsage;
        }
        PrintCommandHelp(*command);
        return kExitOk;
    }
    const Command* command = FindCommand(name);
    if (!command) {
        std::cerr << "placardo-batch: unknown command " << placardo::Quoted(name) << '\n';
        PrintHelp(std::cerr);
        return kExitUsage;
    }
    if (Args::AsksForHelp(words)) {
        PrintCommandHelp(*command);
        return kExitOk;
    }
    std::string error;
    const auto args = Args::Parse(words, command->options, error);
    if (!args) return UsageError(command->name, error);

    // The tool needs no display and reads none of Qt's options: Qt gets the offscreen platform
    // whatever the environment says, and none of the user's words.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(QuietQtMessages);
    int qtArgc = 1;
    char programName[] = "placardo-batch";
    char* qtArgv[] = {programName, nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    // Qt adopts the user's locale; what the tool writes (logo programs, part files, its output)
    // is read back by strtod and from_chars, so numbers keep the point whatever the locale.
    std::setlocale(LC_NUMERIC, "C");
    // What the libraries work around is a warning of this command, and so its status 3.
    placardo::SetWarningSink(
        [command](const std::string& message) { Warn(command->name, message); });

    // Signs may show this machine's logos; one that cannot be read is missing, which the
    // commands that draw it warn about.
    placardo::LoadLogos();
    // And their parts: a part file that cannot be read is left out, with a warning, so that its
    // signs are refused rather than laid out on another part's sheet.
    std::vector<std::string> unreadableParts;
    placardo::LoadCustomParts(unreadableParts);
    if (name != "part")
        for (const std::string& w : unreadableParts) Warn(command->name, w);

    const int status = command->run(*args);
    return status == kExitOk && Warned() ? kExitWarning : status;
}

}  // namespace

// A closed pipe must come back as EPIPE, for the standard output check to report, not as the
// signal that would end the program before it.
int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    return CheckStandardOutput(Run(argc, argv));
}
