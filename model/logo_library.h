#pragma once
// The user's own logos, the symbols of the "LOGO" category: a folder "logos" in the program's
// directory with two files a logo, "logo-N.sym" (its symbol program) and "logo-N.txt" (its name
// on the first line, its width factor on the second). N is the index a sign stores, so removing
// a logo leaves its number free and never renumbers the others.

#include <QString>
#include <memory>
#include <string>
#include <vector>

namespace placardo {

inline constexpr int kMaxLogos = 200;
inline constexpr std::size_t kMaxLogoName = 48;
// A logo's drawn width over its height.
inline constexpr float kMinLogoWidth = 0.05f;
inline constexpr float kMaxLogoWidth = 20.0f;

struct Logo {
    std::string name;
    float width = 1.0f;
    std::string program;
};

// Index i holds logo i, or null where that number is free or its files could not be read.
struct LogoLibrary {
    std::vector<std::shared_ptr<const Logo>> logos;
};

// "logos" in the program's directory; empty when there is none.
QString LogoFolder();

// Reads the library bounded (each program at most 1 MB); files that cannot be read are left
// out with a warning each.
LogoLibrary LoadLogoLibrary(const QString& folder, std::vector<std::string>& warnings);

// A logo's name made from the file's base name: printable ASCII, others as '_', at most
// maxLength characters.
std::string LogoNameOfFile(const std::string& path, std::size_t maxLength = kMaxLogoName);

// Why name cannot be a new logo's name in the folder (not 1 to kMaxLogoName printable ASCII
// characters, or another logo's name already); empty when it can.
std::string NewLogoNameFault(const QString& folder, const std::string& name);

// Stores a logo under the lowest number neither of whose files exists, number set to it. Any
// number of writers (tools and editors) may add and remove at once: each holds the library's lock
// ("logos/.lock") meanwhile. Both files are written aside and take names no entry holds, never
// through a link or over a file the library did not make, the program first: a failure or a
// terminating signal leaves both or neither. False with the reason.
bool AddLogo(const QString& folder, const Logo& logo, int& number, std::string& error);
// Removes the logo of that name (its number stays free), holding the library's lock; a link at
// one of its names is removed, not what it points at.
bool RemoveLogo(const QString& folder, const std::string& name, std::string& error);

}  // namespace placardo
