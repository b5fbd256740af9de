// Settings files and the program directory.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/program_directory.h"
#include "tests/file_bytes.h"

namespace placardo {
namespace {

using test::ReadBytes;
using test::WriteBytes;

TEST(ProfileTest, ReadsKeysOfTheirSectionWithDefaultAndLength) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("Placardo.ini");
    ASSERT_TRUE(WriteBytes(ini, "[PageSetUp]\nIsInch=7\n[view]\nisinch = 0\nOther=abcdef\n"));
    struct Case {
        const char* section;
        const char* key;
        std::size_t length;
        const char* expected;
    } cases[] = {
        {"View", "IsInch", 2, "0"},      // names ignore letter case
        {"View", "Other", 4, "abc"},     // a buffer of 4 holds 3 characters
        {"View", "Missing", 2, "1"},     // default
        {"Nowhere", "IsInch", 2, "1"},
        {"View", "Other", 2, "a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetProfileString(ini, c.section, c.key, "1", c.length), c.expected)
            << c.section << "/" << c.key;
    EXPECT_EQ(GetProfileString(dir.filePath("none.ini"), "View", "IsInch", "1", 2), "1");
}

TEST(ProfileTest, WritingReplacesOrAddsOnlyThatKey) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("Placardo.ini");
    ASSERT_TRUE(WriteProfileString(ini, "View", "IsInch", "0"));
    EXPECT_EQ(ReadBytes(ini), "[View]\nIsInch=0\n");
    ASSERT_TRUE(WriteBytes(ini, "[PageSetUp]\nWidthBase=5\n\n[View]\nIsInch=1\n"));
    ASSERT_TRUE(WriteProfileString(ini, "view", "ISINCH", "0"));
    ASSERT_TRUE(WriteProfileString(ini, "PageSetUp", "HeightBase", "3"));
    EXPECT_EQ(ReadBytes(ini), "[PageSetUp]\nWidthBase=5\nHeightBase=3\n\n[View]\nISINCH=0\n");
    EXPECT_FALSE(WriteProfileString(dir.filePath("no/such/dir/x.ini"), "A", "B", "C"));
}

TEST(ProfileTest, NothingWrittenCanStartALineOfItsOwn) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("Placardo.ini");
    ASSERT_TRUE(WriteBytes(ini, "[View]\nIsInch=1\n"));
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
    for (const Case& c : refused)
        EXPECT_FALSE(WriteProfileString(ini, c.section, c.key, c.value)) << c.value;
    EXPECT_EQ(ReadBytes(ini), "[View]\nIsInch=1\n");
}

TEST(ProfileTest, AFileTooLargeForSettingsReadsAsMissingAndStaysAsItIs) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("Placardo.ini");
    const QByteArray big = "[View]\nIsInch=0\n" + QByteArray(70 * 1024, 'x');
    ASSERT_TRUE(WriteBytes(ini, big));
    EXPECT_EQ(GetProfileString(ini, "View", "IsInch", "1", 2), "1");
    EXPECT_FALSE(WriteProfileString(ini, "View", "IsInch", "1"));
    EXPECT_EQ(ReadBytes(ini), big);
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
    if (home.isNull()) qunsetenv("PLACARDO_HOME"); else qputenv("PLACARDO_HOME", home);
    if (config.isNull()) qunsetenv("XDG_CONFIG_HOME"); else qputenv("XDG_CONFIG_HOME", config);
}

TEST(ScriptedMessageBoxesTest, KeepsEveryBoxAndAnswersFromItsScript) {
    ScriptedMessageBoxes boxes;
    boxes.answers.push_back(BoxAnswer::No);
    EXPECT_EQ(boxes.Show(nullptr, {"Save?", "Q", BoxIcon::Question, BoxButtons::YesNo}), BoxAnswer::No);
    EXPECT_EQ(boxes.Show(nullptr, {"Again?", "Q", BoxIcon::Question, BoxButtons::YesNo}), BoxAnswer::Yes);
    EXPECT_EQ(boxes.Show(nullptr, {"Done", "I"}), BoxAnswer::Ok);
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[0].text, "Save?");
}

}  // namespace
}  // namespace placardo
