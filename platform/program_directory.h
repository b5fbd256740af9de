#pragma once
// The program's own directory: it holds the settings file "Placardo.ini" and the working file
// "signtemp.tmp". $PLACARDO_HOME when set, else $XDG_CONFIG_HOME/placardo (~/.config/placardo).

#include <QString>

namespace placardo {

// Created when missing.
QString ProgramDirectory();
QString ProgramFile(const QString& name);

}  // namespace placardo
