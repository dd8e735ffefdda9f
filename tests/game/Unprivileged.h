#pragma once
// A piece of a test run as an unprivileged user, so that file permissions bind: the
// tests run as root, whom they do not stop. The piece runs in a forked child that drops
// to user and group 65534 (when the test runs as root) and hands back a line of text;
// the parent asserts on that text. The child has the whole process state as it stood
// at the fork, windows and all, and ends without running any destructor, so the test
// host's folder stays for the parent.

#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>

namespace fixtures {

constexpr uid_t NobodyId = 65534;

// What `body` returns, run as user 65534 in a child process. A child that cannot drop
// its privileges, or that dies, hands back a text saying so, which no test expects.
inline std::string asNobody(const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return "(cannot make a pipe)";
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return "(cannot fork)";
    }
    if (pid == 0) {
        ::close(fds[0]);
        std::string out;
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0)) {
            out = "(cannot drop to user 65534)";
        } else {
            try {
                out = body();
            } catch (const std::exception& e) {
                out = std::string("(threw: ") + e.what() + ")";
            }
        }
        for (std::size_t at = 0; at < out.size();) {
            const ssize_t n = ::write(fds[1], out.data() + at, out.size() - at);
            if (n <= 0) break;
            at += std::size_t(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        out.append(buffer, std::size_t(n));
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "(the child died) " + out;
    return out;
}

// Opens a test host's folder to every user, so that user 65534 reaches the files in it
// and meets only the permissions a test gives them. False when a folder above it is
// closed to other users; the test is then skipped.
inline bool openToEveryone(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec, ec);
    if (ec) return false;
    for (fs::path p = fs::path(folder).parent_path(); !p.empty(); p = p.parent_path()) {
        struct stat st {};
        if (::stat(p.c_str(), &st) != 0 || (st.st_mode & S_IXOTH) == 0) return false;
        if (p == p.root_path()) break;
    }
    return true;
}

}  // namespace fixtures
