#pragma once
// The main window on the test host, started as the program starts it.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>

#include "game/Korvane.h"
#include "testing/TestHost.h"

namespace fixtures {

// A named pipe in a file's place. Opening one blocks until a peer opens the other end:
// should the code under test ever do that, the guard opens it after a minute, so the
// test fails instead of hanging. The minute is for a loaded machine under the
// sanitizers, where the test's own work between making the pipe and removing it takes
// seconds.
class FifoInPlace {
public:
    explicit FifoInPlace(std::string path) : path_(std::move(path)) {
        ::unlink(path_.c_str());
        if (::mkfifo(path_.c_str(), 0666) != 0) ADD_FAILURE() << "cannot make a pipe at " << path_;
        guard_ = std::thread([this] {
            std::unique_lock lock(m_);
            if (cv_.wait_for(lock, std::chrono::seconds(60), [this] { return done_; })) return;
            hung_ = true;
            const int fd = ::open(path_.c_str(), O_RDWR | O_NONBLOCK);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (fd >= 0) ::close(fd);
        });
    }
    ~FifoInPlace() {
        {
            std::lock_guard lock(m_);
            done_ = true;
        }
        cv_.notify_all();
        guard_.join();
        EXPECT_FALSE(hung_) << "opening " << path_ << " waited on the pipe";
    }

private:
    std::string path_;
    std::mutex m_;
    std::condition_variable cv_;
    bool done_ = false;
    std::atomic<bool> hung_ = false;
    std::thread guard_;
};

class GameTest : public ::testing::Test {
protected:
    testhost::TestHost host;
    game::Korvane& k = host.app().form<game::Korvane>();
    game::Module1& g = host.app().global<game::Module1>();
    common::SharedState& shared = host.app().global<common::SharedState>();

    void start() { k.show(); }

    std::string settingsPath() const { return host.path("extra.txt"); }
    std::string readFile(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void writeFile(const std::string& path, const std::string& bytes) const {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    // Record 5 of the settings file, as a Reset would leave it.
    void storeRecord(const std::string& text) {
        std::string bytes(50, ' ');
        bytes.replace(40, std::min<std::size_t>(text.size(), 10), text.substr(0, 10));
        writeFile(settingsPath(), bytes);
    }
};

}  // namespace fixtures
