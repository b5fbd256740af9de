#pragma once
// Programs run under a real display server for a test: started in the background and ended with
// the test, tools run to their end, waits that end as soon as what they wait for is there.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <iostream>
#include <memory>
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

// Xvfb on a display it picks itself (it says which on the descriptor given), 1024 x 768, ready
// once a client can open it. Servers that other tests start at the same moment race for the
// display numbers, and the loser may name one no client can ever open (it stays up, its lock
// gone); that one is ended and another started, until one answers.
class XvfbDisplay {
public:
    explicit XvfbDisplay(const QProcessEnvironment& environment) {
        for (int attempt = 0; attempt < kAttempts && !ready_; ++attempt) {
            server_ = std::make_unique<Background>(
                QStringLiteral("Xvfb"),
                QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"),
                            QStringLiteral("-screen"), QStringLiteral("0"),
                            QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                            QStringLiteral("tcp")},
                environment);
            QString said;
            if (!WaitFor([&] {
                    server_->process().waitForReadyRead(100);
                    said += QString::fromUtf8(server_->process().readAllStandardOutput());
                    return said.endsWith(u'\n') || !server_->Running();
                }) ||
                !said.endsWith(u'\n'))
                continue;
            name_ = u':' + said.trimmed();
            ready_ = WaitFor(
                [&] {
                    return Output(QStringLiteral("xprop"),
                                  {QStringLiteral("-display"), name_, QStringLiteral("-root"),
                                   QStringLiteral("_NET_SUPPORTING_WM_CHECK")},
                                  environment)
                        .has_value();
                },
                kAnswerMs);
            if (!ready_)
                std::cerr << "Xvfb named display " << name_.toStdString()
                          << ", which no client could open: starting another\n";
        }
    }
    bool Ready() const { return ready_; }
    // The value of DISPLAY for its clients.
    const QString& Name() const { return name_; }

private:
    static constexpr int kAttempts = 3;
    // A server that has named its display answers at once even on a loaded machine; one that
    // lost the race never does.
    static constexpr int kAnswerMs = 15000;

    std::unique_ptr<Background> server_;
    bool ready_ = false;
    QString name_;
};

// What a test of programs on a display needs: a folder of its own that is also their settings
// folder, a private runtime directory, and the environment they run in (with DISPLAY set once
// the display is there). Mixed into a test fixture.
class DisplaySession {
protected:
    // False when the folders cannot be made.
    bool PrepareSession() {
        if (!dir.isValid() || !QDir().mkpath(Path("runtime")) ||
            !QFile::setPermissions(Path("runtime"),
                                   QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return false;
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Path("runtime"));
        env.insert(QStringLiteral("PLACARDO_HOME"), dir.path());
        // The English texts the tests read, whatever the desktop running them speaks.
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        return true;
    }
    // Clients of the display, through X11.
    bool StartDisplay() {
        xvfb = std::make_unique<XvfbDisplay>(env);
        if (!xvfb->Ready()) return false;
        env.insert(QStringLiteral("DISPLAY"), xvfb->Name());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return true;
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Keys as xdotool names them, typed to whatever window has the keyboard.
    bool Keys(const QStringList& keys) const {
        return Output(QStringLiteral("xdotool"),
                      QStringList{QStringLiteral("key"), QStringLiteral("--delay"),
                                  QStringLiteral("80")} +
                          keys,
                      env)
            .has_value();
    }

    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    std::unique_ptr<XvfbDisplay> xvfb;
};

}  // namespace placardo::test
