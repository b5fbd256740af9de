/*
 * Keeps each logo as a numbered pair of files, where the name file decides what is listed: Numbers
 * looks for name files, and ReadLogo opens the program only after the name and width have passed.
 * Loading puts each logo at the index of its number. Adding and removing hold the library's lock
 * from before they look at the folder until they are done, so the name check, the choice of a
 * number and the file changes see one state. Both order their steps so that a name file does not
 * stand without its program.
 */
#include "model/logo_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/atomic_file.h"
#include "platform/input_file.h"
#include "platform/library_lock.h"
#include "platform/program_directory.h"
#include "platform/quoted.h"
#include "platform/temporaries.h"

namespace placardo {
namespace {

constexpr std::uint64_t kMaxProgramBytes = 1 << 20;
constexpr std::uint64_t kMaxNameFileBytes = 256;

std::string FilePath(const QString& folder, int number, const char* ending) {
    return QFile::encodeName(
               QDir(folder).filePath(
                   QStringLiteral("logo-%1.%2").arg(number).arg(QString::fromLatin1(ending))))
        .toStdString();
}

// Printable ASCII: the names go into the symbol list as they are.
std::string Printable(std::string text, char instead = '?') {
    // Works byte by byte, so an é of two UTF-8 bytes becomes two replacement characters.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E)
            c = instead;
    return text;
}

std::shared_ptr<const Logo> ReadLogo(const QString& folder, int number, std::string& error) {
    const auto about =
        ReadWholeFile(FilePath(folder, number, "txt"), "logo name file", kMaxNameFileBytes, error);
    if (!about) return nullptr;
    const std::size_t eol = about->find('\n');
    auto logo = std::make_shared<Logo>();
    // Without a newline eol is npos, so the minimum is kMaxLogoName, and substr stops at the end
    // of a shorter text.
    logo->name = Printable(about->substr(0, std::min(eol, kMaxLogoName)));
    const char* width = eol == std::string::npos ? "" : about->c_str() + eol + 1;
    char* end = nullptr;
    logo->width = std::strtof(width, &end);
    // A missing second line is read as "", which leaves end at width and so gives the same error
    // as text that is no number. The isfinite test is needed for "nan", which both range
    // comparisons would let through.
    if (end == width || !std::isfinite(logo->width) || logo->width < kMinLogoWidth ||
        logo->width > kMaxLogoWidth) {
        error = Quoted(FilePath(folder, number, "txt")) + ": no width factor on its second line";
        return nullptr;
    }
    auto program =
        ReadWholeFile(FilePath(folder, number, "sym"), "logo program", kMaxProgramBytes, error);
    if (!program) return nullptr;
    logo->program = std::move(*program);
    return logo;
}

// The numbers of the name files in the folder, below kMaxLogos.
std::vector<int> Numbers(const QString& folder) {
    std::vector<int> numbers;
    for (const QString& file :
         QDir(folder).entryList({QStringLiteral("logo-*.txt")}, QDir::Files | QDir::System)) {
        bool ok = false;
        // The 9 characters taken off are "logo-" and ".txt": "logo-12.txt" has 11, which leaves
        // the 2 of "12".
        const int n = file.mid(5, file.size() - 9).toInt(&ok);
        // Only the name the number is written as: "logo-01.txt" is no file of logo 1.
        if (ok && n >= 0 && n < kMaxLogos && file == QStringLiteral("logo-%1.txt").arg(n))
            numbers.push_back(n);
    }
    return numbers;
}

// The lowest number neither of whose files is there: a program left without its name, or a file
// someone else put there, keeps its number from being reused.
int FreeNumber(const QString& folder) {
    // With 0 and 2 taken this gives 1. A full library gives kMaxLogos, which is no valid number
    // and which AddLogo tests for.
    int number = 0;
    while (number < kMaxLogos && (NameTaken(FilePath(folder, number, "txt")) ||
                                  NameTaken(FilePath(folder, number, "sym"))))
        ++number;
    return number;
}

}  // namespace

QString LogoFolder() {
    const QString dir = ProgramDirectory();
    return dir.isEmpty() ? QString() : QDir(dir).filePath(QStringLiteral("logos"));
}

LogoLibrary LoadLogoLibrary(const QString& folder, std::vector<std::string>& warnings) {
    LogoLibrary library;
    // QDir takes an empty path for the current directory, so it must not get that far.
    if (folder.isEmpty()) return library;
    for (const int n : Numbers(folder)) {
        std::string error;
        std::shared_ptr<const Logo> logo = ReadLogo(folder, n, error);
        if (!logo) {
            warnings.push_back(error);
            continue;
        }
        // The listing is sorted by name, so logo 10 comes before logo 2. The vector therefore
        // grows only for a number past its end, and the gaps stay null.
        if (library.logos.size() <= static_cast<std::size_t>(n))
            library.logos.resize(static_cast<std::size_t>(n) + 1);
        library.logos[static_cast<std::size_t>(n)] = std::move(logo);
    }
    return library;
}

std::string LogoNameOfFile(const std::string& path, std::size_t maxLength) {
    // Only the last suffix is dropped: "shop.v2.sym" gives "shop.v2".
    const QString base = QFileInfo(QFile::decodeName(path.c_str())).completeBaseName();
    return Printable(base.toStdString(), '_').substr(0, maxLength);
}

// Names are compared with their letter case, so "Star" and "star" can both be in the library. A
// logo that ReadLogo turns down holds no name against a new one. Takes no lock itself: the answer
// lasts only while the caller holds it, as AddLogo does.
std::string NewLogoNameFault(const QString& folder, const std::string& name) {
    if (name.empty() || name.size() > kMaxLogoName || Printable(name) != name ||
        name.find_first_not_of(' ') == std::string::npos)
        return "a logo's name is 1 to " + std::to_string(kMaxLogoName) +
               " printable ASCII characters, not " + Quoted(name);
    for (const int n : Numbers(folder)) {
        std::string ignored;
        if (const auto other = ReadLogo(folder, n, ignored); other && other->name == name)
            return "there is a logo named " + Quoted(name) + " already";
    }
    return "";
}

bool AddLogo(const QString& folder, const Logo& logo, int& number, std::string& error) {
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        error = "cannot make the logo folder " + Quoted(QFile::encodeName(folder).toStdString());
        return false;
    }
    // Taken once the folder exists, because the lock file lies in it, and before the name check
    // and FreeNumber: two writers that looked first could accept the same name or choose the same
    // number.
    const LibraryLock lock(folder, "logo library", error);
    if (!lock.held()) return false;
    if (error = NewLogoNameFault(folder, logo.name); !error.empty()) return false;
    number = FreeNumber(folder);
    if (number == kMaxLogos) {
        error = "the library holds " + std::to_string(kMaxLogos) + " logos, as many as it can";
        return false;
    }
    char width[32];
    // Three decimals are kept, so a width of 1.23456 is read back as 1.235.
    std::snprintf(width, sizeof width, "%.3f", static_cast<double>(logo.width));
    const std::string about = logo.name + "\n" + width + "\n";
    const std::string programPath = FilePath(folder, number, "sym");
    AtomicFile program(programPath, error, Links::Replace);
    if (!program.device()) return false;
    AtomicFile aboutFile(FilePath(folder, number, "txt"), error, Links::Replace);
    if (!aboutFile.device()) return false;
    program.device()->write(logo.program.data(), static_cast<qint64>(logo.program.size()));
    aboutFile.device()->write(about.data(), static_cast<qint64>(about.size()));
    // The program takes its name first, so a reader never finds a name without its program; a
    // signal waits until both have their names.
    const HeldSignals held;
    if (!program.CommitNew(error)) return false;
    if (aboutFile.CommitNew(error)) return true;
    // The program has its name by now. Left there, it would keep the number taken for a logo that
    // was never stored, since FreeNumber counts either file.
    std::remove(programPath.c_str());
    return false;
}

bool RemoveLogo(const QString& folder, const std::string& name, std::string& error) {
    const LibraryLock lock(folder, "logo library", error);
    if (!lock.held()) return false;
    for (const int n : Numbers(folder)) {
        std::string ignored;
        const auto logo = ReadLogo(folder, n, ignored);
        // A logo that cannot be read has no name to match, so its files stay where they are.
        if (!logo || logo->name != name) continue;
        // The name file goes first: a program left without it is never listed.
        for (const char* ending : {"txt", "sym"}) {
            const std::string path = FilePath(folder, n, ending);
            // A file already gone counts as removed. If the name file cannot be removed, the
            // program is not touched and the logo stays whole; if only the program cannot, the
            // logo is no longer listed but its number stays taken.
            if (std::remove(path.c_str()) != 0 && errno != ENOENT) {
                error = "cannot remove " + Quoted(path) + ": " + std::strerror(errno);
                return false;
            }
        }
        return true;
    }
    error = "there is no logo named " + Quoted(name);
    return false;
}

}  // namespace placardo
