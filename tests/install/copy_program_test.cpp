// The block copy: progress before each block, one message per block, cancel and failures that
// leave no program file behind.

#include "install/copy_program.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <functional>

#include "install/progress.h"
#include "platform/recording_surface.h"
#include "tests/support/scripted_message_boxes.h"

namespace placardo::install {
namespace {

// Drives CopyProgram on temporary directories with a dialog that draws its progress into a
// recording surface and counts the messages it is asked to handle. The tests read the percentages
// back from the white texts on that surface, and use the message callback to raise the cancel flag
// at a chosen block. Message boxes are scripted, so a failure is checked by its text, and the
// target directory is listed afterwards to show that no partial file stays.
class FakeCopyDialog final : public CopyDialog {
public:
    void ShowProgress(long long block, long long blocks) override {
        DrawProgress(surface, block, blocks);
    }
    void HandleOneMessage() override {
        // Counted before the callback runs, so the callback sees 1 at the first message.
        ++messages;
        if (onMessage) onMessage(messages);
    }
    bool CancelRequested() const override { return cancel; }
    QWidget* Owner() override { return nullptr; }

    RecordingSurface surface;
    int messages = 0;
    std::function<void(int)> onMessage;
    bool cancel = false;
};

QByteArray Pattern(int size) {
    QByteArray bytes(size, '\0');
    // The i / 251 term keeps the bytes from repeating every 256: byte 0 is 0, while byte 256 is
    // (1792 + 1) & 0xFF = 1. With i * 7 alone all full blocks would be alike, and a swapped or
    // repeated one would still compare equal.
    for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The percentages shown, one per block.
std::vector<std::string> Percentages(const RecordingSurface& surface) {
    std::vector<std::string> out;
    for (const RecordedText& text : surface.All<RecordedText>())
        if (text.color == kWhite) out.push_back(text.text);
    return out;
}

class CopyProgramTest : public ::testing::Test {
protected:
    QString Dist(const char* name) const { return dist.filePath(QString::fromLatin1(name)); }
    QString Target() const { return target.filePath(QStringLiteral("PLACRD30")); }
    CopyFiles Files() const {
        return {Dist("PLACRD30.EX_"), Target(), Target() + QStringLiteral("/PLACRD30.EXE")};
    }
    QStringList TargetEntries() const {
        // Hidden entries are listed too, so a leftover dot file would show. A directory that does
        // not exist gives an empty list.
        return QDir(Target()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dist;
    QTemporaryDir target;
    FakeCopyDialog dialog;
    ScriptedMessageBoxes boxes;
};

TEST_F(CopyProgramTest, CopiesByteForByteInBlocksWithTheProgressBeforeEach) {
    struct Case {
        int size;
        std::vector<std::string> shown;
    };
    // The table fits size / 2048 + 1 blocks: 5000 gives 3, shown as 0, 33 and 66 percent. An exact
    // multiple such as 4096 also gives 3, and its last block reads nothing.
    const Case cases[] = {
        {0, {"0%"}},
        {2047, {"0%"}},
        {2048, {"0%", "50%"}},
        {4096, {"0%", "33%", "66%"}},
        {5000, {"0%", "33%", "66%"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const QByteArray bytes = Pattern(c.size);
        Write(Dist("PLACRD30.EX_"), bytes);
        // Texts and message counts add up in a dialog, so each size gets a new one. The target
        // file stays from one size to the next, so from the second case on the copy also replaces
        // an existing program.
        FakeCopyDialog fresh;
        ASSERT_TRUE(CopyProgram(Files(), fresh, boxes));
        EXPECT_EQ(Percentages(fresh.surface), c.shown);
        EXPECT_EQ(fresh.messages, static_cast<int>(c.shown.size())) << "one message per block";
        EXPECT_EQ(Read(Files().target), bytes);
        EXPECT_EQ(TargetEntries(), QStringList{QStringLiteral("PLACRD30.EXE")});
        EXPECT_TRUE(QFileInfo(Files().target).isExecutable());
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CopyProgramTest, CancelLeavesNoProgramFileAndAnEarlierOneAsItWas) {
    Write(Dist("PLACRD30.EX_"), Pattern(4096));
    // Raised at the second of three messages: 0% and 33% have been drawn by then, and 66% must not
    // follow.
    dialog.onMessage = [&](int message) { dialog.cancel = message == 2; };
    ASSERT_FALSE(CopyProgram(Files(), dialog, boxes));
    EXPECT_EQ(Percentages(dialog.surface), (std::vector<std::string>{"0%", "33%"}));
    EXPECT_TRUE(TargetEntries().isEmpty()) << TargetEntries().join(u' ').toStdString();
    EXPECT_TRUE(boxes.shown.empty()) << "a cancel shows no message";

    // The second run is cancelled at its first message with a program already in place. The old
    // bytes must survive, and nothing may be left beside them.
    Write(Files().target, "earlier version");
    FakeCopyDialog again;
    again.onMessage = [&](int) { again.cancel = true; };
    ASSERT_FALSE(CopyProgram(Files(), again, boxes));
    EXPECT_EQ(Read(Files().target), QByteArray("earlier version"));
    EXPECT_EQ(TargetEntries(), QStringList{QStringLiteral("PLACRD30.EXE")});
}

TEST_F(CopyProgramTest, FailuresShowTheirMessageAndLeaveNoProgramFile) {
    struct Case {
        const char* what;
        // The cases run in table order on the same directories: the first needs the source not yet
        // written, and the third removes the one the second wrote.
        std::function<CopyFiles()> prepare;
        const char* text;
        const char* caption;
        const char* reason;  // on the message's second line; nullptr when there is none
    };
    const Case cases[] = {
        {"missing source", [&] { return Files(); }, "Could not Open source file", "Error", nullptr},
        {"target below a file",
         [&] {
             Write(Dist("PLACRD30.EX_"), Pattern(100));
             Write(target.filePath(QStringLiteral("taken")), "a file");
             const QString dir = target.filePath(QStringLiteral("taken/PLACRD30"));
             return CopyFiles{Dist("PLACRD30.EX_"), dir, dir + QStringLiteral("/PLACRD30.EXE")};
         },
         "Error while creating file", "Error", "/taken/PLACRD30/PLACRD30.EXE': Not a directory"},
        // Reading this process's memory at offset 0 fails: an unreadable disk.
        {"read error",
         [&] {
             // QFile::link does not replace an existing name, so the earlier source has to go
             // first.
             QFile::remove(Dist("PLACRD30.EX_"));
             QFile::link(QStringLiteral("/proc/self/mem"), Dist("PLACRD30.EX_"));
             return Files();
         },
         "Failure in reading file...", "ERROR", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.shown.clear();
        FakeCopyDialog fresh;
        ASSERT_FALSE(CopyProgram(c.prepare(), fresh, boxes));
        ASSERT_EQ(boxes.shown.size(), 1u);
        const std::string& text = boxes.shown[0].text;
        EXPECT_EQ(text.substr(0, text.find('\n')), c.text);
        // The reason is matched at both ends only, because the path between them contains a
        // temporary directory whose name changes with each run.
        if (c.reason)
            EXPECT_TRUE(text.starts_with(std::string(c.text) + "\ncannot write '") &&
                        text.ends_with(c.reason))
                << text;
        else
            EXPECT_EQ(text, c.text);
        EXPECT_EQ(boxes.shown[0].caption, c.caption);
        EXPECT_EQ(boxes.shown[0].icon, BoxIcon::Stop);
        EXPECT_TRUE(TargetEntries().isEmpty()) << TargetEntries().join(u' ').toStdString();
    }
}

// A file size limit stands in for a full disk.
TEST_F(CopyProgramTest, AWriteThatFailsIsReportedAndLeavesNoProgramFile) {
    Write(Dist("PLACRD30.EX_"), Pattern(40000));
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG, which is the "File too large" checked below.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = previous;
    // Only the soft limit is lowered, so it can be raised again without special rights. The 40000
    // bytes of the source cannot fit in 10000.
    limit.rlim_cur = 10000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const bool copied = CopyProgram(Files(), dialog, boxes);
    // Limit and signal handler belong to the whole process, so both are put back before the first
    // check on the result; an ASSERT that returned earlier would leave them to the tests that
    // follow.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(copied);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Error while writing file\ncannot write '" +
                                       Files().target.toStdString() + "': File too large");
    EXPECT_TRUE(TargetEntries().isEmpty()) << TargetEntries().join(u' ').toStdString();
}

}  // namespace
}  // namespace placardo::install
