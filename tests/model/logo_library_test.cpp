/*
 * Checks the folder that keeps the user's logos, where each logo is a pair of files carrying its
 * number: logo-N.txt with the name and the width on separate lines, and logo-N.sym with the
 * drawing program. AddLogo and RemoveLogo change the files, and LoadLogoLibrary reads them into a
 * list indexed by that number, with null at a free one. A loaded library is a snapshot, so the
 * tests load again after a change. Each test works in a temporary folder of its own.
 */
#include "model/logo_library.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace placardo {
namespace {

class LogoLibraryTest : public ::testing::Test {
protected:
    // The subfolder does not exist when a test starts, so the first Add also shows that AddLogo
    // creates it.
    QString Folder() const { return dir_.filePath(QStringLiteral("logos")); }

    // The name is repeated in the program behind a PostScript comment sign, so a test can tell
    // whose program was loaded. A failed add is reported and gives -1, and the test goes on.
    int Add(const std::string& name, float width = 1.5f) {
        int number = -1;
        std::string error;
        EXPECT_TRUE(AddLogo(Folder(), {name, width, "newpath % " + name}, number, error)) << error;
        return number;
    }
    LogoLibrary Load(std::vector<std::string>& warnings) const {
        return LoadLogoLibrary(Folder(), warnings);
    }
    // A failed ASSERT leaves only this helper, not the test that called it. The file is closed,
    // and its bytes written out, when f goes out of scope.
    void Write(const char* file, const std::string& bytes) const {
        QDir().mkpath(Folder());
        QFile f(QDir(Folder()).filePath(QString::fromLatin1(file)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    QStringList Files() const { return QDir(Folder()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir dir_;
};

// A sign stores a logo's number: removing one never renumbers the others, and the next logo
// takes the lowest number free.
TEST_F(LogoLibraryTest, NumbersStayWithTheirLogos) {
    EXPECT_EQ(Add("Acme"), 0);
    EXPECT_EQ(Add("Bolt", 0.25f), 1);
    EXPECT_EQ(Add("Crest"), 2);
    std::string error;
    ASSERT_TRUE(RemoveLogo(Folder(), "Bolt", error)) << error;

    std::vector<std::string> warnings;
    LogoLibrary library = Load(warnings);
    EXPECT_TRUE(warnings.empty());
    ASSERT_EQ(library.logos.size(), 3u);
    EXPECT_EQ(library.logos[1], nullptr);
    ASSERT_TRUE(library.logos[2]);
    EXPECT_EQ(library.logos[2]->name, "Crest");

    // Number 1 is free again after Bolt, so it is taken before 3. The program checked below must
    // be Dune's, with nothing of Bolt's left under that number.
    EXPECT_EQ(Add("Dune", 0.25f), 1);
    library = Load(warnings);
    ASSERT_TRUE(library.logos[1]);
    EXPECT_EQ(library.logos[1]->name, "Dune");
    EXPECT_FLOAT_EQ(library.logos[1]->width, 0.25f);
    EXPECT_EQ(library.logos[1]->program, "newpath % Dune");
    EXPECT_EQ(library.logos[0]->name, "Acme");
    EXPECT_TRUE(warnings.empty());
}

// The name takes one line of the text file, so a line break inside it would push the width out of
// place. The length limit is tried on both sides: 49 characters are refused, 48 accepted.
TEST_F(LogoLibraryTest, RefusesBadAndTakenNamesWritingNothing) {
    Add("Acme");
    const QStringList before = Files();
    const struct {
        std::string name;
        const char* message;
    } cases[] = {
        {"", "1 to 48 printable ASCII characters"},
        {"   ", "1 to 48 printable ASCII characters"},
        {std::string(49, 'x'), "1 to 48 printable ASCII characters"},
        {"Caf\xC3\xA9", "1 to 48 printable ASCII characters"},
        {"two\nlines", "1 to 48 printable ASCII characters"},
        {"Acme", "there is a logo named 'Acme' already"},
    };
    for (const auto& c : cases) {
        int number = -1;
        std::string error;
        EXPECT_FALSE(AddLogo(Folder(), {c.name, 1.0f, "newpath"}, number, error)) << c.name;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    EXPECT_EQ(Files(), before);
    int number = -1;
    std::string error;
    EXPECT_TRUE(AddLogo(Folder(), {std::string(48, 'x'), 1.0f, "newpath"}, number, error)) << error;

    // Names are matched with their case, so "acme" does not remove "Acme".
    EXPECT_FALSE(RemoveLogo(Folder(), "acme", error));
    EXPECT_NE(error.find("there is no logo named 'acme'"), std::string::npos) << error;
}

TEST_F(LogoLibraryTest, HoldsAsManyLogosAsASignCanNumber) {
    // Empty text files are enough: a number counts as taken because its file is there, even if no
    // logo could be loaded from it.
    for (int n = 0; n < kMaxLogos; ++n) Write(("logo-" + std::to_string(n) + ".txt").c_str(), "");
    int number = -1;
    std::string error;
    EXPECT_FALSE(AddLogo(Folder(), {"One more", 1.0f, "newpath"}, number, error));
    EXPECT_NE(error.find("holds 200 logos"), std::string::npos) << error;
}

// A logo whose files cannot be read is left out with a warning naming them; the others load,
// and files of other names are no logos at all.
TEST_F(LogoLibraryTest, UnreadableLogosAreWarnings) {
    // Each broken logo has one fault: 1 lacks its width, 2 its program file, 3 has a width of 25,
    // and 4 a program one byte over 1 MiB. The padded number 01 and the number 200, one past the
    // last, are passed over without a warning.
    Add("Acme");
    Write("logo-1.txt", "No width\n");
    Write("logo-2.txt", "No program\n1.0\n");
    Write("logo-3.txt", "Too wide\n25\n");
    Write("logo-3.sym", "newpath");
    Write("logo-4.txt", "Too big\n1.0\n");
    Write("logo-4.sym", std::string((1 << 20) + 1, ' '));
    Write("logo-01.txt", "Padded number\n1.0\n");
    Write("logo-200.txt", "Past the last number\n1.0\n");
    Write("notes.txt", "not a logo\n");

    std::vector<std::string> warnings;
    const LogoLibrary library = Load(warnings);
    // The list ends at the highest logo that loaded, so the four broken ones leave no null entries
    // behind Acme.
    ASSERT_EQ(library.logos.size(), 1u);
    EXPECT_EQ(library.logos[0]->name, "Acme");
    ASSERT_EQ(warnings.size(), 4u);
    const char* const named[] = {"logo-1.txt", "logo-2.sym", "logo-3.txt", "logo-4.sym"};
    for (std::size_t i = 0; i < warnings.size(); ++i)
        EXPECT_NE(warnings[i].find(named[i]), std::string::npos) << warnings[i];

    // A folder that is not there is an empty library, not something to warn about.
    std::vector<std::string> none;
    EXPECT_TRUE(LoadLogoLibrary(dir_.filePath(QStringLiteral("missing")), none).logos.empty());
    EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace placardo
