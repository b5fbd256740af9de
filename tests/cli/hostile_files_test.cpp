// Files under the conditions that break naive tools: a full disk, outputs that are not regular
// files or are the input, standard output that cannot be written, inputs that never end or are
// far larger than anything they could hold.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>

#include "tests/cli/cli_run.h"
#include "tests/small_disk.h"

namespace placardo::test {
namespace {

// The bytes of a template file: one record with no text set here, for the given part. Two of them
// joined make a batch of two signs.
std::string Template(int16_t part) {
    Sign s = EmptySign();
    InitSign(s, "Arial");
    ApplyStartupColors(s);
    s.part = part;
    return RecordBytes(s);
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Good outputs are written while there is room, then the disk is filled and the same paths are
// written again. Each command must exit with 1, and the overwritten files must still hold their
// old bytes.
TEST(CliHostileFiles, AFullDiskKeepsTheOldOutputWholeAndFails) {
    QTemporaryDir dir;
    const std::string input = WriteFile(dir, "in.tpl", Template(6));
    // With 0 bytes left no data fits; with 4096 a write can begin, but a record of 6600 bytes
    // cannot be completed.
    for (const long leave : {0L, 4096L}) {
        SCOPED_TRACE(leave);
        SmallDisk disk;
        PLACARDO_NEED_DISK(disk);
        const std::string tpl = disk.path("keep.tpl"), png = disk.path("keep.png");
        const std::string pdf = disk.path("keep.pdf");
        ASSERT_EQ(RunCli({"new", "--part", "PLS44", "-o", tpl}).exitCode, 0);
        ASSERT_EQ(RunCli({"render", input, "-o", png}).exitCode, 0);
        ASSERT_EQ(RunCli({"print", input, "--pdf", pdf}).exitCode, 0);
        const std::string oldTpl = ReadFile(tpl), oldPng = ReadFile(png), oldPdf = ReadFile(pdf);
        disk.Fill(leave);

        // Another part than the one in the old file, so a replaced file could not compare equal by
        // chance.
        const CliResult fresh = RunCli({"new", "--part", "NR 35", "-o", tpl});
        EXPECT_EQ(fresh.exitCode, 1);
        EXPECT_TRUE(Contains(fresh.err, "cannot write '" + tpl + "': No space left on device"))
            << fresh.err;
        EXPECT_EQ(ReadFile(tpl), oldTpl);
        if (leave != 0) continue;  // the PNG, the PDF and the JSON of this sign fit into 4 KB
        // The PDF's pages reach the file in blocks; a refused one still fails the job.
        const CliResult print = RunCli({"print", input, "--pdf", pdf, "--position", "2"});
        EXPECT_EQ(print.exitCode, 1);
        EXPECT_TRUE(Contains(print.err, "cannot write '" + pdf + "': No space left on device"))
            << print.err;
        EXPECT_EQ(ReadFile(pdf), oldPdf);
        // Scale 4 asks for a different picture from the one kept, so equal bytes show that the old
        // file was not touched.
        const CliResult render = RunCli({"render", input, "-o", png, "--scale", "4"});
        EXPECT_EQ(render.exitCode, 1) << render.err;
        EXPECT_EQ(ReadFile(png), oldPng);
        // A print job's sheets as images, each written as a file.
        const CliResult preview = RunCli({"preview", input, "-o", png});
        EXPECT_EQ(preview.exitCode, 1) << preview.err;
        EXPECT_TRUE(Contains(preview.err, "cannot write '" + png + "': No space left on device"))
            << preview.err;
        EXPECT_EQ(ReadFile(png), oldPng);
        // Here the file is opened before the tool starts, so the tool meets the full disk only
        // through its standard output.
        const CliResult dump =
            RunCli({"dump", input}, {.env = {}, .stdoutPath = disk.path("dump.json")});
        EXPECT_EQ(dump.exitCode, 1);
        EXPECT_TRUE(Contains(dump.err, "cannot write to standard output: No space left on device"))
            << dump.err;
    }
}

// Output that is lost must not pass for success, whether it is a command's result or its help
// text.
TEST(CliHostileFiles, StandardOutputThatCannotBeWrittenFails) {
    QTemporaryDir dir;
    const std::string input = WriteFile(dir, "in.tpl", Template(1));
    const std::vector<std::string> commands[] = {{"dump", input},
                                                 {"dump", input, "-o", "-"},
                                                 {"render", input, "-o", "-"},
                                                 {"--help"},
                                                 {"dump", "--help"}};
    for (const auto& args : commands) {
        // /dev/full opens like any device, but a write to it fails with ENOSPC.
        const CliResult r = RunCli(args, {.env = {}, .stdoutPath = "/dev/full"});
        EXPECT_EQ(r.exitCode, 1) << args[0] << " " << args.back();
        EXPECT_TRUE(Contains(r.err, "cannot write to standard output: No space left on device"))
            << r.err;
        // Spawn puts SIGPIPE back to its default, which would kill the tool at the first write and
        // give -1 here. Exit 1 with a message shows that the tool handles the broken pipe itself.
        const CliResult closed = RunCli(args, {.env = {}, .stdoutPath = {}, .closedStdout = true});
        EXPECT_EQ(closed.exitCode, 1) << args[0] << " " << args.back() << " into a closed pipe";
        EXPECT_TRUE(Contains(closed.err, "cannot write to standard output: Broken pipe"))
            << closed.err;
    }
}

// Exit 1 stands for an output that cannot be written as a file, exit 2 for one that is also the
// input.
TEST(CliHostileFiles, RefusesOutputsThatAreNotRegularFilesOrAreTheInput) {
    QTemporaryDir dir;
    const std::string input = WriteFile(dir, "same.tpl", Template(1));
    const std::string fifo = dir.filePath("fifo").toStdString();
    ::mkfifo(fifo.c_str(), 0644);
    // The link's target is relative, so it resolves within dir, to the input.
    const std::string link = dir.filePath("link.tpl").toStdString();
    ASSERT_EQ(::symlink("same.tpl", link.c_str()), 0);
    // A link to itself, which fails with ELOOP when followed.
    const std::string loop = dir.filePath("loop").toStdString();
    ASSERT_EQ(::symlink("loop", loop.c_str()), 0);
    const struct {
        std::vector<std::string> args;
        int code;
        std::string message;
    } cases[] = {
        {{"new", "--part", "PLS44", "-o", fifo}, 1, "it is a FIFO, not a regular file"},
        {{"render", input, "-o", "/dev/null"}, 1, "it is a device, not a regular file"},
        {{"symbols", "-o", dir.path().toStdString()}, 1, "it is a directory"},
        {{"render", input, "-o", loop}, 1, "Too many levels of symbolic links"},
        {{"render", input, "-o", input}, 2, "is the input '" + input + "'"},
        {{"render", link, "-o", input}, 2, "is the input"},
        {{"render", input, "-o", link}, 2, "is the input"},
        {{"dump", input, "-o", dir.path().toStdString() + "/./same.tpl"}, 2, "is the input"},
    };
    // The input is also reached through a link and through "/./", so comparing path strings would
    // not be enough. A tool that blocked on the FIFO, which has no reader, would be killed by
    // RunCli and give -1.
    for (const auto& c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.exitCode, c.code) << c.message << ": " << r.err;
        EXPECT_TRUE(Contains(r.err, c.message)) << r.err;
    }
    // An output put in place by renaming would have turned the FIFO or the device into a regular
    // file. The refused commands must leave both as they were, and the input too.
    struct stat st {};
    EXPECT_TRUE(::lstat(fifo.c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
    EXPECT_TRUE(::stat("/dev/null", &st) == 0 && S_ISCHR(st.st_mode));
    EXPECT_EQ(ReadFile(input), Template(1));
}

// "COMMAND INPUT >> INPUT": standard output sent into an input is refused as an -o would be, and
// the input stays as it was.
TEST(CliHostileFiles, StandardOutputIntoAnInputIsRefused) {
    QTemporaryDir dir;
    const std::string tpl = WriteFile(dir, "d.tpl", Template(1));
    const std::string plb = WriteFile(dir, "s.plb", Template(1) + Template(1));
    const std::string text = WriteFile(dir, "names.txt", "Room 101\n");
    const std::string svg = WriteFile(dir, "p.svg",
                                      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 2 "
                                      "1'><rect width='2' height='1'/></svg>");
    // input is the file that standard output is sent into. For import it is the list of texts
    // rather than the design, and print and export are refused although their result goes to
    // another file.
    const struct {
        std::vector<std::string> args;
        std::string input;
    } cases[] = {
        {{"dump", plb}, plb},
        {{"render", tpl, "-o", "-"}, tpl},
        {{"print", plb, "--pdf", dir.filePath("o.pdf").toStdString()}, plb},
        {{"import", tpl, text, "-o", "-"}, text},
        {{"export", plb, "-o", dir.filePath("o.svg").toStdString(), "--index", "0"}, plb},
        {{"logo", "add", svg}, svg},
    };
    for (const auto& c : cases) {
        const std::string before = ReadFile(c.input);
        CliRun run;
        run.env = {"PLACARDO_HOME=" + dir.path().toStdString()};
        run.stdoutPath = c.input;
        // Appending matters: opened for replacing, the file would be emptied before the tool ran,
        // and the comparison below would fail whatever the tool did.
        run.appendStdout = true;
        const CliResult r = RunCli(c.args, run);
        EXPECT_EQ(r.exitCode, 2) << c.args[0] << ": " << r.err;
        EXPECT_TRUE(Contains(r.err, "standard output is the input '" + c.input + "'")) << r.err;
        EXPECT_EQ(ReadFile(c.input), before) << c.args[0];
    }
}

// The output path is a link to a file with mode 0600. The new record has to land in that file,
// with the link still a link and the mode not widened.
TEST(CliHostileFiles, WritesThroughASymlinkKeepingTheLinkAndThePermissions) {
    QTemporaryDir dir;
    const std::string target = WriteFile(dir, "real.tpl", "old");
    ::chmod(target.c_str(), 0600);
    const std::string link = dir.filePath("link.tpl").toStdString();
    ASSERT_EQ(::symlink("real.tpl", link.c_str()), 0);
    ASSERT_EQ(RunCli({"new", "--part", "PLS44", "-o", link}).exitCode, 0);
    struct stat st {};
    // lstat looks at the link itself; the stat further down follows it to the target.
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The mask leaves the permission bits and drops the file type that st_mode also carries.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    // The target held the three bytes "old", so a full record's size shows that the write went
    // through the link.
    EXPECT_EQ(ReadFile(target).size(), kSignRecordSize);
}

// Records are read by seeking to the one asked for: a 100 GB sparse file costs no more than a
// template (it used to abort for want of memory).
TEST(CliHostileFiles, AHugeSparseFileIsReadOneRecordAtATime) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("huge.plb").toStdString();
    const off_t size = 100LL << 30;
    // The index of the last whole record, counted from 0: 107374182400 / 6600 gives 16268815 whole
    // records, so last is 16268814.
    const off_t last = size / static_cast<off_t>(kSignRecordSize) - 1;
    const std::string record = Template(3);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    // Only the last record is written; everything before it is a hole that reads as zeros and
    // takes no space. A file system may refuse such a size, which skips the test instead of
    // failing it.
    const bool made =
        ::ftruncate(fd, size) == 0 &&
        ::pwrite(fd, record.data(), record.size(), last * static_cast<off_t>(kSignRecordSize)) ==
            static_cast<ssize_t>(record.size());
    ::close(fd);
    if (!made) GTEST_SKIP() << "this file system holds no 100 GB sparse file";

    const std::string index = std::to_string(last);
    const CliResult dump = RunCli({"dump", path, "--index", index});
    EXPECT_EQ(dump.exitCode, 3) << dump.err;  // 100 GB is not a whole number of records
    // Part 3 occurs only in the record written at the end, as a record read from the hole would
    // have part 0. It shows that the tool went to the right offset.
    EXPECT_TRUE(Contains(dump.out, "\"part\": 3")) << dump.out.substr(0, 200);
    // 16268815 records of 6600 bytes take 107374179000 bytes, which leaves 3400.
    EXPECT_TRUE(Contains(dump.err, "the last 3400 bytes are ignored")) << dump.err;
    const std::string png = dir.filePath("huge.png").toStdString();
    const CliResult render = RunCli({"render", path, "--index", index, "-o", png});
    EXPECT_EQ(render.exitCode, 3) << render.err;
    EXPECT_FALSE(QImage(QString::fromStdString(png)).isNull());
    // One past the last index. The incomplete tail does not count as a record, so the message
    // gives last + 1.
    const CliResult beyond = RunCli({"dump", path, "--index", std::to_string(last + 1)});
    EXPECT_EQ(beyond.exitCode, 1);
    EXPECT_TRUE(Contains(beyond.err, "holds " + std::to_string(last + 1) + " records"))
        << beyond.err;
}

TEST(CliHostileFiles, InputsThatAreNotRegularFilesOrTooLargeAreRefusedAtOnce) {
    QTemporaryDir dir;
    const std::string fifo = dir.filePath("fifo").toStdString();
    ::mkfifo(fifo.c_str(), 0644);  // no writer: reading it would wait forever
    const std::string big = dir.filePath("big.txt").toStdString();
    const int fd = ::open(big.c_str(), O_WRONLY | O_CREAT, 0644);
    // 2 << 20 is 2097152 bytes, twice the limit of 1048576 that the message names. The file is a
    // hole, so making it is quick.
    ASSERT_EQ(::ftruncate(fd, 2 << 20), 0);
    ::close(fd);
    const std::string out = dir.filePath("out.png").toStdString();
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"draw", fifo, "-o", out}, "'" + fifo + "': not a regular file"},
        {{"draw", "/dev/zero", "-o", out}, "'/dev/zero': not a regular file"},
        {{"draw", big, "-o", out}, "2097152 bytes, more than a program may hold (1048576)"},
        {{"dump", fifo}, "not a regular file"},
        {{"render", "/dev/zero", "-o", out}, "not a regular file"},
    };
    // A tool that tried to read the FIFO or /dev/zero to its end would be killed at RunCli's
    // deadline and give -1, not 1.
    for (const auto& c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.message;
        EXPECT_TRUE(Contains(r.err, c.message)) << r.err;
    }
    // ReadFile gives an empty string for a missing file, so this holds when no command wrote a
    // picture.
    EXPECT_TRUE(ReadFile(out).empty());
}

}  // namespace
}  // namespace placardo::test
