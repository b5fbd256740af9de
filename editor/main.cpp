// placardo: the sign editor.

#include <QApplication>

#include "editor/editor.h"
#include "platform/message_box.h"
#include "platform/program_directory.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    placardo::QtMessageBoxes boxes;
    placardo::Editor editor(boxes, placardo::ProgramFile(QStringLiteral("Placardo.ini")));
    return app.exec();
}
