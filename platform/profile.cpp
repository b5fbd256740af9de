#include "platform/profile.h"

#include <QFile>
#include <QStringList>
#include <optional>

#include "platform/atomic_file.h"

namespace placardo {
namespace {

// Settings files are a few lines; anything far larger is not one of ours.
constexpr qint64 kMaxProfileBytes = 64 * 1024;

// A missing file has no lines; one too large to be a settings file gives nullopt.
std::optional<QStringList> ReadLines(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) return QStringList();
    const QByteArray bytes = in.read(kMaxProfileBytes + 1);
    if (bytes.size() > kMaxProfileBytes) return std::nullopt;
    QStringList lines = QString::fromLatin1(bytes).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
    return lines;
}

// "[name]" gives name; anything else gives a null string.
QString SectionName(const QString& line) {
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) return t.mid(1, t.size() - 2).trimmed();
    return {};
}

bool IsKey(const QString& line, const QString& key) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq > 0 && line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0;
}

struct KeyPlace {
    qsizetype sectionLine = -1;  // the "[section]" line
    qsizetype sectionEnd = -1;   // first line after the section
    qsizetype keyLine = -1;
};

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

std::string GetProfileString(const QString& file, const std::string& section,
                             const std::string& key, const std::string& fallback,
                             std::size_t maxLength) {
    const QStringList lines = ReadLines(file).value_or(QStringList());
    const KeyPlace place = Find(lines, QString::fromStdString(section), QString::fromStdString(key));
    std::string value = fallback;
    if (place.keyLine >= 0) {
        const QString& line = lines[place.keyLine];
        value = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed().toLatin1().toStdString();
    }
    if (maxLength == 0) return {};
    if (value.size() > maxLength - 1) value.resize(maxLength - 1);
    return value;
}

bool WriteProfileString(const QString& file, const std::string& section, const std::string& key,
                        const std::string& value) {
    if (!FitsOneLine(section, key, value)) return false;
    std::optional<QStringList> read = ReadLines(file);
    if (!read) return false;
    QStringList& lines = *read;
    const QString qkey = QString::fromStdString(key);
    const QString entry = qkey + QLatin1Char('=') + QString::fromStdString(value);
    const KeyPlace place = Find(lines, QString::fromStdString(section), qkey);
    if (place.keyLine >= 0) {
        lines[place.keyLine] = entry;
    } else if (place.sectionLine >= 0) {
        lines.insert(place.sectionEnd, entry);
    } else {
        lines << QLatin1Char('[') + QString::fromStdString(section) + QLatin1Char(']') << entry;
    }
    std::string error;
    return WriteFileAtomically(QFile::encodeName(file).toStdString(),
                               lines.join(QLatin1Char('\n')).toLatin1() + '\n', error);
}

}  // namespace placardo
