// The record operations on a working file: whole records only, every failure named.

#include "batch/record_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <functional>

#include "model/text_codec.h"
#include "tests/batch/batch_fixture.h"

namespace placardo::test {
namespace {

// `op` runs on a file holding the signs `before`. `after` is compared whether or not it succeeds,
// so a refused operation also has to show that it left the records alone.
struct StoreCase {
    const char* name;
    std::vector<int> before;
    std::function<bool(const std::string& path, std::string& error)> op;
    bool ok;
    std::vector<int> after;
};

// Indexes count from 0, and a write at the record count appends. InsertSign only makes room: it
// moves the records from the index on up by one and leaves the old one in its place, so inserting
// at 0 turns 1, 2 into 1, 1, 2 until the new sign is written there. An index past the end moves
// nothing and still succeeds, while WriteISign and DeleteSign refuse one.
TEST(RecordStoreTest, OperationsMoveWholeRecords) {
    const StoreCase cases[] = {
        {"append to empty",
         {},
         [](auto& p, auto& e) { return WriteSign(p, Numbered(7), e); },
         true,
         {7}},
        {"append",
         {1, 2},
         [](auto& p, auto& e) { return WriteSign(p, Numbered(7), e); },
         true,
         {1, 2, 7}},
        {"overwrite",
         {1, 2, 3},
         [](auto& p, auto& e) { return WriteISign(p, Numbered(7), 1, e); },
         true,
         {1, 7, 3}},
        {"write at N appends",
         {1, 2, 3},
         [](auto& p, auto& e) { return WriteISign(p, Numbered(7), 3, e); },
         true,
         {1, 2, 3, 7}},
        {"write past N would leave a gap",
         {1, 2},
         [](auto& p, auto& e) { return WriteISign(p, Numbered(7), 3, e); },
         false,
         {1, 2}},
        {"delete the only", {1}, [](auto& p, auto& e) { return DeleteSign(p, 0, e); }, true, {}},
        {"delete the first",
         {1, 2, 3},
         [](auto& p, auto& e) { return DeleteSign(p, 0, e); },
         true,
         {2, 3}},
        {"delete the last",
         {1, 2, 3},
         [](auto& p, auto& e) { return DeleteSign(p, 2, e); },
         true,
         {1, 2}},
        {"delete a missing one",
         {1, 2},
         [](auto& p, auto& e) { return DeleteSign(p, 2, e); },
         false,
         {1, 2}},
        {"insert at 2 of 3",
         {1, 2, 3},
         [](auto& p, auto& e) { return InsertSign(p, 2, e); },
         true,
         {1, 2, 3, 3}},
        {"insert at 0",
         {1, 2},
         [](auto& p, auto& e) { return InsertSign(p, 0, e); },
         true,
         {1, 1, 2}},
        {"insert past the end moves nothing",
         {1, 2},
         [](auto& p, auto& e) { return InsertSign(p, 5, e); },
         true,
         {1, 2}},
    };
    for (const StoreCase& c : cases) {
        TempDir dir;
        const std::string path = dir / "signtemp.tmp";
        PutRecords(path, c.before);
        std::string error;
        EXPECT_EQ(c.op(path, error), c.ok) << c.name << ": " << error;
        // A message must be there exactly when the operation fails, so success may not leave text
        // in `error`.
        EXPECT_EQ(c.ok, error.empty()) << c.name;
        EXPECT_EQ(Numbers(path), c.after) << c.name;
        // Checks the length too, because Numbers() would not see a piece of a record left over at
        // the end, for instance after a delete.
        EXPECT_EQ(Slurp(path).size(), c.after.size() * kSignRecordSize) << c.name;
    }
}

TEST(RecordStoreTest, ReadsOnlyWholeRecords) {
    TempDir dir;
    const std::string path = dir / "signtemp.tmp";
    PutRecords(path, {4, 5}, std::string(100, 'x'));
    std::string error;
    // Two records and 100 bytes count as two.
    EXPECT_EQ(RecordCount(path, error), 2);
    Sign s = EmptySign();
    EXPECT_EQ(ReadSign(path, s, 1, error), ReadResult::Read);
    EXPECT_EQ(FieldText(s.lineText[0]), "sign 5");
    // The partial record at the end is no sign, and an append realigns the file over it.
    EXPECT_EQ(ReadSign(path, s, 2, error), ReadResult::NoRecord);
    // Asking for a record past the end is an ordinary answer, not a failure, so it sets no
    // message.
    EXPECT_EQ(error, "");
    ASSERT_TRUE(WriteSign(path, Numbered(6), error)) << error;
    // The new record starts where the 100 stray bytes did and covers them. Appended at the real
    // end of the file, it would be out of step with the record size and be read back wrongly.
    EXPECT_EQ(Slurp(path).size(), 3 * kSignRecordSize);
    EXPECT_EQ(Numbers(path), (std::vector<int>{4, 5, 6}));

    // An empty file has no record 0 but can be opened, which gives NoRecord. The missing file of
    // the next test gives Failed.
    PutRecords(path, {});
    EXPECT_EQ(ReadSign(path, s, 0, error), ReadResult::NoRecord);
}

TEST(RecordStoreTest, AMissingWorkingFileIsAFailureNamingIt) {
    TempDir dir;
    const std::string path = dir / "gone.tmp";
    std::string error;
    Sign s = EmptySign();
    EXPECT_EQ(ReadSign(path, s, 0, error), ReadResult::Failed);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    // Writing needs an existing file, so whoever starts a batch has to create it first.
    EXPECT_FALSE(WriteSign(path, s, error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
    EXPECT_FALSE(
        QFile::exists(QString::fromStdString(path)));  // never created behind the caller's back
}

}  // namespace
}  // namespace placardo::test
