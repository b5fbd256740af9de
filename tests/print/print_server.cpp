/*
 * Runs a private cupsd for one test process. Start() lays out folders under the object's temporary
 * folder, writes the configuration there, launches the server in the foreground and, once it
 * answers, points this process's print clients at it. Each job query then opens its own short
 * connection, so nothing is kept open between calls. The job titles and attributes are those of
 * jobs already completed when asked, so a caller first lets FinishedPdfs() wait for the queue to
 * run empty. One file lies outside the temporary folder, the backend's instance settings;
 * instanceConfig_ holds its path until the destructor has stopped the server and removes it.
 */
#include "tests/print/print_server.h"

#include <cups/cups.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace placardo::test {
namespace {

constexpr const char* kHost = "127.0.0.1";
// Work trees side by side each give their suite a port of its own.
int Port() {
    // Read anew at each call, so the variable has to stay the same from Start() on: the Listen
    // line, Connect() and CUPS_SERVER must all name one port.
    const QByteArray port = qgetenv("PLACARDO_TEST_CUPS_PORT");
    return port.isEmpty() ? 6318 : port.toInt();
}
constexpr const char* kCupsd = "/usr/sbin/cupsd";
constexpr const char* kBackend = "/usr/lib/cups/backend/cups-pdf";
constexpr const char* kPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
// cups-pdf reads the settings of the instance named in its device URI from here only.
constexpr const char* kInstanceFolder = "/etc/cups";

// Replaces whatever the file held and writes UTF-8. An empty text still counts as written, since
// write() then returns 0, not -1. The parent folder must exist, because QFile makes none.
bool WriteText(const QString& path, const QString& text) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) >= 0;
}

// Null when no connection comes about within 1000 ms; otherwise the caller owns the connection and
// must call httpClose(). AF_INET keeps to IPv4, as the Listen line does.
http_t* Connect() {
    return httpConnect2(kHost, Port(), nullptr, AF_INET, HTTP_ENCRYPTION_NEVER, 1, 1000, nullptr);
}

}  // namespace

