#pragma once
// Where the installer reads and writes. The distribution folder, beside the installer's own
// program, stands in for the disk; the target directory is a full path of at most 49 characters.

#include <QString>
#include <QStringList>

namespace placardo::install {

inline constexpr int kTargetDirMax = 49;
inline constexpr const char* kSourceName = "PLACRD30.EX_";
inline constexpr const char* kProgramName = "PLACRD30.EXE";
inline constexpr const char* kIconName = "placardo.png";

// The program file in the distribution folder.
QString SourceFile(const QString& distributionDir);
// The one command-line argument when exactly one is given (arguments without the program
// itself), else PLACRD30 in the home directory; empty when there is no home.
QString InitialTargetDir(const QStringList& arguments, const QString& home);
// PLACRD30.EXE in the directory.
QString ExePath(const QString& targetDir);
// Why a typed directory cannot be the target, or an empty string when it can.
QString TargetDirProblem(const QString& dir);

}  // namespace placardo::install
