// Settings files and the program directory.

#include "platform/profile.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "platform/home_directory.h"
#include "platform/program_directory.h"
#include "tests/caught_warnings.h"
#include "tests/small_disk.h"
#include "tests/support/scripted_message_boxes.h"

namespace placardo {
namespace {

// A failed open ends only this helper, because ASSERT_TRUE returns from the function it stands in;
// the calling test goes on with the failure recorded. The bytes are flushed when f closes on
// return, so the file is complete before the next statement of the test.
void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened reads as empty, so a comparison with some expected text fails for a
// missing file as well.
QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ProfileTest, ReadsKeysOfTheirSectionWithDefaultAndLength) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("Placardo.ini");
    // The 7 under [PageSetUp] comes first on purpose: getting it for View would mean that sections
    // are ignored. The spaces around the second "=" must not become part of the value.
    Write(ini, "[PageSetUp]\nIsInch=7\n[view]\nisinch = 0\nOther=abcdef\n");
    struct Case {
        const char* section;
        const char* key;
        std::size_t length;
        const char* expected;
    } cases[] = {
        {"View", "IsInch", 2, "0"},   // names ignore letter case
        {"View", "Other", 4, "abc"},  // a buffer of 4 holds 3 characters
        {"View", "Missing", 2, "1"},  // default
        {"Nowhere", "IsInch", 2, "1"}, {"View", "Other", 2, "a"},
    };
    // The length counts a terminator, as for a C buffer: "abcdef" gives "abc" for 4 and "a" for 2.
    // The default goes through the same call, so it is one character long here to fit a length of
    // 2.
    for (const Case& c : cases)
        EXPECT_EQ(Profile::Read(ini).Get(c.section, c.key, "1", c.length), c.expected)
            << c.section << "/" << c.key;
    EXPECT_EQ(Profile::Read(dir.filePath("none.ini")).Get("View", "IsInch", "1", 2), "1");
}

TEST(ProfileTest, WritingReplacesOrAddsOnlyThatKey) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("Placardo.ini");
    std::string error;
    // No file exists yet, so this first write has to create both the file and the section.
    ASSERT_TRUE(WriteProfileString(ini, "View", "IsInch", "0", error)) << error;
    EXPECT_EQ(Read(ini), "[View]\nIsInch=0\n");
    Write(ini, "[PageSetUp]\nWidthBase=5\n\n[View]\nIsInch=1\n");
    // Section and key are matched without regard to case. The replaced line takes the caller's
    // spelling, ISINCH, while the section header keeps the one already in the file.
    ASSERT_TRUE(WriteProfileString(ini, "view", "ISINCH", "0", error)) << error;
    // A new key goes directly after the last key of its section, ahead of the blank line that
    // separates it from [View].
    ASSERT_TRUE(WriteProfileString(ini, "PageSetUp", "HeightBase", "3", error)) << error;
    EXPECT_EQ(Read(ini), "[PageSetUp]\nWidthBase=5\nHeightBase=3\n\n[View]\nISINCH=0\n");
    EXPECT_FALSE(WriteProfileString(dir.filePath("no/such/dir/x.ini"), "A", "B", "C", error));
    EXPECT_NE(error.find("no/such/dir/x.ini': No such file or directory"), std::string::npos)
        << error;
}

TEST(ProfileTest, NothingWrittenCanStartALineOfItsOwn) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("Placardo.ini");
    Write(ini, "[View]\nIsInch=1\n");
    struct Case {
        const char *section, *key, *value;
    };
    // Written as it stands, the first value would become three lines and open a [PageSetUp]
    // section of its own. A "]" would end the section header early, and "A=B" with value 0 would
    // give "A=B=0", which no longer tells key from value.
    const Case refused[] = {
        {"View", "IsInch", "0\n[PageSetUp]\nWidthBase=99"},
        {"View", "IsInch", "0\rX=1"},
        {"View\n[X]", "IsInch", "0"},
        {"View", "Is\nInch", "0"},
        {"View", "A=B", "0"},
        {"Vi]ew", "IsInch", "0"},
        {"View", "", "0"},
    };
    std::string error;
    for (const Case& c : refused)
        EXPECT_FALSE(WriteProfileString(ini, c.section, c.key, c.value, error)) << c.value;
    EXPECT_EQ(Read(ini), "[View]\nIsInch=1\n");
}

