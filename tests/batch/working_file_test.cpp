// One working file per running editor, and batches left by editors that no longer run.

#include "batch/working_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <csignal>

#include "batch/batch_store.h"
#include "batch/record_store.h"
#include "platform/atomic_file.h"
#include "platform/quoted.h"
#include "tests/batch/batch_fixture.h"
#include "tests/file_bytes.h"
#include "tests/small_disk.h"

namespace placardo::test {
namespace {

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is returned.
std::string Name(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Hidden is needed because the temporaries begin with a dot.
QStringList Entries(const std::string& dir) {
    return QDir(QString::fromStdString(dir))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(WorkingFileTest, TwoEditorsNeverShareAWorkingFile) {
    TempDir dir;
    const QString home = QString::fromStdString(dir.root);
    std::string error;
    // The claim lasts as long as the returned object, so both have to stay alive for the second to
    // get another name.
    auto first = WorkingFile::Claim(home, error);
    auto second = WorkingFile::Claim(home, error);
    ASSERT_TRUE(first && second) << error;
    EXPECT_EQ(Name(first->path()), "signtemp.tmp");
    EXPECT_EQ(Name(second->path()), "signtemp-2.tmp");

    // A running editor's batch is not left over, and its name is free again once it ends.
    PutRecords(first->path(), {1});
    EXPECT_TRUE(FindLeftOverBatches(home).empty());
    // The batch goes before the claim does. Left in place, it would be a batch without an editor
    // once the lock is released.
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
    // The child leaves through _exit, which runs no destructors. Its claim is therefore not given
    // up, as in a crash, and its copy of dir does not delete the folder that the parent goes on
    // using. The exit status tells whether the claim succeeded.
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
    // The dead editor's lock no longer holds the name, but its two signs do: reusing signtemp.tmp
    // would put them at risk.
    EXPECT_EQ(Name(next->path()), "signtemp-2.tmp");

    auto found = FindLeftOverBatches(home);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(Name(found[0]->path()), "signtemp.tmp");
    EXPECT_EQ(Numbers(found[0]->path()), (std::vector<int>{1, 2}));
    // The entries in found hold their batches, so a second search sees nothing to offer while they
    // live.
    EXPECT_TRUE(FindLeftOverBatches(home).empty()) << "held while the first caller decides";
}

TEST(WorkingFileTest, AnEmptyLeftOverIsRemovedWithItsBatchName) {
    TempDir dir;
    const QString home = QString::fromStdString(dir.root);
    // No lock stands beside this file, and with no records in it there is nothing to recover. The
    // search itself does the removing.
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
    // The byte \xE9 is not valid UTF-8 here, and the line break and quotes are part of the name,
    // so it has to be stored without conversion or line-based parsing.
    const std::string name =
        "/home/b\xE9"
        "/Caf\xC3\xA9 \n\"signs\".plb";  // bytes, as paths are
    ASSERT_TRUE(WriteBatchName(work, name, error)) << error;
    EXPECT_EQ(ReadBatchName(work), name);
    ASSERT_TRUE(WriteBatchName(work, "/other.plb", error)) << error;
    EXPECT_EQ(ReadBatchName(work), "/other.plb") << "replaced whole";

    // An empty name file and one of 5000 bytes both read as no name. They are written directly, to
    // stand for damaged files.
    for (const std::string& bad : {std::string(), std::string(5000, 'x')}) {
        Put(BatchNamePath(work), bad);
        EXPECT_EQ(ReadBatchName(work), std::nullopt) << bad.size() << " bytes";
    }

    PutRecords(work, {1});
    ASSERT_TRUE(RemoveWorkingFile(work, error)) << error;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(work)));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(BatchNamePath(work))));
    // Removing what is not there counts as success, so a caller may repeat it.
    EXPECT_TRUE(RemoveWorkingFile(work, error)) << "already gone";
}

TEST(WorkingFileTest, ANameLeftBesideNoWorkingFileGoesWhenTheNameIsTaken) {
    TempDir dir;
    Put(dir / "signtemp.tmp.name", "stale.plb");
    std::string error;
    auto mine = WorkingFile::Claim(QString::fromStdString(dir.root), error);
    ASSERT_TRUE(mine) << error;
    // A name that survived the claim would present the new editor's batch as stale.plb.
    EXPECT_EQ(ReadBatchName(mine->path()), std::nullopt);
}

