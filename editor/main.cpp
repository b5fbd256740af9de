// placardo: the sign editor.

#include <QApplication>
#include <QTimer>
#include <clocale>

#include "editor/batch/batch_commands.h"
#include "editor/editor.h"
#include "editor/main_frame.h"
#include "platform/desktop_identity.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/program_directory.h"
#include "print/printer_device.h"
#include "print/settings_file.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The window class is the application name, set so that it stays the same whatever the
    // program file is called (the installer names it otherwise).
    QApplication::setApplicationName(QString::fromLatin1(placardo::kWindowClass));
    QApplication::setDesktopFileName(QString::fromLatin1(placardo::kDesktopFileName));
    // Qt adopts the user's locale; measurements are shown with "%5.3f" and read back with
    // strtod, which must both keep the decimal point whatever the locale's separator is.
    std::setlocale(LC_NUMERIC, "C");
    placardo::QtMessageBoxes boxes;
    const QString settings = placardo::ProgramFile(QStringLiteral("Placardo.ini"));
    if (settings.isEmpty()) {
        boxes.Show(nullptr,
                   {"There is no home directory for the settings. Set HOME, or PLACARDO_HOME "
                    "to the directory that is to hold them.",
                    "Placardo", placardo::BoxIcon::Stop, placardo::BoxButtons::Ok});
        return 1;
    }
    // The first start measures the default printer's margins into the settings file.
    const auto printer = placardo::DefaultPrinter();
    std::string error;
    if (!placardo::InitPageSetUp(
            settings, printer ? std::optional(placardo::MeasurePrinter(*printer)) : std::nullopt,
            error))
        boxes.Show(nullptr, {error, "System Error", placardo::BoxIcon::Stop});
    placardo::QtDialogs dialogs;
    placardo::Editor editor(boxes, dialogs, settings);
    // A template or batch to open, as a file manager passes it; Qt has taken its own options out
    // of argv, and the name stays the bytes it was.
    if (argc > 1) {
        const std::string file = argv[1];
        QTimer::singleShot(0, &editor.main(),
                           [&editor, file] { placardo::OpenFileAtStart(editor.ctx(), file); });
    }
    return app.exec();
}
