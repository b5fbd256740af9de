// Files replaced whole or not at all, under the conditions that break naive writers.

#include "platform/atomic_file.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <csignal>

#include "platform/input_file.h"
#include "tests/file_bytes.h"
#include "tests/small_disk.h"

namespace placardo {
namespace {

using test::Put;
using test::Slurp;

// Sorted because readdir returns entries in no fixed order. Tests compare the result with an exact
// list, so a leftover temporary fails them whatever its name.
std::vector<std::string> Names(const std::string& dir) {
    std::vector<std::string> names;
    DIR* d = ::opendir(dir.c_str());
    while (const dirent* e = ::readdir(d))
        if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
            names.push_back(e->d_name);
    ::closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

// lstat does not follow links, so a symlink reports itself, which the symlink test depends on. A
// path that does not exist leaves the zeroed struct, and mode 0 matches no file type.
mode_t Mode(const std::string& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st.st_mode;
}

struct Dir {
    QTemporaryDir tmp;
    // Members are initialised in the order of their declaration, so tmp has to stand before root,
    // which is taken from it.
    std::string root = tmp.path().toStdString();
    std::string operator/(const std::string& name) const { return root + "/" + name; }
};

TEST(AtomicFileTest, ReplacesTheFileKeepingItsPermissionsAndLeavesNoTemporary) {
    Dir dir;
    Put(dir / "a.tpl", "old");
    ::chmod((dir / "a.tpl").c_str(), 0640);
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(dir / "a.tpl", std::string("new bytes"), error)) << error;
    EXPECT_EQ(Slurp(dir / "a.tpl"), "new bytes");
    // 07777 masks off the file type that st_mode also carries. Under the common umask 022 a new
    // file would get 0644, so 0640 shows that the old permissions were carried over.
    EXPECT_EQ(Mode(dir / "a.tpl") & 07777, 0640u);

    const mode_t mask = ::umask(027);
    ASSERT_TRUE(WriteFileAtomically(dir / "b.tpl", std::string("b"), error)) << error;
    ::umask(mask);
    EXPECT_EQ(Mode(dir / "b.tpl") & 07777, 0640u);  // 0666 less the umask, like any new file
    EXPECT_EQ(Names(dir.root), (std::vector<std::string>{"a.tpl", "b.tpl"}));
}

TEST(AtomicFileTest, WithoutACommitNothingChanges) {
    Dir dir;
    Put(dir / "a.tpl", "old");
    {
        std::string error;
        // The block ends without Commit, so the destructor has to discard the half-written
        // content. The checks stand after the blocks because it must have run by then.
        AtomicFile file(dir / "a.tpl", error);
        ASSERT_NE(file.device(), nullptr) << error;
        file.device()->write("half", 4);
    }
    {
        std::string error;
        AtomicFile file(dir / "a.tpl", error);
        // Abandon returns false, as a failed Commit does, and puts the given reason into the
        // error.
        EXPECT_FALSE(file.Abandon("the content could not be made", error));
        EXPECT_NE(error.find("the content could not be made"), std::string::npos) << error;
    }
    EXPECT_EQ(Slurp(dir / "a.tpl"), "old");
    EXPECT_EQ(Names(dir.root), std::vector<std::string>{"a.tpl"});
}

TEST(AtomicFileTest, AFullDiskKeepsTheOldFileWholeAndSaysSo) {
    // With no space left the new content finds no room at all; with 4096 bytes free, part of the
    // 20000 may be written before the failure. The old file has to survive both.
    for (const long leave : {0L, 4096L}) {
        test::SmallDisk disk;
        PLACARDO_NEED_DISK(disk);
        const std::string old(6600, 'o');
        Put(disk.path("keep.tpl"), old);
        disk.Fill(leave);
        std::string error;
        EXPECT_FALSE(WriteFileAtomically(disk.path("keep.tpl"), std::string(20000, 'n'), error));
        EXPECT_NE(error.find(disk.path("keep.tpl")), std::string::npos) << error;
        EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
        EXPECT_EQ(Slurp(disk.path("keep.tpl")), old) << "leaving " << leave << " bytes free";
        EXPECT_EQ(Names(disk.path("")), (std::vector<std::string>{"filler", "keep.tpl"}));
    }
}

TEST(AtomicFileTest, RefusesWhatIsNotARegularFile) {
    Dir dir;
    ::mkdir((dir / "folder").c_str(), 0755);
    ::mkfifo((dir / "fifo").c_str(), 0644);
    ASSERT_EQ(::symlink("loop2", (dir / "loop1").c_str()), 0);
    ASSERT_EQ(::symlink("loop1", (dir / "loop2").c_str()), 0);
    struct Case {
        std::string path;
        const char* reason;
    } cases[] = {
        {dir / "folder", "it is a directory"},
        {dir / "fifo", "it is a FIFO, not a regular file"},
        {"/dev/null", "it is a device, not a regular file"},
        {dir / "loop1", "Too many levels of symbolic links"},
        {dir / "none/x.tpl", "No such file or directory"},
    };
    // Opening a FIFO for writing normally waits for a reader, so the kind of file has to be found
    // out without such an open, or this loop would hang.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(WriteFileAtomically(c.path, std::string("x"), error)) << c.path;
        EXPECT_EQ(error, "cannot write '" + c.path + "': " + c.reason);
    }
    // A rename onto the FIFO would succeed and put a regular file in its place, so the kinds are
    // checked as well as the messages.
    EXPECT_TRUE(S_ISFIFO(Mode(dir / "fifo")));
    EXPECT_TRUE(S_ISCHR(Mode("/dev/null")));
    EXPECT_EQ(Names(dir.root), (std::vector<std::string>{"fifo", "folder", "loop1", "loop2"}));
}

TEST(AtomicFileTest, WritesThroughASymlinkToItsTarget) {
    Dir dir;
    ::mkdir((dir / "real").c_str(), 0755);
    Put(dir / "real/a.tpl", "old");
    ::chmod((dir / "real/a.tpl").c_str(), 0604);
    ASSERT_EQ(::symlink("real/a.tpl", (dir / "link").c_str()), 0);  // relative to the link's folder
    ASSERT_EQ(::symlink((dir / "link").c_str(), (dir / "link2").c_str()), 0);  // a chain, absolute
    std::string error;
    // The write has to go through link2 and link and replace real/a.tpl. Renaming onto link2
    // itself would turn the link into a file and leave the target old.
    ASSERT_TRUE(WriteFileAtomically(dir / "link2", std::string("new"), error)) << error;
    EXPECT_TRUE(S_ISLNK(Mode(dir / "link")));
    EXPECT_TRUE(S_ISLNK(Mode(dir / "link2")));
    EXPECT_EQ(Slurp(dir / "real/a.tpl"), "new");
    EXPECT_EQ(Mode(dir / "real/a.tpl") & 07777, 0604u);

    ASSERT_EQ(::symlink("real/fresh.tpl", (dir / "dangling").c_str()), 0);
    ASSERT_TRUE(WriteFileAtomically(dir / "dangling", std::string("fresh"), error)) << error;
    EXPECT_EQ(Slurp(dir / "real/fresh.tpl"), "fresh");
    EXPECT_EQ(Names(dir / "real"), (std::vector<std::string>{"a.tpl", "fresh.tpl"}));
}

TEST(AtomicFileTest, NamesAreBytes) {
    Dir dir;
    std::string error;
    // The byte 0xff occurs in no valid UTF-8 text, so a name sent through a text conversion would
    // come out changed.
    ASSERT_TRUE(WriteFileAtomically(dir / "bad\xff.tpl", std::string("x"), error)) << error;
    EXPECT_EQ(Names(dir.root), std::vector<std::string>{"bad\xff.tpl"});
    ::unlink((dir / "bad\xff.tpl").c_str());  // QTemporaryDir cannot name it
}

// Checked on the files themselves, when the writer opens and again before it renames: a name
// made to reach the input in between is refused too.
TEST(AtomicFileTest, AFileBeingReadIsNeverReplaced) {
    Dir dir;
    Put(dir / "in", "input");
    ASSERT_EQ(::link((dir / "in").c_str(), (dir / "hard").c_str()), 0);
    std::string error;
    const auto input = InputFile::Open(dir / "in", "file", error);
    ASSERT_TRUE(input) << error;

    // hard is a second name for the same inode, so comparing paths would miss it. The null device
    // shows that it is refused at opening.
    AtomicFile byLink(dir / "hard", error);
    EXPECT_FALSE(byLink.device());
    EXPECT_NE(error.find("a file being read"), std::string::npos) << error;

    AtomicFile later(dir / "later", error);
    ASSERT_TRUE(later.device()) << error;
    later.device()->write("output");
    // later did not exist when its writer opened, so that succeeded. Now the name leads to the
    // input, and the check in Commit has to catch it.
    ASSERT_EQ(::link((dir / "in").c_str(), (dir / "later").c_str()), 0);
    EXPECT_FALSE(later.Commit(error));
    EXPECT_NE(error.find("a file being read"), std::string::npos) << error;
    EXPECT_EQ(Slurp(dir / "in"), "input");
    // later is the link made above. Its writer is still alive here, so the failed Commit has
    // removed the temporary, not the destructor.
    EXPECT_EQ(Names(dir.root), (std::vector<std::string>{"hard", "in", "later"}));
}

// A program stopped by a terminating signal while writing leaves the old file and no temporary,
// and still ends by that signal; sent twice, as timeout(1) sends it to the program and to its
// group, the second must not end it before the removal.
TEST(AtomicFileTest, ATerminatingSignalRemovesTheTemporary) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        Dir dir;
        Put(dir / "out", "old");
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        // The child leaves by the signal or by _exit, and neither runs destructors. The removal
        // therefore has to come from the signal handling, and the child's copy of Dir does not
        // delete the folder under the parent.
        if (child == 0) {
            std::string error;
            AtomicFile file(dir / "out", error);
            if (file.device()) file.device()->write("new and half written");
            // Tells the parent that the writer is open; a signal sent earlier could arrive before
            // there was a temporary to remove.
            if (::write(ready[1], "x", 1) != 1) ::_exit(1);
            ::pause();
            ::_exit(0);
        }
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ASSERT_EQ(Names(dir.root).size(), 2u) << "the temporary is there while writing";
        ::kill(child, signal);
        ::kill(child, signal);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(ready[0]);
        ::close(ready[1]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
        EXPECT_EQ(Names(dir.root), (std::vector<std::string>{"out"})) << signal;
        EXPECT_EQ(Slurp(dir / "out"), "old");
    }
}

TEST(AtomicFileTest, SameFileThroughAnyName) {
    Dir dir;
    Put(dir / "a", "a");
    // Has the same content as a but is a file of its own, so equal bytes must not count as the
    // same file.
    Put(dir / "b", "a");
    ASSERT_EQ(::symlink("a", (dir / "s").c_str()), 0);
    ASSERT_EQ(::link((dir / "a").c_str(), (dir / "h").c_str()), 0);
    EXPECT_TRUE(IsSameFile(dir / "a", dir / "s"));
    EXPECT_TRUE(IsSameFile(dir / "a", dir / "h"));
    EXPECT_TRUE(IsSameFile(dir / "a", dir.root + "/./a"));
    EXPECT_FALSE(IsSameFile(dir / "a", dir / "b"));
    EXPECT_FALSE(IsSameFile(dir / "a", dir / "missing"));
}

}  // namespace
}  // namespace placardo
