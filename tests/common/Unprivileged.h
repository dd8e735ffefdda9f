#pragma once
// Runs a check as an ordinary user, whom file permissions stop: the tests run as root,
// so the check runs in a forked child that becomes uid and gid 65534 (a run that is not
// root already is an ordinary user). The check returns what went wrong, or nothing; the
// child reports through its exit status.

#include <gtest/gtest.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <functional>
#include <string>

namespace fixtures {

constexpr uid_t Nobody = 65534;

// Makes this (forked) process uid and gid 65534, for good; false where it cannot.
inline bool becomeOrdinaryUser() {
    return ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0);
}

inline void expectAsOrdinaryUser(const std::function<std::string()>& check) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const bool dropped = becomeOrdinaryUser();
        std::string fault = dropped ? std::string() : "cannot become uid 65534";
        if (dropped) {
            try {
                fault = check();
            } catch (const std::exception& e) {
                fault = std::string("threw: ") + e.what();
            }
        }
        if (!fault.empty()) std::fprintf(stderr, "as an ordinary user: %s\n", fault.c_str());
        std::fflush(nullptr);
        ::_exit(fault.empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the check failed as an ordinary user (its message is above)";
}

}  // namespace fixtures