// A byte-order mark, CR LF line ends, an overlong line and a file far beyond a settings file's
// size: the keys are still found, and a file not read whole is never written back shortened.
TEST(ProfileTest, ReadsWithinBoundsAndNeverWritesBackAPartialFile) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("Placardo.ini");
    Write(ini, "\xEF\xBB\xBF[View]\r\nIsInch=0\r\n");
    EXPECT_EQ(Profile::Read(ini).Get("View", "IsInch", "1", 2), "0");
    std::string error;
    ASSERT_TRUE(WriteProfileString(ini, "View", "IsInch", "1", error)) << error;
    // The rewrite also drops the byte-order mark and turns CR LF into LF. Had the mark been kept
    // as part of the first line, [View] would not have matched.
    EXPECT_EQ(Read(ini), "[View]\nIsInch=1\n") << "one [View], not a second one appended";

    // Here IsInch follows the overlong line, so that line must be skipped without ending the read.
    // In the next text IsInch comes before 20 << 20, that is 20971520, filler bytes.
    const QByteArray longLine = "[View]\nNote=" + QByteArray(5000, 'x') + "\nIsInch=0\n";
    const QByteArray huge =
        "[View]\nIsInch=0\n" + QByteArray(20 << 20, ';') + "\n[PageSetUp]\nWidthBase=1\n";
    for (const QByteArray& bytes : {longLine, huge}) {
        Write(ini, bytes);
        EXPECT_EQ(Profile::Read(ini).Get("View", "IsInch", "1", 2), "0");
        // Writing back what was read would lose the part left out, such as the Note line or the
        // last section, so the write is refused and the bytes must stay identical.
        EXPECT_FALSE(WriteProfileString(ini, "View", "IsInch", "1", error));
        EXPECT_NE(error.find("not read whole"), std::string::npos) << error;
        EXPECT_EQ(Read(ini), bytes);
    }
    ::mkfifo(dir.filePath("fifo.ini").toLocal8Bit().constData(), 0644);  // would block a reader
    // Opening a FIFO for reading normally waits for a writer, and there is none; the default has
    // to come back without that wait.
    EXPECT_EQ(Profile::Read(dir.filePath("fifo.ini")).Get("View", "IsInch", "1", 2), "1");
}

// A first start is told by the system's error code, whatever its message says; anything else
// left unread is a warning, said once however many keys are read.
TEST(ProfileTest, AMissingFileIsAFirstStartAndWhatIsLeftUnreadIsSaidOnce) {
    QTemporaryDir dir;
    Write(dir.filePath("plain"), "[View]\nIsInch=0\n");
    // "Note=" and 2000 times x make the 2005 characters that the expected warning names.
    Write(dir.filePath("long.ini"), "[View]\nNote=" + QByteArray(2000, 'x') + "\nIsInch=0\n");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ini"));
    struct Case {
        const char* name;
        const char* warning;  // nullptr: none
    } cases[] = {
        {"none.ini", nullptr},
        {"no/such/dir/Placardo.ini", nullptr},
        {"plain/Placardo.ini", nullptr},  // a file where a directory should be: ENOTDIR
        {"folder.ini",
         "folder.ini': is a directory, not a settings file; its settings are not used"},
        {"long.ini", "long.ini': a line of 2005 characters is ignored"},
    };
    for (const Case& c : cases) {
        // A new catcher for each case, made before the file is read, keeps the counts of the cases
        // apart.
        test::CaughtWarnings caught;
        const Profile profile = Profile::Read(dir.filePath(c.name));
        // Three lookups, of which some miss, would raise the count above one if the warning came
        // from each lookup.
        for (const char* key : {"IsInch", "Note", "Other"}) profile.Get("View", key, "1", 2);
        ASSERT_EQ(caught.messages.size(), c.warning ? 1u : 0u) << c.name;
        if (c.warning) {
            EXPECT_TRUE(caught.messages[0].ends_with(c.warning)) << caught.messages[0];
        }
    }
}

TEST(ProfileTest, AFullDiskKeepsTheSettingsFileWhole) {
    test::SmallDisk disk;
    PLACARDO_NEED_DISK(disk);
    const QString ini = QString::fromStdString(disk.path("Placardo.ini"));
    const QByteArray old =
        "[PageSetUp]\nWidthBase=0.250000\nHeightBase=0.250000\n\n[View]\nIsInch=1\n";
    // The old settings must be on the disk before it is filled. A writer that emptied the file
    // first and then ran out of space would leave less than these bytes.
    Write(ini, old);
    disk.Fill();
    std::string error;
    EXPECT_FALSE(WriteProfileString(ini, "View", "IsInch", "0", error));
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
    EXPECT_EQ(Read(ini), old);
}

