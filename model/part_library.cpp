/*
 * Keeps each custom part as one numbered text file and compares part names without regard to
 * letter case. A definition read from the folder must pass the parser, the compiler and the name
 * rules before it is handed out, whether for loading or for a name check. Adding, replacing and
 * removing take the library's lock first and make their checks under it, while loading and
 * stamping only read and take none. A number once given stays taken, because removing a part
 * renames its file instead of deleting it.
 */
#include "model/part_library.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "model/parts.h"
#include "platform/atomic_file.h"
#include "platform/input_file.h"
#include "platform/library_lock.h"
#include "platform/program_directory.h"
#include "platform/quoted.h"

namespace placardo {
namespace {

constexpr std::uint64_t kMaxPartFileBytes = 64ULL * 1024;
// One past the last number: 13 + 200 = 213, so custom parts run from 13 to 212.
constexpr int kEndOfNumbers = kFirstCustomPart + kMaxCustomParts;

std::string FilePath(const QString& folder, int number, const char* ending = "txt") {
    return QFile::encodeName(
               QDir(folder).filePath(
                   QStringLiteral("part-%1.%2").arg(number).arg(QString::fromLatin1(ending))))
        .toStdString();
}

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which a plain char above 0x7F can be.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::shared_ptr<const CustomPart> ReadPart(const QString& folder, int number, std::string& error) {
    const std::string path = FilePath(folder, number);
    // The library follows no links, as it writes through none: a part is a file of the folder.
    struct stat st {};
    // lstat looks at the entry itself, where stat would look at what a link points to. When lstat
    // fails, the reason is left to ReadWholeFile.
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        error = Quoted(path) + ": a link, which the part library does not follow";
        return nullptr;
    }
    // Its reasons name the file already.
    const auto text = ReadWholeFile(path, "part file", kMaxPartFileBytes, error);
    if (!text) return nullptr;
    auto fields = ParsePartText(*text, error);
    // When parsing fails, part stays empty and error keeps the parser's reason, so one branch
    // below serves parsing, compiling and the name.
    auto part = fields ? CompilePart(*fields, error) : std::nullopt;
    // The empty folder limits the check to the name's form and the built-in codes. With the real
    // folder NewPartNameFault would call ReadPart for the files there, this one included, and the
    // two would call each other without end.
    if (part && NewPartNameFault(QString(), part->fields.name) != "") {
        error = "its name " + Quoted(part->fields.name) + " is no part's name";
        part.reset();
    }
    if (!part) {
        error = Quoted(path) + ": " + error;
        return nullptr;
    }
    return std::make_shared<const CustomPart>(std::move(*part));
}

// The numbers of the part files in the folder, in the library's range.
std::vector<int> Numbers(const QString& folder) {
    std::vector<int> numbers;
    // Every kind of entry, so that one which is no part file is a warning too.
    for (const QString& file :
         QDir(folder).entryList({QStringLiteral("part-*.txt")},
                                QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        bool ok = false;
        // Takes off "part-" and ".txt", 9 characters together, so "part-14.txt" leaves "14".
        const int n = file.mid(5, file.size() - 9).toInt(&ok);
        // Only the name the number is written as: "part-014.txt" is no file of part 14.
        if (ok && n >= kFirstCustomPart && n < kEndOfNumbers &&
            file == QStringLiteral("part-%1.txt").arg(n))
            numbers.push_back(n);
    }
    return numbers;
}

bool MakeFolder(const QString& folder, std::string& error) {
    // The empty path is tested first because QDir would take it for the current directory.
    if (!folder.isEmpty() && QDir().mkpath(folder)) return true;
    error = "cannot make the part folder " + Quoted(QFile::encodeName(folder).toStdString());
    return false;
}

bool Write(const std::string& path, const CustomPart& part, bool replace, std::string& error) {
    const std::string text = PartText(part.fields);
    AtomicFile file(path, error, Links::Replace);
    if (!file.device()) return false;
    file.device()->write(text.data(), static_cast<qint64>(text.size()));
    // AddPart passes false, to take only a name that no entry holds; ReplacePart passes true,
    // because its part's file is there already.
    return replace ? file.Commit(error) : file.CommitNew(error);
}

}  // namespace

QString PartFolder() {
    const QString dir = ProgramDirectory();
    return dir.isEmpty() ? QString() : QDir(dir).filePath(QStringLiteral("parts"));
}

PartLibrary LoadPartLibrary(const QString& folder, std::vector<std::string>& warnings) {
    PartLibrary library;
    if (folder.isEmpty()) return library;
    for (const int n : Numbers(folder)) {
        std::string error;
        auto part = ReadPart(folder, n, error);
        if (!part) {
            warnings.push_back(error);
            continue;
        }
        // Part 13 goes to index 0 and part 20 to index 7; numbers skipped on the way stay null.
        const auto at = static_cast<std::size_t>(n - kFirstCustomPart);
        if (library.size() <= at) library.resize(at + 1);
        library[at] = std::move(part);
    }
    return library;
}

std::string PartFolderStamp(const QString& folder) {
    std::string stamp;
    if (folder.isEmpty()) return stamp;
    for (const int n : Numbers(folder)) {
        struct stat st {};
        // A file that went away after the listing is left out of the stamp, as it would be in a
        // listing made now.
        if (::lstat(FilePath(folder, n).c_str(), &st) != 0) continue;
        // The change time is there beside the modification time because a program can set the
        // latter back: an edit that keeps the size and restores the modification time still gives
        // another stamp. The listing is sorted by name, so an unchanged folder gives the same text
        // each time.
        for (const long long v :
             {static_cast<long long>(n), static_cast<long long>(st.st_ino),
              static_cast<long long>(st.st_size), static_cast<long long>(st.st_mtim.tv_sec),
              static_cast<long long>(st.st_mtim.tv_nsec), static_cast<long long>(st.st_ctim.tv_sec),
              static_cast<long long>(st.st_ctim.tv_nsec)})
            stamp += std::to_string(v) + ' ';
        stamp += '\n';
    }
    return stamp;
}

std::string NewPartNameFault(const QString& folder, const std::string& name, int except) {
    const bool printable = std::all_of(name.begin(), name.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) <= 0x7E;
    });
    // The test for an empty name comes first, since front and back need a character.
    if (name.empty() || name.size() > kMaxPartName || !printable || name.front() == ' ' ||
        name.back() == ' ')
        return "a part's name is 1 to " + std::to_string(kMaxPartName) +
               " printable ASCII characters, without spaces at its ends, not " + Quoted(name);
    for (int p = 0; p < kNumParts; ++p)
        if (Lower(partname[p]) == Lower(name))
            return Quoted(name) + " is the code of a built-in part";
    // ReadPart passes no folder and needs only the checks above.
    if (folder.isEmpty()) return "";
    for (const int n : Numbers(folder)) {
        std::string ignored;
        // Skipping except lets a part under edit keep its name or change just its letter case, as
        // from "Door" to "DOOR".
        if (const auto other = ReadPart(folder, n, ignored);
            n != except && other && Lower(other->fields.name) == Lower(name))
            return "there is a part named " + Quoted(other->fields.name) + " already";
    }
    return "";
}

