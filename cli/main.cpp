// placardo-batch: the sign editor's work without its window, for scripts and tests.

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "cli/commands.h"

namespace {

// Qt's own chatter (a missing runtime directory and the like) is not for a script's stderr;
// what is critical still shows.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
}

void PrintHelp(std::ostream& out) {
    out << "usage: placardo-batch COMMAND [ARGUMENTS]\n\ncommands:\n";
    for (const auto& c : placardo::cli::Commands())
        out << "  " << c.usage << "\n      " << c.summary << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        PrintHelp(std::cerr);
        return placardo::cli::kExitUsage;
    }
    const std::string name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        PrintHelp(std::cout);
        return placardo::cli::kExitOk;
    }
    // Runs where no display exists; fonts and images still come from Qt.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(QuietQtMessages);
    QGuiApplication app(argc, argv);

    for (const auto& c : placardo::cli::Commands())
        if (name == c.name) return c.run(std::vector<std::string>(argv + 2, argv + argc));
    std::cerr << "placardo-batch: unknown command '" << name << "'\n";
    PrintHelp(std::cerr);
    return placardo::cli::kExitUsage;
}
