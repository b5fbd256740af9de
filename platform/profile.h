#pragma once
// Keys of sections of an INI settings file. Section and key names compare without regard to
// letter case; a missing file, section or key reads as the default. Only the first 64 KB of the
// file and lines of at most 1024 characters are read, the rest ignored with a warning; a leading
// UTF-8 byte-order mark is skipped.

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace placardo {

// The file as read once: what it holds is asked of this, so that whatever was left unread is
// said once, however many keys are read.
class Profile {
public:
    // A missing file, or a missing directory on its way, is an empty profile, as on a first
    // start; every part left unread is reported through the warning sink.
    static Profile Read(const QString& file);

    // At most maxLength - 1 characters, as a buffer of maxLength bytes would hold.
    std::string Get(const std::string& section, const std::string& key, const std::string& fallback,
                    std::size_t maxLength) const;
    const std::string& path() const { return path_; }

private:
    friend bool WriteProfileString(const QString&, const std::string&, const std::string&,
                                   const std::string&, std::string&);
    Profile(std::string path, std::vector<std::string>& warnings);

    std::string path_;
    QStringList lines_;
    bool whole_ = true;  // false when part of the file was left unread
};

// Replaces the key's value, adding the section or key when missing; the rest of the file stays
// as it was. The file is replaced atomically. Returns false with the reason, writing nothing,
// when it cannot be written, when it could not be read whole, or when a name or the value would
// not stay on its one line (a line break, a '=' in the key, a ']' in the section).
bool WriteProfileString(const QString& file, const std::string& section, const std::string& key,
                        const std::string& value, std::string& error);

}  // namespace placardo