// Variables set, or removed with nullptr, for as long as this lives.
class ScopedEnvironment {
public:
    void Set(const char* name, const char* value) {
        // The earlier value is saved before the change. An empty optional means the variable was
        // unset, which differs from being set to an empty text.
        saved_.emplace_back(name, qEnvironmentVariableIsSet(name)
                                      ? std::optional<QByteArray>(qgetenv(name))
                                      : std::nullopt);
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~ScopedEnvironment() {
        // Undone from last to first, so a variable set twice ends at its original value: the
        // second entry holds only what the first Set had put there.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                qputenv(it->first, *it->second);
            else
                qunsetenv(it->first);
        }
    }

private:
    // The names are kept as pointers and not copied, so they must outlive this object; string
    // literals do.
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

// The result is copied into a string because getpwuid may reuse its storage on the next call. No
// entry or no directory gives an empty string.
std::string UserDatabaseHome() {
    const passwd* entry = ::getpwuid(::getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

// Where the settings live, from the variables a session may or may not set; finding it creates
// nothing.
TEST(ProgramDirectoryTest, FromTheVariablesAndNeverAtTheFileSystemRoot) {
    QTemporaryDir dir;
    const std::string at = dir.path().toStdString();
    const std::string user = UserDatabaseHome();
    // The cases show the order of choice: PLACARDO_HOME, then XDG_CONFIG_HOME if absolute, then
    // .config under HOME, then the user database when HOME is unset. PLACARDO_HOME holds the file
    // directly, without a "placardo" directory below it. A HOME of "//" is the root and gives no
    // path at all.
    struct Case {
        const char* placardoHome;
        std::string configHome;  // "-": unset
        const char* home;
        std::string expected;
    } cases[] = {
        {nullptr, "-", "//", ""},
        {nullptr, "-", nullptr, user == "/" ? "" : user + "/.config/placardo/Placardo.ini"},
        {nullptr, "relative/config", at.c_str(), at + "/.config/placardo/Placardo.ini"},
        {nullptr, at + "/config", at.c_str(), at + "/config/placardo/Placardo.ini"},
        {"/elsewhere/home", at + "/config", at.c_str(), "/elsewhere/home/Placardo.ini"},
    };
    for (const Case& c : cases) {
        // Made inside the loop, so the variables are restored before the next case sets its own.
        ScopedEnvironment env;
        env.Set("PLACARDO_HOME", c.placardoHome);
        env.Set("XDG_CONFIG_HOME", c.configHome == "-" ? nullptr : c.configHome.c_str());
        env.Set("HOME", c.home);
        EXPECT_EQ(ProgramFile("Placardo.ini").toStdString(), c.expected) << c.configHome;
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty()) << "nothing is created by finding it";
    EXPECT_FALSE(QFile::exists("/.config/placardo"));
}

// A PLACARDO_HOME that is not UTF-8 names the directory of exactly those bytes.
TEST(ProgramDirectoryTest, AHomeVariableThatIsNotUtf8IsUsedAsItsBytes) {
    QTemporaryDir dir;
    // 0xE9 followed by "/" is no valid UTF-8. Decoding it the usual way would put a replacement
    // character in its place and so name another directory.
    const QByteArray home = QFile::encodeName(dir.path()) + "/caf\xE9/settings";
    ScopedEnvironment env;
    env.Set("PLACARDO_HOME", home.constData());
    EXPECT_EQ(ProgramDirectory(), QString()) << "not there yet, and not made by asking";
    std::string error;
    ASSERT_TRUE(MakeProgramDirectory(error)) << error;
    ASSERT_TRUE(WriteProfileString(ProgramFile("Placardo.ini"), "View", "IsInch", "0", error))
        << error;
    struct stat st {};
    // stat gets the raw bytes, bypassing Qt's conversion of names, and so proves where the file
    // really is.
    EXPECT_EQ(::stat((home + "/Placardo.ini").constData(), &st), 0);
    EXPECT_EQ(Profile::Read(ProgramFile("Placardo.ini")).Get("View", "IsInch", "1", 2), "0");
    // Qt shows no name that is not UTF-8: the directory is listed as bytes.
    const std::filesystem::path top(QFile::encodeName(dir.path()).toStdString());
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(top))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"caf\xE9"}) << "and no directory of another name";

    // Placardo.ini is by now a regular file, so no directory can be made below it.
    env.Set("PLACARDO_HOME",
            (QFile::encodeName(dir.path()) + "/caf\xE9/settings/Placardo.ini/x").constData());
    EXPECT_FALSE(MakeProgramDirectory(error));
    EXPECT_NE(error.find("Not a directory"), std::string::npos) << error;
    // Removed here by its bytes, since the clean-up of QTemporaryDir goes through Qt's own listing
    // of names.
    std::filesystem::remove_all(top / "caf\xE9");
}

TEST(HomeDirectoryTest, WithoutHomeTheUserDatabaseSaysWhereDocumentsGo) {
    ScopedEnvironment env;
    env.Set("HOME", nullptr);
    const std::string user = UserDatabaseHome();
    // Without a usable entry there is no path to compare with, so the test is skipped and does not
    // fail.
    if (user.empty() || user == "/") GTEST_SKIP() << "the user database gives no home";
    EXPECT_EQ(HomeDirectory().toStdString(), user);
    EXPECT_EQ(DocumentsDirectory().toStdString(), user + "/Documents");
}

TEST(ScriptedMessageBoxesTest, KeepsEveryBoxAndAnswersFromItsScript) {
    ScriptedMessageBoxes boxes;
    boxes.answers.push_back(BoxAnswer::No);
    EXPECT_EQ(boxes.Show(nullptr, {"Save?", "Q", BoxIcon::Question, BoxButtons::YesNo}),
              BoxAnswer::No);
    // The one scripted answer is used up, so a Yes/No box now falls back to Yes, and the plain box
    // after it to Ok.
    EXPECT_EQ(boxes.Show(nullptr, {"Again?", "Q", BoxIcon::Question, BoxButtons::YesNo}),
              BoxAnswer::Yes);
    EXPECT_EQ(boxes.Show(nullptr, {"Done", "I"}), BoxAnswer::Ok);
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[0].text, "Save?");
}

}  // namespace
}  // namespace placardo
