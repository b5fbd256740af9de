// placardo: the sign editor.

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <clocale>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "editor/batch_commands.h"
#include "editor/command_line.h"
#include "editor/editor.h"
#include "editor/main_frame.h"
#include "platform/desktop_identity.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/program_directory.h"
#include "platform/warnings.h"
#include "print/printer_device.h"
#include "print/settings_file.h"
#include "translations/ui_language.h"

int main(int argc, char** argv) {
    // --help, --version and a usage error need no display: they are answered before Qt starts.
    const std::vector<std::string> words(argv + 1, argv + argc);
    const placardo::StartRequest asked =
        placardo::ParseCommandLine(placardo::WithoutQtOptions(words));
    if (asked.action == placardo::StartAction::Help ||
        asked.action == placardo::StartAction::Version) {
        std::cout << (asked.action == placardo::StartAction::Help
                          ? placardo::kEditorHelp
                          : placardo::EditorVersion() + "\n");
        return std::cout.flush() ? 0 : 1;
    }
    if (asked.action == placardo::StartAction::Usage) {
        std::cerr << "placardo: " << asked.problem << '\n' << placardo::kEditorUsage;
        return 2;
    }
    // Qt sees the words before "--" and takes its own options out of them.
    const auto dashes = std::find(words.begin(), words.end(), "--");
    std::vector<char*> qtArgv(argv, argv + 1 + (dashes - words.begin()));
    qtArgv.push_back(nullptr);
    int qtArgc = static_cast<int>(qtArgv.size()) - 1;
    QApplication app(qtArgc, qtArgv.data());
    // The window class is the application name, set so that it stays the same whatever the
    // program file is called (the installer names it otherwise).
    QApplication::setApplicationName(QString::fromLatin1(placardo::kWindowClass));
    QApplication::setDesktopFileName(QString::fromLatin1(placardo::kDesktopFileName));
    placardo::InstallUiLanguage(app);
    std::vector<std::string> left(qtArgv.begin() + 1, qtArgv.begin() + qtArgc);
    left.insert(left.end(), dashes, words.end());
    const placardo::StartRequest request = placardo::ParseCommandLine(left);
    if (request.action == placardo::StartAction::Usage) {
        std::cerr << "placardo: " << request.problem << '\n' << placardo::kEditorUsage;
        return 2;
    }
    // Qt adopts the user's locale; numbers are written with printf and read back with strtod,
    // which must both keep the decimal point whatever the locale's separator is (the dialogs put
    // the locale's separator in themselves, model/locale_number.h).
    std::setlocale(LC_NUMERIC, "C");
    // The settings file is read again at every print: what is wrong with it is said once a run.
    std::set<std::string> warned;
    placardo::SetWarningSink([&warned](const std::string& message) {
        if (warned.insert(message).second) std::cerr << "placardo: warning: " << message << '\n';
    });
    placardo::QtMessageBoxes boxes;
    std::string error;
    const bool made = placardo::MakeProgramDirectory(error);
    const QString settings = placardo::ProgramFile(QStringLiteral("Placardo.ini"));
    if (!made || settings.isEmpty()) {
        boxes.Show(nullptr,
                   {placardo::WithArg(placardo::Translated(
                                          "Placardo",
                                          "The settings cannot be kept: %1. Set HOME, or "
                                          "PLACARDO_HOME to the directory that is to hold them."),
                                      error),
                    "Placardo", placardo::BoxIcon::Stop, placardo::BoxButtons::Ok});
        return 1;
    }
    // The first start measures the default printer's margins into the settings file.
    const auto printer = placardo::DefaultPrinter();
    if (!placardo::InitPageSetUp(
            settings, printer ? std::optional(placardo::MeasurePrinter(*printer)) : std::nullopt,
            error))
        boxes.Show(nullptr, {error, placardo::Translated("Placardo", "System Error"),
                             placardo::BoxIcon::Stop});
    placardo::QtDialogs dialogs;
    placardo::Editor editor(boxes, dialogs, settings);
    // A template or batch to open, as a file manager passes it; the name stays the bytes it was.
    if (request.file)
        QTimer::singleShot(0, &editor.main(), [&editor, file = *request.file] {
            placardo::OpenFileAtStart(editor.ctx(), file);
        });
    return app.exec();
}
