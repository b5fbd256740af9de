#pragma once
// Programs run under a real display server for a test: started in the background and ended with
// the test, tools run to their end, waits that end as soon as what they wait for is there.

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>
#include <optional>

namespace placardo::test {

// What a loaded machine may take to start a display server or the editor; the wait ends as soon
// as it is there.
constexpr int kStartMs = 60000;

// A program run in the background for the test's length; ended when the test ends.
class Background {
public:
    Background(const QString& program, const QStringList& arguments,
               const QProcessEnvironment& environment, const QString& workDir = QString()) {
        process_.setProcessEnvironment(environment);
        if (!workDir.isEmpty()) process_.setWorkingDirectory(workDir);
        process_.start(program, arguments);
        process_.waitForStarted();
    }
    ~Background() {
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished();
    }
    bool Running() const { return process_.state() == QProcess::Running; }
    QProcess& process() { return process_; }

private:
    QProcess process_;
};

// Runs a tool to its end; its standard output, or nothing when it failed.
inline std::optional<QString> Output(const QString& program, const QStringList& arguments,
                                     const QProcessEnvironment& environment,
                                     const QString& workDir = QString()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!workDir.isEmpty()) process.setWorkingDirectory(workDir);
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Polls until done() holds or the time is up.
template <typename Done>
bool WaitFor(Done done, int milliseconds = kStartMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds) return false;
        QThread::msleep(100);
    }
    return true;
}

// Xvfb on a display it picks itself (it says which on the descriptor given), 1024 x 768.
class XvfbDisplay {
public:
    explicit XvfbDisplay(const QProcessEnvironment& environment)
        : server_(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")},
                  environment) {
        QString said;
        ready_ = WaitFor([&] {
            server_.process().waitForReadyRead(100);
            said += QString::fromUtf8(server_.process().readAllStandardOutput());
            return said.endsWith(u'\n');
        });
        name_ = u':' + said.trimmed();
    }
    bool Ready() const { return ready_; }
    // The value of DISPLAY for its clients.
    const QString& Name() const { return name_; }

private:
    Background server_;
    bool ready_ = false;
    QString name_;
};

}  // namespace placardo::test