std::string PrintServer::Start() {
    // These checks come before anything is written, so a machine that lacks a package is left
    // untouched when the test skips.
    for (const char* file : {kCupsd, kBackend, kPpd})
        if (!QFileInfo::exists(QString::fromLatin1(file)))
            return std::string(file) + " is missing (packages cups, printer-driver-cups-pdf)";
    if (geteuid() != 0) return "the cups-pdf backend writes only for a cupsd running as root";
    if (!dir_.isValid()) return "cannot make the server's folder";

    const QString root = dir_.path();
    // The server's filters run as its own user, which must reach these.
    QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                    QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                    QFileDevice::ExeOther);
    const QDir dir(root);
    // mkpath() makes missing parents too, so "conf/ppd" also makes "conf", where the configuration
    // files go.
    for (const char* sub : {"conf/ppd", "spool", "tmp", "cache", "state", "log", "out"})
        dir.mkpath(QString::fromLatin1(sub));
    // Mode 01777 lets each user create files here, while the sticky bit keeps users from removing
    // one another's. A separate chmod() is used because, unlike the mode given at creation, it is
    // not narrowed by the umask.
    for (const char* open : {"tmp", "out"})
        chmod(dir.filePath(QString::fromLatin1(open)).toLocal8Bit(), 01777);

    // The pid keeps test processes running at the same time from writing over each other's file in
    // the shared folder. Pid 4711 gives the instance "placardo4711" and the file
    // "cups-pdf-placardo4711.conf"; the DeviceURI lines below carry the same name, by which the
    // backend finds its settings.
    const QString instance = QStringLiteral("placardo%1").arg(getpid());
    instanceConfig_ = QStringLiteral("%1/cups-pdf-%2.conf")
                          .arg(QString::fromLatin1(kInstanceFolder), instance)
                          .toStdString();
    // Both output settings name the "out" folder, so the PDFs land where FinishedPdfs() looks,
    // whichever user a job is printed as.
    if (!WriteText(QString::fromStdString(instanceConfig_),
                   QStringLiteral("Out %1\nAnonDirName %1\nLabel 0\nLog %2\n")
                       .arg(dir.filePath("out"), dir.filePath("log")))) {
        std::string why = "cannot write " + instanceConfig_;
        // Emptied only after the message has used it. An empty path tells the destructor that
        // there is nothing to remove.
        instanceConfig_.clear();
        return why;
    }

    const QString conf = dir.filePath("conf");
    // Its PostScript step runs through Cairo, which keeps what the text says, so the PDF the
    // queue writes is searchable like the one it was sent.
    bool written =
        WriteText(
            conf + "/cupsd.conf",
            QStringLiteral(
                "Listen %1:%2\nLogLevel debug\nWebInterface No\nBrowsing No\n"
                "DefaultAuthType None\nDefaultPolicy placardo\n"
                "<Location />\n  Order allow,deny\n  Allow 127.0.0.1\n</Location>\n"
                "<Policy placardo>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                .arg(QString::fromLatin1(kHost))
                .arg(Port())) &&
        WriteText(conf + "/cups-files.conf",
                  QStringLiteral("ServerRoot %1/conf\nRequestRoot %1/spool\nTempDir %1/tmp\n"
                                 "CacheDir %1/cache\nStateDir %1/state\nServerBin /usr/lib/cups\n"
                                 "DataDir /usr/share/cups\nDocumentRoot /usr/share/cups/doc-root\n"
                                 "AccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                                 "PageLog %1/log/page_log\nSystemGroup root\n")
                      .arg(root)) &&
        WriteText(
            conf + "/printers.conf",
            QStringLiteral(
                "<DefaultPrinter %1>\nDeviceURI cups-pdf:/%3\nState Idle\nAccepting Yes\n"
                "Shared No\nOption pdftops-renderer pdftocairo\n</DefaultPrinter>\n"
                "<Printer %2>\nDeviceURI cups-pdf:/%3\nState Idle\nAccepting No\n"
                "Shared No\n</Printer>\n")
                .arg(QString::fromLatin1(kTestQueue), QString::fromLatin1(kClosedQueue), instance));
    // cupsd looks for a queue's PPD under the queue's own name, hence one copy for each. After an
    // earlier failure the copies are skipped and `written` stays false.
    for (const char* queue : {kTestQueue, kClosedQueue})
        written =
            written && QFile::copy(QString::fromLatin1(kPpd), conf + "/ppd/" + queue + ".ppd");
    if (!written) return "cannot write the server's configuration";

    // With both channels merged, the readAll() in the failure message at the end also brings what
    // cupsd wrote to stderr.
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    // "-f" keeps cupsd from going into the background, so the pid QProcess knows is the server's
    // own, which the destructor signals. "-s" is needed beside "-c", or the server would take its
    // folders from the system's cups-files.conf.
    cupsd_.start(QString::fromLatin1(kCupsd),
                 {"-f", "-c", conf + "/cupsd.conf", "-s", conf + "/cups-files.conf"});
    if (!cupsd_.waitForStarted(10000)) return "cupsd did not start";
    // Another server on the port would answer too: wait until this one says it listens.
    for (int i = 0; i < 100; ++i) {
        // Opened again in each round, since the log may not exist at first and grows afterwards.
        // With 100 rounds and a pause of 100 ms after each, the wait is about 10 seconds plus the
        // time spent connecting.
        QFile log(dir.filePath("log/error_log"));
        if (log.open(QIODevice::ReadOnly) && log.read(1 << 20).contains("Listening to")) {
            if (http_t* http = Connect()) {
                httpClose(http);
                // This process's print clients, Qt's among them, ask this server and no other.
                setenv(
                    "CUPS_SERVER",
                    QStringLiteral("%1:%2").arg(QString::fromLatin1(kHost)).arg(Port()).toLatin1(),
                    1);
                // libcups lets these two variables choose the default printer ahead of the
                // server's own, so a developer's setting would hide kTestQueue.
                unsetenv("PRINTER");
                unsetenv("LPDEST");
                // Makes libcups forget a server name it has already settled on, so that it reads
                // CUPS_SERVER again; it must therefore follow the setenv().
                cupsSetServer(nullptr);
                return "";
            }
        }
        if (cupsd_.state() == QProcess::NotRunning) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return "cupsd did not listen on 127.0.0.1:" + std::to_string(Port()) + ": " +
           cupsd_.readAll().toStdString() + ErrorLog();
}

PrintServer::~PrintServer() {
    // Nothing is running when Start() gave up before launching, and then there is no pid to
    // signal.
    if (cupsd_.state() != QProcess::NotRunning) {
        // SIGTERM lets cupsd end its own child processes; kill() follows only after 10 seconds.
        // The waits also keep the temporary folder in place while the server shuts down, since
        // members are destroyed after this body.
        kill(static_cast<pid_t>(cupsd_.processId()), SIGTERM);
        if (!cupsd_.waitForFinished(10000)) cupsd_.kill();
        cupsd_.waitForFinished(5000);
    }
    if (!instanceConfig_.empty()) QFile::remove(QString::fromStdString(instanceConfig_));
}

// Running out of time is no error here: the PDFs present by then are returned, so the caller has
// to check their number.
std::vector<std::string> PrintServer::FinishedPdfs(int seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < until) {
        http_t* http = Connect();
        cups_job_t* jobs = nullptr;
        // A failed connection counts as one active job and a failed query gives -1. Neither is 0,
        // so the loop asks again rather than taking silence for an empty queue.
        const int active = http ? cupsGetJobs2(http, &jobs, nullptr, 0, CUPS_WHICHJOBS_ACTIVE) : 1;
        cupsFreeJobs(active > 0 ? active : 0, jobs);
        if (http) httpClose(http);
        if (active == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    // cups-pdf ends each name with "job_" and the job's number.
    const QRegularExpression job(QStringLiteral("job_(\\d+)\\.pdf$"));
    std::vector<std::pair<int, std::string>> byJob;
    for (const QFileInfo& f : QDir(dir_.filePath("out")).entryInfoList({"*.pdf"}, QDir::Files)) {
        const auto m = job.match(f.fileName());
        // The number is compared as a number, so job 10 comes after job 9, which sorting by name
        // would reverse. A name that doesn't match gets 0 and sorts first.
        byJob.emplace_back(m.hasMatch() ? m.captured(1).toInt() : 0,
                           f.absoluteFilePath().toStdString());
    }
    std::sort(byJob.begin(), byJob.end());
    std::vector<std::string> pdfs;
    pdfs.reserve(byJob.size());
    for (auto& [number, path] : byJob) pdfs.push_back(path);
    return pdfs;
}

std::vector<std::string> PrintServer::CompletedJobTitles() {
    return CompletedJobAttribute("job-name");
}

// Works in two steps, because cups_job_t carries only a few fixed fields: it lists the completed
// jobs, then asks for the attribute job by job. The result has one entry for each job, in order of
// job number, and is empty when there is no connection.
std::vector<std::string> PrintServer::CompletedJobAttribute(const char* name) {
    std::vector<std::string> values;
    http_t* http = Connect();
    if (!http) return values;
    cups_job_t* jobs = nullptr;
    const int n = cupsGetJobs2(http, &jobs, nullptr, 0, CUPS_WHICHJOBS_COMPLETED);
    std::vector<int> ids;
    // A failed query gives n = -1, which the cast alone would turn into an enormous size.
    ids.reserve(static_cast<std::size_t>(std::max(0, n)));
    for (int i = 0; i < n; ++i) ids.push_back(jobs[i].id);
    cupsFreeJobs(n, jobs);
    std::sort(ids.begin(), ids.end());
    for (const int id : ids) {
        ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        const std::string uri = "ipp://localhost/jobs/" + std::to_string(id);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
        // The owner sees the job's name, which the server keeps from others.
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                     cupsUser());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                     name);
        // cupsDoRequest() frees the request itself, so only the response is deleted below;
        // ippDelete() accepts null.
        ipp_t* response = cupsDoRequest(http, request, "/");
        ipp_attribute_t* attr = response ? ippFindAttribute(response, name, IPP_TAG_ZERO) : nullptr;
        // Values come as IPP text, so an enum such as orientation 4 reads "landscape". Anything
        // longer than 255 characters is cut.
        char text[256] = "";
        if (attr) ippAttributeString(attr, text, sizeof text);
        values.push_back(attr ? text : "");
        ippDelete(response);
    }
    httpClose(http);
    return values;
}

// Only the last 4000 bytes, to keep a failure message readable at debug log level; "" when the log
// cannot be opened.
std::string PrintServer::ErrorLog() const {
    QFile f(QDir(dir_.path()).filePath("log/error_log"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().right(4000).toStdString() : "";
}

}  // namespace placardo::test
