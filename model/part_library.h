#pragma once
// The user's own parts: a folder "parts" in the settings directory with one file a part,
// "part-N.txt" (see custom_part.h), N the number a sign's record stores, from 13 up. A removed
// part's file becomes "part-N.removed", so that its number is never given to another part and
// the records made on it never change their layout.

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "model/custom_part.h"

namespace placardo {

inline constexpr int kFirstCustomPart = 13;
inline constexpr int kMaxCustomParts = 200;

// Index i holds part kFirstCustomPart + i, or null where that number is free, removed or its
// file could not be read.
using PartLibrary = std::vector<std::shared_ptr<const CustomPart>>;

// "parts" in the settings directory; empty when there is none.
QString PartFolder();

// Reads the library bounded; files that cannot be read or do not define a sheet that prints are
// left out with a warning each.
PartLibrary LoadPartLibrary(const QString& folder, std::vector<std::string>& warnings);

// What the folder's part files are now: each one's number, and its inode, size and change times
// as the name itself has them. The library read at an equal stamp is the same.
std::string PartFolderStamp(const QString& folder);

// Why name cannot be a new part's name (not 1 to kMaxPartName printable ASCII characters, a
// built-in part's code, or another part's name in the folder, letter case aside); empty when it
// can. except is a number whose part may hold the name (the one being edited), or -1.
std::string NewPartNameFault(const QString& folder, const std::string& name, int except = -1);

// Stores a part under the lowest number whose names are all free, number set to it, holding the
// library's lock ("parts/.lock"): the file is written aside and takes a name no entry holds,
// never through a link. False with the reason.
bool AddPart(const QString& folder, const CustomPart& part, int& number, std::string& error);
// Replaces part number's definition, as the dialog's edits do; a link at its name is replaced,
// not written through.
bool ReplacePart(const QString& folder, int number, const CustomPart& part, std::string& error);
// Removes the part of that name, letter case aside; its number stays taken.
bool RemovePart(const QString& folder, const std::string& name, std::string& error);

}  // namespace placardo
