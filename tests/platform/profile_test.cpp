// Settings files and the program directory.

#include "platform/profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/program_directory.h"
#include "tests/small_disk.h"
#include "tests/support/scripted_message_boxes.h"

namespace placardo {
namespace {

void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ProfileTest, ReadsKeysOfTheirSectionWithDefaultAndLength) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("Placardo.ini");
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
    for (const Case& c : cases)
        EXPECT_EQ(GetProfileString(ini, c.section, c.key, "1", c.length), c.expected)
            << c.section << "/" << c.key;
    EXPECT_EQ(GetProfileString(dir.filePath("none.ini"), "View", "IsInch", "1", 2), "1");
}

TEST(ProfileTest, WritingReplacesOrAddsOnlyThatKey) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("Placardo.ini");
    std::string error;
    ASSERT_TRUE(WriteProfileString(ini, "View", "IsInch", "0", error)) << error;
    EXPECT_EQ(Read(ini), "[View]\nIsInch=0\n");
    Write(ini, "[PageSetUp]\nWidthBase=5\n\n[View]\nIsInch=1\n");
    ASSERT_TRUE(WriteProfileString(ini, "view", "ISINCH", "0", error)) << error;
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
    EXPECT_EQ(GetProfileString(ini, "View", "IsInch", "1", 2), "0");
    std::string error;
    ASSERT_TRUE(WriteProfileString(ini, "View", "IsInch", "1", error)) << error;
    EXPECT_EQ(Read(ini), "[View]\nIsInch=1\n") << "one [View], not a second one appended";

    const QByteArray longLine = "[View]\nNote=" + QByteArray(5000, 'x') + "\nIsInch=0\n";
    const QByteArray huge =
        "[View]\nIsInch=0\n" + QByteArray(20 << 20, ';') + "\n[PageSetUp]\nWidthBase=1\n";
    for (const QByteArray& bytes : {longLine, huge}) {
        Write(ini, bytes);
        EXPECT_EQ(GetProfileString(ini, "View", "IsInch", "1", 2), "0");
        EXPECT_FALSE(WriteProfileString(ini, "View", "IsInch", "1", error));
        EXPECT_NE(error.find("not read whole"), std::string::npos) << error;
        EXPECT_EQ(Read(ini), bytes);
    }
    ::mkfifo(dir.filePath("fifo.ini").toLocal8Bit().constData(), 0644);  // would block a reader
    EXPECT_EQ(GetProfileString(dir.filePath("fifo.ini"), "View", "IsInch", "1", 2), "1");
}

TEST(ProfileTest, AFullDiskKeepsTheSettingsFileWhole) {
    test::SmallDisk disk;
    PLACARDO_NEED_DISK(disk);
    const QString ini = QString::fromStdString(disk.path("Placardo.ini"));
    const QByteArray old =
        "[PageSetUp]\nWidthBase=0.250000\nHeightBase=0.250000\n\n[View]\nIsInch=1\n";
    Write(ini, old);
    disk.Fill();
    std::string error;
    EXPECT_FALSE(WriteProfileString(ini, "View", "IsInch", "0", error));
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
    EXPECT_EQ(Read(ini), old);
}

TEST(ProgramDirectoryTest, NeverAtTheFileSystemRoot) {
    const QByteArray home = qgetenv("HOME"), placardo = qgetenv("PLACARDO_HOME"),
                     config = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("PLACARDO_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    qputenv("HOME", "//");
    EXPECT_EQ(ProgramDirectory(), QString());
    EXPECT_EQ(ProgramFile("Placardo.ini"), QString());
    EXPECT_FALSE(QFile::exists("/.config/placardo"));
    qputenv("HOME", home);
    if (placardo.isNull())
        qunsetenv("PLACARDO_HOME");
    else
        qputenv("PLACARDO_HOME", placardo);
    if (config.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", config);
}

TEST(ProgramDirectoryTest, HomeVariableWinsOverTheConfigDirectory) {
    QTemporaryDir dir;
    const QByteArray home = qgetenv("PLACARDO_HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    qunsetenv("PLACARDO_HOME");
    EXPECT_EQ(ProgramFile("Placardo.ini"), dir.filePath("config/placardo/Placardo.ini"));
    EXPECT_TRUE(QFile::exists(dir.filePath("config/placardo")));
    qputenv("PLACARDO_HOME", dir.filePath("home").toUtf8());
    EXPECT_EQ(ProgramDirectory(), dir.filePath("home"));
    if (home.isNull())
        qunsetenv("PLACARDO_HOME");
    else
        qputenv("PLACARDO_HOME", home);
    if (config.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", config);
}

TEST(ScriptedMessageBoxesTest, KeepsEveryBoxAndAnswersFromItsScript) {
    ScriptedMessageBoxes boxes;
    boxes.answers.push_back(BoxAnswer::No);
    EXPECT_EQ(boxes.Show(nullptr, {"Save?", "Q", BoxIcon::Question, BoxButtons::YesNo}),
              BoxAnswer::No);
    EXPECT_EQ(boxes.Show(nullptr, {"Again?", "Q", BoxIcon::Question, BoxButtons::YesNo}),
              BoxAnswer::Yes);
    EXPECT_EQ(boxes.Show(nullptr, {"Done", "I"}), BoxAnswer::Ok);
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[0].text, "Save?");
}

}  // namespace
}  // namespace placardo
