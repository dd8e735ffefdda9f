#pragma once
// File systems a test mounts for itself: ramfs (which cannot claim disk room), a tmpfs
// with little room or few inodes. The check runs in a forked child that takes a mount
// namespace of its own before it mounts, so that the mounts vanish with the child and
// no other process ever sees them, however the test ends.

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <string>

namespace fixtures {

// Where the machine refuses what a check needs (a mount where the test is not root or a
// container has no right to mount, a file flag the file system lacks): the test is
// skipped, not failed.
struct Refused {
    std::string reason;
};

// Mounts a fresh file system of `type` over `folder`. Only inside checkInChild: the
// first mount moves the child into a mount namespace of its own.
inline void mountPrivately(const std::string& type, const std::string& folder, const std::string& options = {}) {
    static bool ownNamespace = false;
    const auto refused = [](const std::string& what) {
        throw Refused{what + ": " + std::strerror(errno)};
    };
    if (!ownNamespace) {
        if (::unshare(CLONE_NEWNS) != 0) refused("cannot take a mount namespace");
        // Shared mounts would carry the new mount back to the machine's namespace.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) refused("cannot make / private");
        ownNamespace = true;
    }
    if (::mount(type.c_str(), folder.c_str(), type.c_str(), 0, options.c_str()) != 0)
        refused("cannot mount " + type + " over " + folder);
}

// Runs `check` in a forked child; the check returns what went wrong, or nothing, and
// the child reports through its exit status. False when the check threw Refused: the
// caller then skips the test.
[[nodiscard]] inline bool checkInChild(const std::function<std::string()>& check) {
    constexpr int RefusedCode = 77;
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ADD_FAILURE() << "cannot fork: " << std::strerror(errno);
        return true;
    }
    if (pid == 0) {
        int code = 0;
        std::string fault;
        try {
            fault = check();
        } catch (const Refused& e) {
            fault = e.reason;
            code = RefusedCode;
        } catch (const std::exception& e) {
            fault = std::string("threw: ") + e.what();
        }
        if (!fault.empty()) std::fprintf(stderr, "in the child: %s\n", fault.c_str());
        std::fflush(nullptr);
        ::_exit(code != 0 ? code : fault.empty() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) {
        ADD_FAILURE() << "cannot wait for the child: " << std::strerror(errno);
        return true;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == RefusedCode) return false;
    if (!WIFEXITED(status))
        ADD_FAILURE() << "the child ended by signal " << WTERMSIG(status);
    else
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the check failed in the child (its message is above)";
    return true;
}

}  // namespace fixtures
