#include "common/FileDescriptor.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

#include "tests/common/FileFixture.h"

namespace {

std::atomic<int> signalsSeen{0};
void countSignal(int) { ++signalsSeen; }

using FileDescriptorTest = fixtures::FileTest;

// Signals that arrive while the open and the reads wait interrupt them; the wrapper
// carries on and gets every byte. A child keeps signalling for 50 ms before it writes.
TEST_F(FileDescriptorTest, SignalsDoNotInterruptOpeningOrReading) {
    const std::string fifo = path("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct sigaction handler {}, before {};
    handler.sa_handler = countSignal;  // no SA_RESTART: a waiting call fails with EINTR
    ASSERT_EQ(::sigaction(SIGUSR1, &handler, &before), 0);
    signalsSeen = 0;
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (int i = 0; i < 25; ++i) {
            ::kill(parent, SIGUSR1);
            ::usleep(1000);
        }
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        for (int i = 0; i < 25; ++i) {
            ::kill(parent, SIGUSR1);
            ::usleep(1000);
        }
        const bool wrote = fd >= 0 && ::write(fd, "names\r\n", 7) == 7;
        ::_exit(wrote ? 0 : 1);
    }
    std::string bytes, fault;
    try {
        common::FileDescriptor f = common::FileDescriptor::open(fifo, O_RDONLY);
        if (!f.isOpen()) f.fail("cannot open", f.error());
        bytes = f.readToEnd(1024);
    } catch (const common::FileError& e) {
        fault = e.what();
    }
    // Should the read have failed, this reader lets the child's open and write finish.
    const int release = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    int status = 0;
    pid_t waited;
    do waited = ::waitpid(child, &status, 0);
    while (waited < 0 && errno == EINTR);
    if (release >= 0) ::close(release);
    ::sigaction(SIGUSR1, &before, nullptr);
    ASSERT_EQ(waited, child);
    EXPECT_EQ(fault, "");
    EXPECT_EQ(bytes, "names\r\n");
    EXPECT_EQ(status, 0);
    EXPECT_GT(signalsSeen, 0);
}

}  // namespace
