/*
 * Starts the batch tool as a child process with a chosen environment and descriptors, and collects
 * its output and exit status. RunCli and StartCli prepare the descriptors and hand them to Spawn,
 * which adds arguments, environment and signal state. RunCli then drains the pipes and reaps the
 * child itself, while a pid from StartCli has to go to WaitForCli. An EntryWatch must exist before
 * the events it is to report.
 */
#include "tests/cli/cli_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <chrono>

extern char** environ;

namespace placardo::test {
namespace {

// This process's environment with the changes applied in order. "LANG=C" drops an existing
// "LANG=..." and is then appended; "LANG" alone only drops it. The '=' is part of the match, so
// "LANGUAGE=..." stays.
std::vector<std::string> Environment(const std::vector<std::string>& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    for (const std::string& change : changes) {
        const std::string name = change.substr(0, change.find('='));
        std::erase_if(env, [&](const std::string& e) {
            return e.compare(0, name.size() + 1, name + "=") == 0;
        });
        if (change.find('=') != std::string::npos) env.push_back(change);
    }
    return env;
}

// The null-terminated array posix_spawn takes. Its pointers lead into the strings of words, which
// must outlive it unchanged.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> p;
    p.reserve(words.size() + 1);
    for (std::string& w : words) p.push_back(w.data());
    p.push_back(nullptr);
    return p;
}

// The tool started as a shell starts it: every signal at its default and none blocked, whatever
// this process does with them. Consumes actions; the pid, or -1.
pid_t Spawn(const std::vector<std::string>& args, const CliRun& run,
            posix_spawn_file_actions_t& actions) {
    std::vector<std::string> argv = {PLACARDO_BATCH_TOOL};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = Environment(run.env);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    // An ignored signal stays ignored across exec, so these are reset explicitly; exec itself
    // resets those that have a handler.
    for (const int signal : {SIGPIPE, SIGHUP, SIGTERM, SIGINT}) sigaddset(&defaults, signal);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, PLACARDO_BATCH_TOOL, &actions, &attributes,
                                      Pointers(argv).data(), Pointers(env).data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return spawned == 0 ? pid : -1;
}

}  // namespace

CliResult RunCli(const std::vector<std::string>& args, const CliRun& run) {
    int out[2], err[2];
    // Close-on-exec keeps these descriptors out of the tool; the copies that dup2 makes below lose
    // the flag and stay open in it.
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        return {-1, "", "pipe failed"};
    int dead[2] = {-1, -1};
    if (run.closedStdout) {
        if (::pipe2(dead, O_CLOEXEC) != 0) return {-1, "", "pipe failed"};
        ::close(dead[0]);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A closed pipe wins over stdoutPath. In both those cases nothing writes to out, so its reader
    // sees the end at once and result.out stays empty.
    if (run.closedStdout)
        posix_spawn_file_actions_adddup2(&actions, dead[1], STDOUT_FILENO);
    else if (run.stdoutPath.empty())
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(
            &actions, STDOUT_FILENO, run.stdoutPath.c_str(),
            O_WRONLY | O_CREAT | (run.appendStdout ? O_APPEND : O_TRUNC), 0644);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    const pid_t pid = Spawn(args, run, actions);
    // A read end reports its end only when no write end is left open, so this process must give up
    // its own copies before reading.
    if (dead[1] >= 0) ::close(dead[1]);
    ::close(out[1]);
    ::close(err[1]);
    CliResult result{-1, "", ""};
    if (pid < 0) {
        ::close(out[0]);
        ::close(err[0]);
        result.err = "spawn failed";
        return result;
    }

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = 2;
    // Both pipes are read in turn, since a tool blocked on one full pipe would never finish the
    // other. The one-second poll lets the deadline be checked while the tool is silent.
    while (open > 0 && std::chrono::steady_clock::now() < deadline) {
        if (::poll(fds, 2, 1000) <= 0) continue;
        for (int i = 0; i < 2; ++i) {
            // A hangup may come without POLLIN, and read then returns 0. Output still in the pipe
            // is read first, as only that 0 or an error closes it.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            char buffer[65536];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else {
                ::close(fds[i].fd);
                // poll skips a negative descriptor.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (const pollfd& f : fds)
        if (f.fd >= 0) ::close(f.fd);
    // Past the deadline the tool may still run, and waitpid would wait for it. Killed, it leaves
    // exitCode at -1, with the output read so far kept.
    if (open > 0) ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

// Of run, only env and stdoutPath count here.
pid_t StartCli(const std::vector<std::string>& args, const CliRun& run) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO,
                                     run.stdoutPath.empty() ? "/dev/null" : run.stdoutPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    return Spawn(args, run, actions);
}

// A tool that exits with 3 gives 3, one ended by SIGKILL gives -9. The wait reaps the child, so a
// pid can be waited for once.
int WaitForCli(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

EntryWatch::EntryWatch(const std::string& dir, std::uint32_t events)
    : fd_(::inotify_init1(IN_CLOEXEC)) {
    // If either step fails, fd_ is -1 and Await returns false without waiting.
    if (fd_ >= 0 && ::inotify_add_watch(fd_, dir.c_str(), events) < 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

EntryWatch::~EntryWatch() {
    if (fd_ >= 0) ::close(fd_);
}

bool EntryWatch::Await(const std::string& prefix) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    alignas(inotify_event) char events[4096];
    pollfd watch{fd_, POLLIN, 0};
    while (fd_ >= 0 && std::chrono::steady_clock::now() < deadline) {
        if (::poll(&watch, 1, 1000) <= 0) continue;
        const ssize_t n = ::read(fd_, events, sizeof events);
        if (n <= 0) return false;
        // Events vary in size: a header, then len bytes of NUL-padded name, and len is 0 for an
        // event on the directory itself. Events behind a match in the same read are dropped.
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(events + at);
            if (e->len > 0 && std::string(e->name).starts_with(prefix)) return true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        }
    }
    return false;
}

std::string WriteFile(const QTemporaryDir& dir, const std::string& name, const std::string& bytes) {
    const QString path = dir.filePath(QString::fromStdString(name));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path.toStdString();
}

// A file that cannot be opened gives the same empty string as an empty one.
std::string ReadFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

std::string RecordBytes(const Sign& sign) {
    const SignBytes b = SerializeSign(sign);
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

}  // namespace placardo::test
