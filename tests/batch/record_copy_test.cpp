// Opening a batch into the working file, saving it back, and templates: whole records, and the
// previous file kept whole whenever a write fails.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>

#include "batch/batch_store.h"
#include "batch/record_file.h"
#include "batch/template_file.h"
#include "model/text_codec.h"
#include "tests/batch/batch_fixture.h"
#include "tests/small_disk.h"

namespace placardo::test {
namespace {

// Goes once round the life of a batch: SaveText copies the working file to the batch file,
// LoadBatch copies it back, and CloseText removes the working file.
TEST(RecordCopyTest, SavingAndReopeningKeepsEveryRecordInOrder) {
    TempDir dir;
    BatchFiles files;
    files.workFilePath = dir / "signtemp.tmp";
    files.batchFileInfo = dir / "office.plb";
    PutRecords(files.workFilePath, {1, 2, 3, 4, 5});
    std::string error;
    ASSERT_TRUE(SaveText(files, error)) << error;
    // The exact size shows that nothing but the records is written, neither a header nor a
    // trailer.
    EXPECT_EQ(Slurp(files.batchFileInfo).size(), 5 * kSignRecordSize);

    PutRecords(files.workFilePath,
               {9});  // left over from something else: replaced, not appended to
    const auto copied = LoadBatch(files, error);
    ASSERT_TRUE(copied) << error;
    EXPECT_EQ(copied->records, 5);
    EXPECT_EQ(Numbers(files.workFilePath), (std::vector<int>{1, 2, 3, 4, 5}));

    ASSERT_TRUE(CloseText(files, error)) << error;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(files.workFilePath)));
    EXPECT_TRUE(CloseText(files, error)) << "a working file already gone is no failure";
}

// The 123 extra bytes are less than a record. The load still succeeds with the two whole records,
// and the caller learns of the rest through `trailingBytes`, from which the warning is made.
TEST(RecordCopyTest, APartialRecordAtTheEndIsLeftOutAndCounted) {
    TempDir dir;
    BatchFiles files;
    files.workFilePath = dir / "signtemp.tmp";
    files.batchFileInfo = dir / "office.plb";
    PutRecords(files.batchFileInfo, {1, 2}, std::string(123, '\x7f'));
    std::string error;
    const auto copied = LoadBatch(files, error);
    ASSERT_TRUE(copied) << error;
    EXPECT_EQ(copied->records, 2);
    EXPECT_EQ(copied->trailingBytes, 123u);
    EXPECT_EQ(Slurp(files.workFilePath).size(), 2 * kSignRecordSize);
    const std::string warning = TrailingBytesWarning(files.batchFileInfo, copied->trailingBytes);
    EXPECT_NE(warning.find("123 bytes"), std::string::npos) << warning;
    EXPECT_NE(warning.find(files.batchFileInfo), std::string::npos) << warning;
}

// Only the batch file is on the small disk, so reading the working file cannot fail for lack of
// space and the error has to come from the write.
TEST(RecordCopyTest, AFailedSaveKeepsThePreviousBatchAndSaysWhy) {
    SmallDisk disk(64);
    PLACARDO_NEED_DISK(disk);
    TempDir dir;
    BatchFiles files;
    files.workFilePath = dir / "signtemp.tmp";
    files.batchFileInfo = disk.path("office.plb");
    PutRecords(files.batchFileInfo, {1, 2});
    PutRecords(files.workFilePath, std::vector<int>(12, 3));  // 79 KB: more than the disk holds
    std::string error;
    EXPECT_FALSE(SaveText(files, error));
    EXPECT_NE(error.find("office.plb"), std::string::npos) << error;
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
    // The two old records can be read only if the save did not write over them before it knew that
    // the new ones fit.
    EXPECT_EQ(Numbers(files.batchFileInfo), (std::vector<int>{1, 2}));
}

