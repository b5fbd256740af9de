/*
 * Reads an INI file into a list of lines, looks keys up in that list, and rewrites the file with
 * one entry changed. The constructor does all the reading and clears whole_ when a part of the
 * file is left out. Get and WriteProfileString both locate an entry through Find, so reading and
 * writing agree on which line holds a key. A write starts from a fresh read of the file and goes
 * ahead only if that read was whole.
 */
#include "platform/profile.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <string_view>

#include "platform/atomic_file.h"
#include "platform/input_file.h"
#include "platform/quoted.h"
#include "platform/warnings.h"

namespace placardo {
namespace {

// A settings file holds a few short lines; beyond these bounds the rest is not read.
constexpr std::uint64_t kMaxProfileBytes = std::uint64_t{64} * 1024;
constexpr std::size_t kMaxProfileLine = 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// "[name]" gives name; anything else gives a null string.
QString SectionName(const QString& line) {
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
        return t.mid(1, t.size() - 2).trimmed();
    return {};
}

// Blanks around the key are ignored, so "Width = 3" matches "width". Requiring eq > 0 turns away
// lines with no '=' (-1) and lines that begin with one (0).
bool IsKey(const QString& line, const QString& key) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq > 0 && line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0;
}

struct KeyPlace {
    qsizetype sectionLine = -1;  // the "[section]" line
    qsizetype sectionEnd = -1;   // first line after the section
    qsizetype keyLine = -1;
};

// The first section of that name counts, and the first matching key in it; later duplicates are
// not looked at. Indexes stay -1 for what was not found, and keyLine is set only inside a found
// section.
KeyPlace Find(const QStringList& lines, const QString& section, const QString& key) {
    KeyPlace place;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString name = SectionName(lines[i]);
        if (!name.isNull()) {
            if (place.sectionLine >= 0) return place;
            if (name.compare(section, Qt::CaseInsensitive) == 0) {
                place.sectionLine = i;
                place.sectionEnd = i + 1;
            }
            continue;
        }
        if (place.sectionLine < 0) continue;
        // Blank lines do not move the end, so a new key lands before the gap between sections: for
        // "[A]", "x=1", "", "[B]" sectionEnd is 2, not 3.
        if (!lines[i].trimmed().isEmpty()) place.sectionEnd = i + 1;
        if (place.keyLine < 0 && IsKey(lines[i], key)) place.keyLine = i;
    }
    return place;
}

// A line break would let a value start lines of its own (new keys or sections); a '=' in a key
// or a ']' in a section name would be read back as something else.
bool FitsOneLine(const std::string& section, const std::string& key, const std::string& value) {
    auto breaks = [](const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; };
    return !breaks(section) && !breaks(key) && !breaks(value) && !key.empty() &&
           key.find('=') == std::string::npos && section.find(']') == std::string::npos;
}

}  // namespace

Profile::Profile(std::string path, std::vector<std::string>& warnings) : path_(std::move(path)) {
    OpenError failure;
    const auto in = InputFile::Open(path_, "settings file", failure);
    if (!in) {
        // A missing file, or a missing directory, is a first start: nothing to read or lose.
        if (failure.code == ENOENT || failure.code == ENOTDIR) return;
        whole_ = false;
        warnings.push_back(failure.message + "; its settings are not used");
        return;
    }
    std::string bytes(static_cast<std::size_t>(std::min(in->size(), kMaxProfileBytes)), '\0');
    std::string error;
    if (!in->ReadAt(0, bytes, error)) {
        whole_ = false;
        warnings.push_back(error);
        return;
    }
    // Clearing whole_ along with the warning makes WriteProfileString refuse a file whose skipped
    // text it would otherwise drop.
    const auto warn = [&](const std::string& what) {
        whole_ = false;
        warnings.push_back(Quoted(path_) + ": " + what);
    };
    if (in->size() > bytes.size())
        warn(std::to_string(in->size()) + " bytes; only the first " + std::to_string(bytes.size()) +
             " are read");
    std::string_view text = bytes;
    // However many an editor put there: one left behind would hide the first section.
    while (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    while (!text.empty()) {
        // Text without a final line break still gives its last line: for "ab" find returns npos,
        // end becomes 2, and the second min keeps remove_prefix within the text.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.size() > kMaxProfileLine) {
            warn("a line of " + std::to_string(line.size()) + " characters is ignored");
            continue;
        }
        lines_ << QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
    }
}

Profile Profile::Read(const QString& file) {
    std::vector<std::string> warnings;
    Profile profile(QFile::encodeName(file).toStdString(), warnings);
    for (const std::string& warning : warnings) ReportWarning(warning);
    return profile;
}

// The length limit applies to the fallback as well: with maxLength 5, "abcdef" comes back as
// "abcd", and 0 gives an empty string even when the key exists.
std::string Profile::Get(const std::string& section, const std::string& key,
                         const std::string& fallback, std::size_t maxLength) const {
    const KeyPlace place =
        Find(lines_, QString::fromStdString(section), QString::fromStdString(key));
    std::string value = fallback;
    if (place.keyLine >= 0) {
        const QString& line = lines_[place.keyLine];
        // A line chosen by Find has a '=', and cutting at the first one keeps any others in the
        // value: "k=a=b" gives "a=b".
        value = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed().toLatin1().toStdString();
    }
    if (maxLength == 0) return {};
    if (value.size() > maxLength - 1) value.resize(maxLength - 1);
    return value;
}

bool WriteProfileString(const QString& file, const std::string& section, const std::string& key,
                        const std::string& value, std::string& error) {
    const std::string path = QFile::encodeName(file).toStdString();
    if (!FitsOneLine(section, key, value)) {
        error = "cannot write " + Quoted(path) + ": a setting must stay on one line";
        return false;
    }
    // What was left unread becomes this error, not a warning besides it.
    std::vector<std::string> unread;
    Profile read(path, unread);
    // A missing file counts as whole and has no lines, so the first setting written to it adds
    // both section and key.
    if (!read.whole_) {
        error = "cannot write " + Quoted(path) +
                ": it was not read whole, and writing it would lose the rest";
        return false;
    }
    QStringList& lines = read.lines_;
    const QString qkey = QString::fromStdString(key);
    const QString entry = qkey + QLatin1Char('=') + QString::fromStdString(value);
    const KeyPlace place = Find(lines, QString::fromStdString(section), qkey);
    if (place.keyLine >= 0) {
        // The whole line is replaced, including the key's spelling and spacing: writing "width"
        // with "4" over "Width = 3" leaves "width=4".
        lines[place.keyLine] = entry;
    } else if (place.sectionLine >= 0) {
        lines.insert(place.sectionEnd, entry);
    } else {
        lines << QLatin1Char('[') + QString::fromStdString(section) + QLatin1Char(']') << entry;
    }
    return WriteFileAtomically(path, lines.join(QLatin1Char('\n')).toLatin1() + '\n', error);
}

}  // namespace placardo
