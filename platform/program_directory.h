#pragma once
// The program's own directory: it holds the settings file "Placardo.ini" and the working files
// of batches. $PLACARDO_HOME when set, else $XDG_CONFIG_HOME/placardo (an absolute one: a
// relative one is ignored, as the XDG rule says), else ~/.config/placardo, the home directory
// taken from the user database when HOME is unset. The variables are bytes and are used as
// they are, UTF-8 or not.

#include <QString>
#include <string>

namespace placardo {

// The directory as the rest of the program names it; never created here, so that what only
// reads settings leaves no directory behind. Empty when there is no home directory to put it
// in (the file-system root is never taken for one), and for a name that is not UTF-8 when the
// directory does not exist yet.
QString ProgramDirectory();
QString ProgramFile(const QString& name);  // empty when ProgramDirectory() is

// Creates the directory and those above it where missing, for a program that writes there;
// false with the reason when it cannot.
bool MakeProgramDirectory(std::string& error);

}  // namespace placardo
