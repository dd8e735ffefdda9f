#pragma once
// The main window on the test host, started as the program starts it.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "game/Korvane.h"
#include "testing/TestHost.h"

namespace fixtures {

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