bool AddPart(const QString& folder, const CustomPart& part, int& number, std::string& error) {
    if (!MakeFolder(folder, error)) return false;
    const LibraryLock lock(folder, "part library", error);
    if (!lock.held()) return false;
    if (error = NewPartNameFault(folder, part.fields.name); !error.empty()) return false;
    number = kFirstCustomPart;
    // A removed part's file counts as taken too: with part 13 in use and part 14 removed, the new
    // part gets 15. Removed parts therefore use up the 200 numbers as well.
    while (number < kEndOfNumbers &&
           (NameTaken(FilePath(folder, number)) || NameTaken(FilePath(folder, number, "removed"))))
        ++number;
    if (number == kEndOfNumbers) {
        error = "the library has held " + std::to_string(kMaxCustomParts) +
                " parts, as many as it can number";
        return false;
    }
    return Write(FilePath(folder, number), part, false, error);
}

bool ReplacePart(const QString& folder, int number, const CustomPart& part, std::string& error) {
    // The name check and the look at the old file must both come under the lock, or another writer
    // could remove the part or take the name before the write.
    const LibraryLock lock(folder, "part library", error);
    if (!lock.held()) return false;
    if (error = NewPartNameFault(folder, part.fields.name, number); !error.empty()) return false;
    std::string ignored;
    // The part may have been removed while it was being edited. Writing it anyway would bring its
    // number back beside the file that marks it as removed.
    if (!ReadPart(folder, number, ignored)) {
        error = "part " + std::to_string(number) + " is no longer in the library";
        return false;
    }
    return Write(FilePath(folder, number), part, true, error);
}

bool RemovePart(const QString& folder, const std::string& name, std::string& error) {
    const LibraryLock lock(folder, "part library", error);
    if (!lock.held()) return false;
    for (const int n : Numbers(folder)) {
        std::string ignored;
        const auto part = ReadPart(folder, n, ignored);
        // A part that cannot be read has no name to match, so it is passed over and its file
        // stays.
        if (!part || Lower(part->fields.name) != Lower(name)) continue;
        // A rename keeps the number taken in one step; a link at either name is moved or
        // replaced, never followed.
        const std::string from = FilePath(folder, n);
        const std::string to = FilePath(folder, n, "removed");
        if (std::rename(from.c_str(), to.c_str()) != 0) {
            error = "cannot remove " + Quoted(from) + ": " + std::strerror(errno);
            return false;
        }
        return true;
    }
    error = "there is no part named " + Quoted(name);
    return false;
}

}  // namespace placardo
