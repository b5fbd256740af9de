#pragma once
// The program's own directory: it holds the settings file "Placardo.ini" and the working file
// "signtemp.tmp". $PLACARDO_HOME when set, else $XDG_CONFIG_HOME/placardo, else
// ~/.config/placardo, the home directory taken from the user database when HOME is unset.

#include <QString>

namespace placardo {

// Created when missing. Empty when there is no home directory to put it in (the file-system
// root is never taken for one).
QString ProgramDirectory();
QString ProgramFile(const QString& name);  // empty when ProgramDirectory() is

}  // namespace placardo
