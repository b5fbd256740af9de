// placardo-batch print --printer through a real print server: a printer the server does not
// know is a wrong command line, a server that cannot be reached or a queue that refuses the job
// a failed job.

#include "tests/print/print_server.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/inotify.h>

#include <QDir>
#include <QTemporaryDir>

#include "model/sign.h"
#include "tests/cli/cli_run.h"

namespace placardo::test {
namespace {

TEST(CliPrintServer, EachOutcomeOfAPrinterHasItsStatus) {
    PrintServer server;
    if (const std::string why = server.Start(); !why.empty())
        GTEST_SKIP() << "no print server: " << why;
    QTemporaryDir dir;
    Sign sign = EmptySign();
    InitSign(sign, "Arial");
    ApplyStartupColors(sign);
    sign.part = 1;
    const std::string tpl = WriteFile(dir, "t.tpl", RecordBytes(sign));
    // The name "ps" comes twice: a server that answers can say it has no such printer, status 2,
    // while with no server reached the name cannot be judged and the job fails with status 1.
    struct Case {
        const char* printer;
        std::vector<std::string> env;
        int exitCode;
        const char* says;
    } cases[] = {
        {kTestQueue, {}, 0, "1 sign on 1 sheet: 'placardo-test'\n"},
        {"ps", {}, 2, "no printer named 'ps'; printers: "},
        {kClosedQueue, {}, 1, "the print server refused the job for 'placardo-closed'"},
        {"ps",
         {"CUPS_SERVER=127.0.0.1:1"},
         1,
         "placardo-batch print: cannot reach the print server at '127.0.0.1:1'\n"},
        {kTestQueue, {"CUPS_SERVER=127.0.0.1:1"}, 1, "cannot reach the print server"},
    };
    for (const Case& c : cases) {
        CliRun run;
        run.env = c.env;
        const CliResult r = RunCli({"print", tpl, "--printer", c.printer}, run);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.printer << "\n" << r.err;
        // A finished job is reported on the output, a refusal on the error stream.
        const std::string& text = c.exitCode == 0 ? r.out : r.err;
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        // The usage text must come with status 2 and with no other, since a failed job is not a
        // mistyped command.
        EXPECT_EQ(r.err.find("usage:") != std::string::npos, c.exitCode == 2) << r.err;
    }
}

// A terminating signal while the document is spooled removes the spool file with the rest.
TEST(CliPrintServer, ASignalDuringAPrinterJobLeavesNoSpoolFile) {
    PrintServer server;
    if (const std::string why = server.Start(); !why.empty())
        GTEST_SKIP() << "no print server: " << why;
    // The template has a folder of its own, so the spool folder can be required to be wholly empty
    // afterwards.
    QTemporaryDir dir, tmp;
    Sign sign = EmptySign();
    InitSign(sign, "Arial");
    ApplyStartupColors(sign);
    sign.part = 1;
    const std::string tpl = WriteFile(dir, "t.tpl", RecordBytes(sign));
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        // The watch must exist before the tool starts, or the creation of the spool file could
        // pass unseen.
        EntryWatch watch(tmp.path().toStdString(), IN_CREATE);
        CliRun run;
        run.env = {"TMPDIR=" + tmp.path().toStdString(),
                   "XDG_RUNTIME_DIR=" + dir.path().toStdString()};
        // Many copies make the job longer, so that the signal arrives while it is still being
        // spooled.
        const pid_t pid = StartCli({"print", tpl, "--printer", kTestQueue, "--copies", "200"}, run);
        // A process number of 0 or -1 would make kill signal a whole group of processes or nearly
        // all of them.
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(watch.Await(".placardo-job.spool."));
        ::kill(pid, signal);
        // The negative number means the tool ended by the signal itself, not by an exit of its
        // own.
        EXPECT_EQ(WaitForCli(pid), -signal);
        // The spool file's name starts with a dot, so hidden entries have to be listed too.
        EXPECT_EQ(
            QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList());
    }
}

}  // namespace
}  // namespace placardo::test