// A link planted at any of a working file's names is removed; what it points at is never written.
TEST(WorkingFileTest, ALinkPlantedInTheSettingsFolderIsRemovedNotWrittenThrough) {
    for (const char* planted : {"signtemp.tmp", "signtemp.tmp.lock", "signtemp.tmp.name"}) {
        TempDir dir;
        Put(dir / "victim.txt", "precious");
        ASSERT_EQ(::symlink((dir / "victim.txt").c_str(), (dir / planted).c_str()), 0);
        std::string error;
        auto mine = WorkingFile::Claim(QString::fromStdString(dir.root), error);
        ASSERT_TRUE(mine) << planted << ": " << error;
        // A planted link is not taken for a left-over batch, so the first name is still given.
        EXPECT_EQ(Name(mine->path()), "signtemp.tmp") << planted;
        // Both writes are made for each planted name, so a link that survived the claim would show
        // as a changed victim.txt.
        ASSERT_TRUE(CreateEmptyRecordFile(mine->path(), error)) << error;
        ASSERT_TRUE(WriteBatchName(mine->path(), "office.plb", error)) << error;
        EXPECT_EQ(Slurp(dir / "victim.txt"), "precious") << planted;
    }

    // Planted after the name was taken: the store refuses it or replaces the link.
    TempDir dir;
    Put(dir / "victim.txt", "precious");
    std::string error;
    auto mine = WorkingFile::Claim(QString::fromStdString(dir.root), error);
    ASSERT_TRUE(mine) << error;
    // The claim has made no file at this path, or symlink would fail because the name exists.
    ASSERT_EQ(::symlink((dir / "victim.txt").c_str(), mine->path().c_str()), 0);
    // Writing a single sign does not replace the link but fails, while creating the file and
    // loading a batch below put a file of their own in its place.
    EXPECT_FALSE(WriteSign(mine->path(), EmptySign(), error));
    ASSERT_TRUE(CreateEmptyRecordFile(mine->path(), error)) << error;
    // The record file just created has to go first, since symlink does not overwrite.
    ASSERT_EQ(::unlink(mine->path().c_str()), 0);
    ASSERT_EQ(::symlink((dir / "victim.txt").c_str(), mine->path().c_str()), 0);
    PutRecords(dir / "office.plb", {1, 2});
    BatchFiles files;
    files.workFilePath = mine->path();
    files.batchFileInfo = dir / "office.plb";
    ASSERT_TRUE(LoadBatch(files, error)) << error;
    EXPECT_EQ(Numbers(mine->path()), (std::vector<int>{1, 2}));
    EXPECT_EQ(Slurp(dir / "victim.txt"), "precious");
}

// The reason is the system's, with the path it concerns, and it comes when the lock is made.
TEST(WorkingFileTest, ALockThatCannotBeMadeSaysWhyAndWhere) {
    TempDir dir;
    Put(dir / "plain", "");
    std::string error;
    // A plain file stands where the settings folder should be, so the system cannot open anything
    // below it.
    EXPECT_FALSE(WorkingFile::Claim(QString::fromStdString(dir / "plain"), error));
    const std::string lock = dir / "plain/signtemp.tmp.lock";
    EXPECT_NE(error.find(Quoted(lock) + ": Not a directory"), std::string::npos) << error;

    SmallDisk disk;
    PLACARDO_NEED_DISK(disk);
    disk.Fill();
    // The claim is a temporary that ends with this statement, so its lock is released before the
    // disk becomes read-only.
    EXPECT_TRUE(WorkingFile::Claim(QString::fromStdString(disk.path("")), error))
        << "a lock takes no room on a full disk: " << error;
    ASSERT_TRUE(disk.MakeReadOnly());
    EXPECT_FALSE(WorkingFile::Claim(QString::fromStdString(disk.path("")), error));
    EXPECT_NE(error.find("signtemp.tmp.lock': Read-only file system"), std::string::npos) << error;
}

// A temporary that a killed editor was writing in the settings folder goes at the next start:
// its name was kept in the editor's lock. The list is only a file, though: the names it holds
// elsewhere, or of files that are not the user's, stay whatever it says.
TEST(WorkingFileTest, TheTemporariesOfAKilledEditorAreRemovedAtTheNextStart) {
    TempDir home;
    TempDir elsewhere;
    // The pipe lets the child report that its claim and its temporary exist. Killed any sooner, it
    // might leave nothing to clean up.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        std::string error;
        auto mine = WorkingFile::Claim(QString::fromStdString(home.root), error);
        // Written to but never committed, so the contents are still in the temporary when the
        // child is killed.
        AtomicFile settings(home / "Placardo.ini", error);
        if (mine && settings.device()) settings.device()->write("[View]");
        if (::write(ready[1], "x", 1) != 1) ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    QStringList left = Entries(home.root);
    // The lock is expected to stay, as it holds the list of temporaries, so it is set aside before
    // counting.
    left.removeAll("signtemp.tmp.lock");
    ASSERT_EQ(left.size(), 1) << "the temporary of the settings";

    // Files named as temporaries are, added to the dead editor's list.
    const std::string precious = elsewhere / ".precious.txt.abcdef";
    const std::string foreign = home / ".notes.txt.ghijkl";
    Put(precious, "keep");
    Put(foreign, "keep");
    // Giving a file to another owner needs privileges. For an ordinary user chown fails and the
    // file stays the user's own, which changes what is expected at the end.
    const bool otherOwner = ::chown(foreign.c_str(), 65534, 65534) == 0;
    {
        QFile lock(QString::fromStdString(home / "signtemp.tmp.lock"));
        ASSERT_TRUE(lock.open(QIODevice::Append));
        // Names in the list end with a NUL, and size() + 1 writes the one that c_str() has after
        // the text.
        for (const std::string& name : {precious, foreign})
            lock.write(name.c_str(), static_cast<qint64>(name.size()) + 1);
    }

    std::string error;
    auto next = WorkingFile::Claim(QString::fromStdString(home.root), error);
    ASSERT_TRUE(next) << error;
    left = Entries(home.root);
    left.removeAll("signtemp.tmp.lock");
    // The file of another owner stays. If chown failed, it is the user's own, in the settings
    // folder and on the list, and goes like the real temporary.
    EXPECT_EQ(left, otherOwner ? QStringList{".notes.txt.ghijkl"} : QStringList{});
    EXPECT_EQ(Slurp(precious), "keep");
}

}  // namespace
}  // namespace placardo::test
