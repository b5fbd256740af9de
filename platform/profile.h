#pragma once
// Keys of sections of an INI settings file. Section and key names compare without regard to
// letter case; a missing file, section or key reads as the default. Only the first 64 KB of the
// file and lines of at most 1024 characters are read, the rest ignored with a warning on
// standard error; a leading UTF-8 byte-order mark is skipped.

#include <QString>
#include <string>

namespace placardo {

// At most maxLength - 1 characters, as a buffer of maxLength bytes would hold.
std::string GetProfileString(const QString& file, const std::string& section,
                             const std::string& key, const std::string& fallback,
                             std::size_t maxLength);

// Replaces the key's value, adding the section or key when missing; the rest of the file stays
// as it was. The file is replaced atomically. Returns false with the reason, writing nothing,
// when it cannot be written, when it could not be read whole, or when a name or the value would
// not stay on its one line (a line break, a '=' in the key, a ']' in the section).
bool WriteProfileString(const QString& file, const std::string& section, const std::string& key,
                        const std::string& value, std::string& error);

}  // namespace placardo
