#include "model/part_library.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "model/parts.h"

namespace placardo {
namespace {

class PartLibraryTest : public ::testing::Test {
protected:
    QString Folder() const { return dir_.filePath(QStringLiteral("parts")); }
    std::string File(const char* name) const {
        return QDir(Folder()).filePath(QString::fromLatin1(name)).toStdString();
    }
    void Write(const char* name, const std::string& bytes) const {
        QDir().mkpath(Folder());
        QFile f(QString::fromStdString(File(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    static CustomPart Part(const std::string& name) {
        std::string error;
        auto part =
            CompilePart({.name = name, .paper = "a4", .insert = "90x55mm", .grid = "1x1"}, error);
        EXPECT_TRUE(part) << error;
        return *part;
    }
    QTemporaryDir dir_;
};

// What the file says is what the part is: written and read back the same, and a file of a
// key this program does not know, or of a layout that does not print, is a warning and no
// part, never a wrong layout.
TEST_F(PartLibraryTest, FilesReadBackAsWrittenAndBadOnesAreWarnings) {
    int number = 0;
    std::string error;
    ASSERT_TRUE(AddPart(Folder(), Part("Cards"), number, error)) << error;
    EXPECT_EQ(number, kFirstCustomPart);
    Write("part-14.txt", "name = Bad\npaper = a4\ninsert = 90x55mm\ngrid = 3x1\nstep = 95,0mm\n");
    Write("part-15.txt", "name = Odd\ncolour = red\n");
    Write("part-016.txt", "name = Padded\npaper = a4\ninsert = 9x5mm\ngrid = 1x1\n");
    std::vector<std::string> warnings;
    const PartLibrary library = LoadPartLibrary(Folder(), warnings);
    ASSERT_EQ(library.size(), 1u);
    ASSERT_TRUE(library[0]);
    EXPECT_EQ(library[0]->fields.name, "Cards");
    EXPECT_NEAR(library[0]->width, 90 / 25.4, 1e-6);
    EXPECT_EQ(library[0]->corners.size(), 1u);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("part-14.txt': position 3 (at 190,0 mm) leaves the paper"),
              std::string::npos)
        << warnings[0];
    EXPECT_NE(warnings[1].find("line 2 is no \"key = value\" of a part: colour = red"),
              std::string::npos)
        << warnings[1];
}

// A link at a free number's name is never written through: the number is passed over and
// what the link points at stays as it was; removing renames the file, never the link's target.
TEST_F(PartLibraryTest, NeverWritesThroughALink) {
    QDir().mkpath(Folder());
    const std::string target = dir_.filePath(QStringLiteral("target")).toStdString();
    Write("../target", "keep\n");
    ASSERT_EQ(::symlink(target.c_str(), File("part-13.txt").c_str()), 0);
    ASSERT_EQ(::symlink(target.c_str(), File("part-14.removed").c_str()), 0);
    int number = 0;
    std::string error;
    ASSERT_TRUE(AddPart(Folder(), Part("Cards"), number, error)) << error;
    EXPECT_EQ(number, 15);
    ASSERT_TRUE(RemovePart(Folder(), "cards", error)) << error;
    QFile kept(QString::fromStdString(target));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "keep\n");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(File("part-15.removed"))));
    EXPECT_FALSE(RemovePart(Folder(), "Cards", error));
    EXPECT_EQ(error, "there is no part named 'Cards'");
}

// The door: a user's part reads as the built-in ones do, and only while it is set.
TEST_F(PartLibraryTest, TheDoorServesUserPartsBesideTheBuiltInOnes) {
    std::string error;
    auto part = CompilePart({.name = "Door",
                             .paper = "210x297mm",
                             .orientation = "landscape",
                             .insert = "100x50mm",
                             .grid = "2x1",
                             .origin = "10,20mm",
                             .step = "110,0mm"},
                            error);
    ASSERT_TRUE(part) << error;
    SetCustomParts({nullptr, std::make_shared<const CustomPart>(*part)});
    EXPECT_FALSE(PartKnown(13));
    EXPECT_TRUE(PartKnown(14));
    EXPECT_EQ(FindPartByCode("DOOR"), 14);
    EXPECT_EQ(FindPartByCode("pls44"), 1);
    EXPECT_EQ(PartCapacity(14), 2);
    EXPECT_NEAR(PartCorner(14, 1).x, 120 / 25.4, 1e-5);
    EXPECT_NEAR(PartWidth(14), 100 / 25.4, 1e-6);
    EXPECT_EQ(PartSizeText(14, false), "50mm x 100mm");
    EXPECT_EQ(PartCode(14), "Door");
    EXPECT_NEAR(PartScale(14), 6.0 / (100 / 25.4), 1e-5);
    SetCustomParts({});
    EXPECT_FALSE(PartKnown(14));
    EXPECT_EQ(FindPartByCode("Door"), -1);
}

}  // namespace
}  // namespace placardo
