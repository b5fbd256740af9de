// install: copies the editor from the distribution folder into a chosen directory and gives it
// a launcher entry.

#include <QApplication>

#include "install/install_paths.h"
#include "install/installer.h"
#include "platform/dialogs.h"
#include "platform/home_directory.h"
#include "platform/message_box.h"
#include "translations/ui_language.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    placardo::InstallUiLanguage(app);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    placardo::install::Installation installation{
        QCoreApplication::applicationDirPath(),
        placardo::install::InitialTargetDir(arguments, placardo::HomeDirectory())};
    placardo::QtDialogs dialogs;
    placardo::QtMessageBoxes boxes;
    const auto result = placardo::install::Install(installation, dialogs, boxes);
    return result == placardo::install::InstallResult::Failed ? 1 : 0;
}
