// One working file per running editor, and batches left by editors that no longer run.

#include "batch/working_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>

#include "tests/batch/batch_fixture.h"

namespace placardo::test {
namespace {

std::string Name(const std::string& path) { return path.substr(path.rfind('/') + 1); }

TEST(WorkingFileTest, TwoEditorsNeverShareAWorkingFile) {
    TempDir dir;
    const QString home = QString::fromStdString(dir.root);
    std::string error;
    auto first = WorkingFile::Claim(home, error);
    auto second = WorkingFile::Claim(home, error);
    ASSERT_TRUE(first && second) << error;
    EXPECT_EQ(Name(first->path()), "signtemp.tmp");
    EXPECT_EQ(Name(second->path()), "signtemp-2.tmp");

    // A running editor's batch is not left over, and its name is free again once it ends.
    PutRecords(first->path(), {1});
    EXPECT_TRUE(FindLeftOverBatches(home).empty());
    QFile::remove(QString::fromStdString(first->path()));
    first.reset();
    auto third = WorkingFile::Claim(home, error);
    ASSERT_TRUE(third) << error;
    EXPECT_EQ(Name(third->path()), "signtemp.tmp");
}

TEST(WorkingFileTest, AKilledEditorsBatchIsFoundAndItsNameNotReused) {
    TempDir dir;
    const QString home = QString::fromStdString(dir.root);
    // An editor in another process takes its working file, writes two signs and dies.
    const pid_t child = ::fork();
    if (child == 0) {
        std::string error;
        auto mine = WorkingFile::Claim(home, error);
        if (mine) PutRecords(mine->path(), {1, 2});
        ::_exit(mine ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(home + "/signtemp.tmp.lock")) << "a killed editor leaves its lock";

    std::string error;
    auto next = WorkingFile::Claim(home, error);
    ASSERT_TRUE(next) << error;
    EXPECT_EQ(Name(next->path()), "signtemp-2.tmp");

    auto found = FindLeftOverBatches(home);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(Name(found[0]->path()), "signtemp.tmp");
    EXPECT_EQ(Numbers(found[0]->path()), (std::vector<int>{1, 2}));
    EXPECT_TRUE(FindLeftOverBatches(home).empty()) << "held while the first caller decides";
}

TEST(WorkingFileTest, AnEmptyLeftOverIsRemovedWithItsBatchName) {
    TempDir dir;
    const QString home = QString::fromStdString(dir.root);
    Put(dir / "signtemp.tmp", "");
    Put(dir / "signtemp.tmp.name", "office.plb");
    EXPECT_TRUE(FindLeftOverBatches(home).empty());
    EXPECT_FALSE(QFile::exists(home + "/signtemp.tmp"));
    EXPECT_FALSE(QFile::exists(home + "/signtemp.tmp.name"));
}

TEST(WorkingFileTest, TheBatchNameBesideAWorkingFileIsKeptReadBackAndRemovedWithIt) {
    TempDir dir;
    const std::string work = dir / "signtemp.tmp";
    std::string error;
    EXPECT_EQ(ReadBatchName(work), std::nullopt) << "none written";
    const std::string name =
        "/home/b\xE9"
        "/Caf\xC3\xA9 \n\"signs\".plb";  // bytes, as paths are
    ASSERT_TRUE(WriteBatchName(work, name, error)) << error;
    EXPECT_EQ(ReadBatchName(work), name);
    ASSERT_TRUE(WriteBatchName(work, "/other.plb", error)) << error;
    EXPECT_EQ(ReadBatchName(work), "/other.plb") << "replaced whole";

    for (const std::string& bad : {std::string(), std::string(5000, 'x')}) {
        Put(BatchNamePath(work), bad);
        EXPECT_EQ(ReadBatchName(work), std::nullopt) << bad.size() << " bytes";
    }

    PutRecords(work, {1});
    ASSERT_TRUE(RemoveWorkingFile(work, error)) << error;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(work)));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(BatchNamePath(work))));
    EXPECT_TRUE(RemoveWorkingFile(work, error)) << "already gone";
}

TEST(WorkingFileTest, ANameLeftBesideNoWorkingFileGoesWhenTheNameIsTaken) {
    TempDir dir;
    Put(dir / "signtemp.tmp.name", "stale.plb");
    std::string error;
    auto mine = WorkingFile::Claim(QString::fromStdString(dir.root), error);
    ASSERT_TRUE(mine) << error;
    EXPECT_EQ(ReadBatchName(mine->path()), std::nullopt);
}

}  // namespace
}  // namespace placardo::test