// Opening the target for writing in the usual way would empty the source before its first record
// was read, so the copy has to be refused before it touches the file.
TEST(RecordCopyTest, CopyingAFileOntoItselfIsRefused) {
    TempDir dir;
    BatchFiles files;
    files.workFilePath = dir / "same.plb";
    files.batchFileInfo = dir / "same.plb";
    PutRecords(files.batchFileInfo, {1, 2});
    std::string error;
    EXPECT_FALSE(SaveText(files, error));
    EXPECT_NE(error.find("a file being read"), std::string::npos) << error;
    EXPECT_EQ(Numbers(files.batchFileInfo), (std::vector<int>{1, 2}));
}

// A sparse batch of a terabyte would be read whole, for the better part of an hour, after the
// first block was refused.
TEST(RecordCopyTest, OpeningABatchIntoAFullDiskStopsAtTheFirstRefusedBlock) {
    SmallDisk disk(64);
    PLACARDO_NEED_DISK(disk);
    TempDir dir;
    BatchFiles files;
    files.workFilePath = disk.path("signtemp.tmp");
    files.batchFileInfo = dir / "huge.plb";
    // truncate() needs an existing file, so an empty one is made first.
    Put(files.batchFileInfo, "");
    // Extends the file to 2^40 bytes without storing them: the gap takes no disk space and reads
    // as zeros.
    ASSERT_EQ(::truncate(files.batchFileInfo.c_str(), off_t{1} << 40), 0);
    std::string error;
    EXPECT_FALSE(LoadBatch(files, error));
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
    // The working file did not exist before, so a failed load must not leave a part of the batch
    // behind under its name.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(files.workFilePath)));
}

// The import appends to a working file that already holds a sign. Some of the 40 new signs may fit
// before the disk is full, and these have to go again as well, so that an import adds either all
// its signs or none.
TEST(RecordCopyTest, AnImportThatRunsOutOfDiskLeavesTheWorkingFileAsItWas) {
    SmallDisk disk(64);
    PLACARDO_NEED_DISK(disk);
    TempDir dir;
    BatchFiles files;
    files.workFilePath = disk.path("signtemp.tmp");
    files.textFileInfo = dir / "names.txt";
    PutRecords(files.workFilePath, {7});
    std::string lines;
    for (int i = 0; i < 40; ++i) lines += "name " + std::to_string(i) + "\n";  // 40 signs: 264 KB
    Put(files.textFileInfo, lines);
    // This design has one text line, so each line of the text file makes one sign.
    Sign design = Numbered(0);
    std::string error;
    EXPECT_FALSE(CreateBatch(files, design, nullptr, {}, error));
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
    EXPECT_EQ(Numbers(files.workFilePath), std::vector<int>{7});
    // Numbers() passes over an incomplete record at the end, so only the size can show that none
    // was left.
    EXPECT_EQ(Slurp(files.workFilePath).size(), kSignRecordSize) << "no part-written record stays";
}

TEST(TemplateFileTest, ATemplateIsExactlyOneRecord) {
    TempDir dir;
    std::string error;
    ASSERT_TRUE(WriteTemplate(dir / "door.tpl", Numbered(8), error)) << error;
    EXPECT_EQ(Slurp(dir / "door.tpl").size(), kSignRecordSize);
    Sign s = EmptySign();
    ASSERT_TRUE(ReadTemplate(dir / "door.tpl", s, error)) << error;
    EXPECT_EQ(FieldText(s.lineText[0]), "sign 8");

    // One byte less, one byte more, nothing at all and even two whole records are refused: the
    // size must match exactly, with no reading of just the first record.
    for (const std::size_t size :
         {std::size_t{0}, kSignRecordSize - 1, kSignRecordSize + 1, 2 * kSignRecordSize}) {
        Put(dir / "bad.tpl", std::string(size, '\0'));
        // Set afresh for each size, so that a change made by one refused file cannot hide behind
        // another.
        s = Numbered(1);
        EXPECT_FALSE(ReadTemplate(dir / "bad.tpl", s, error)) << size;
        EXPECT_NE(error.find("this file has " + std::to_string(size)), std::string::npos) << error;
        EXPECT_EQ(FieldText(s.lineText[0]), "sign 1") << "a refused template changes nothing";
    }
}

}  // namespace
}  // namespace placardo::test
