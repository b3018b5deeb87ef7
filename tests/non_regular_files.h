#pragma once
// Things that are not regular files, made in a test's folder, for the tests of what the program
// reads: a named pipe, a socket, a loop of symbolic links, a folder, a name too long. And a
// guard that frees a reader stuck on a named pipe, so that a program that blocks fails its test
// instead of hanging it. And a child process to run something in as another user or under
// other limits.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include <grp.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

namespace galaxy::testing_files {

inline QByteArray Native(const QString& path) { return QFile::encodeName(path); }

inline bool MakePipe(const QString& path) { return ::mkfifo(Native(path).constData(), 0644) == 0; }

// A listening-free Unix socket bound at `path`; stays on disc after its descriptor is closed.
inline bool MakeSocket(const QString& path)
{
    const QByteArray name = Native(path);
    sockaddr_un address{};
    if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// A link to itself: every lookup through it fails with ELOOP.
inline bool MakeLinkLoop(const QString& path)
{
    return ::symlink(Native(path).constData(), Native(path).constData()) == 0;
}

// The file type bits of what lies at `path` itself (not following a link), 0 when nothing.
inline mode_t KindAt(const QString& path)
{
    struct stat status {};
    return ::lstat(Native(path).constData(), &status) == 0 ? (status.st_mode & S_IFMT) : 0;
}

// While alive, watches a named pipe: as soon as a reader has opened it (and so waits for a
// writer), it opens the pipe for writing and closes it again, so that the reader goes on (and
// reads an empty file) and Fired() tells the test that the pipe was opened. What is refused
// without being opened never shows a reader, however slow the machine. Anything at `path` that
// is not a named pipe is left alone.
class PipeWatch {
public:
    explicit PipeWatch(const QString& path) : path_(Native(path))
    {
        if (KindAt(path) == S_IFIFO) thread_ = std::thread([this] { Watch(); });
    }
    ~PipeWatch()
    {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable()) thread_.join();
    }
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

    bool Fired()
    {
        const std::lock_guard lock(mutex_);
        return fired_;
    }

private:
    void Watch()
    {
        using namespace std::chrono_literals;
        std::unique_lock lock(mutex_);
        while (!done_) {
            // Non-blocking: succeeds only while a reader has the pipe open.
            const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                fired_ = true;
                ::close(fd);
            }
            changed_.wait_for(lock, 1ms, [this] { return done_; });
        }
    }

    QByteArray path_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool done_ = false;
    bool fired_ = false;
    std::thread thread_;
};

// Runs `run` in a child process once `prepare` has set the child up, and returns what `run`
// returned. Nothing when `prepare` cannot (the test is then skipped). The child's limits and
// user stay its own.
inline std::optional<std::string> InChild(const std::function<bool()>& prepare,
                                   const std::function<std::string()>& run)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        ADD_FAILURE() << "no pipe";
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        if (!prepare()) {
            _exit(77);
        }
        const std::string out = run();
        for (std::size_t done = 0; done < out.size();) {
            const ssize_t n = write(pipeEnds[1], out.data() + done, out.size() - done);
            if (n <= 0) {
                _exit(1);
            }
            done += static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        out.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) {
        return std::nullopt;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    return out;
}

// Permissions do not bind root: a root test drops to the user nobody in its child. `folder`
// must be reachable for that user.
inline bool WithoutPrivileges(const QString& folder)
{
    if (geteuid() == 0) {
        constexpr uid_t kNobody = 65534;
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) {
            return false;
        }
    }
    return access(QFile::encodeName(folder).constData(), X_OK) == 0;
}

} // namespace galaxy::testing_files
