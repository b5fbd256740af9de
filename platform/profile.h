#pragma once
// Keys of sections of an INI settings file. Section and key names compare without regard to
// letter case; a missing file, section or key reads as the default.

#include <QString>
#include <string>

namespace placardo {

// At most maxLength - 1 characters, as a buffer of maxLength bytes would hold.
std::string GetProfileString(const QString& file, const std::string& section,
                             const std::string& key, const std::string& fallback,
                             std::size_t maxLength);

// A file larger than 64 KiB is no settings file: it reads as missing and is never rewritten.

// Replaces the key's value, adding the section or key when missing; the rest of the file stays
// as it was. The file is replaced atomically. Returns false, writing nothing, when it cannot be
// written, is too large, or when a name or the value would not stay on its one line (a line
// break, a '=' in the key, a ']' in the section).
bool WriteProfileString(const QString& file, const std::string& section, const std::string& key,
                        const std::string& value);

}  // namespace placardo
