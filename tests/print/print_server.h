#pragma once
// A real print server for tests: this machine's cupsd, started on 127.0.0.1:6318 (or
// $PLACARDO_TEST_CUPS_PORT) with its own configuration, spool and output folders, and a cups-pdf
// queue "placardo-test" as the default printer, so a job goes through the server's filters and
// comes out as a PDF file. A second queue, "placardo-closed", accepts no jobs. The server is
// stopped by its pid.

#include <QProcess>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace placardo::test {

inline constexpr const char* kTestQueue = "placardo-test";
inline constexpr const char* kClosedQueue = "placardo-closed";

class PrintServer {
public:
    PrintServer() = default;
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;
    ~PrintServer();

    // "" once the server answers and the process's print clients talk to it; else why it could
    // not start, for the test to skip with.
    std::string Start();

    // The PDFs the queue has written once no job is pending any more (at most `seconds`),
    // oldest first.
    std::vector<std::string> FinishedPdfs(int seconds = 90);
    // Titles of the jobs the server has completed, oldest first.
    std::vector<std::string> CompletedJobTitles();
    // One attribute of each of those jobs as IPP writes it ("" where a job has none).
    std::vector<std::string> CompletedJobAttribute(const char* name);
    std::string ErrorLog() const;

private:
    QTemporaryDir dir_{QStringLiteral(PLACARDO_TEST_WORK_DIR "/cups-XXXXXX")};
    QProcess cupsd_;
    std::string instanceConfig_;
};

}  // namespace placardo::test
