/*
 * Implements the test host. The constructor makes a fresh temporary application folder, copies the
 * assets into it and only then builds the App on it; the destructor drops the App before deleting
 * the folder. advance moves a virtual clock and runs the scheduler's due ticks in order. msgBox,
 * popupMenu and clockSeed record each call and answer from the scripted queues.
 */
#include "testing/TestHost.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace testhost {

#ifndef KORVANE_TESTING_ASSETS_DIR
#define KORVANE_TESTING_ASSETS_DIR ""
#endif

std::string TestHost::defaultAssetsDir() { return KORVANE_TESTING_ASSETS_DIR; }

TestHost::TestHost(const std::string& assetsDir) {
    std::string pattern = (fs::temp_directory_path() / "korvane-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so pattern becomes the path of the folder it created.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
    folder_ = pattern;
    if (!assetsDir.empty() && fs::is_directory(assetsDir))
        fs::copy(assetsDir, folder_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    app_ = std::make_unique<ui::App>(*this, folder_);
}

TestHost::~TestHost() {
    // The App goes first, so nothing of it outlives its folder; a failed removal is ignored
    // through ec.
    app_.reset();
    std::error_code ec;
    fs::remove_all(folder_, ec);
}

void TestHost::advance(double ms) {
    const double target = clock_ + ms;
    for (;;) {
        const auto due = app_->scheduler().nextDue();
        // For example, clock 100, advance(50), ticks due at 120 and 200: the clock goes to 120 and
        // that tick runs, then 200 > 150 stops the loop and the clock ends at 150.
        if (!due || *due > target) break;
        // A tick already overdue runs without moving the clock back.
        if (*due > clock_) clock_ = *due;
        app_->scheduler().runDue();
        // Every tick due by now has run and moved on; a timer still due here (a tick
        // asked for from inside a tick) would hold this loop for ever.
        const auto after = app_->scheduler().nextDue();
        if (after && *after <= clock_) throw std::logic_error("a timer tick stays due: time cannot pass inside a tick");
    }
    clock_ = target;
}

bool TestHost::advanceUntil(const std::function<bool()>& done, double stepMs, int maxSteps) {
    for (int step = 0; step < maxSteps; ++step) {
        if (done()) return true;
        advance(stepMs);
    }
    return done();
}

int TestHost::msgBox(const std::string& prompt, int buttons, const std::string& title) {
    messageBoxes.push_back({prompt, buttons, title});
    // With no scripted answer, a Yes/No box gets Yes and any other box gets OK.
    if (answers_.empty()) return (buttons & ui::mb::ButtonMask) == ui::mb::YesNo ? ui::mb::Yes : ui::mb::OK;
    const int a = answers_.front();
    answers_.pop_front();
    return a;
}

void TestHost::popupMenu(ui::Form& form, ui::Control& menu, float xTw, float yTw) {
    popups.push_back({&form, &menu, xTw, yTw});
    if (menuChoices_.empty()) return;
    const std::string choice = menuChoices_.front();
    menuChoices_.pop_front();
    for (const auto& item : menu.children())
        if (item->name() == choice) item->userClick();
}

std::uint32_t TestHost::clockSeed() {
    // Adding the number of seeds already given keeps two seeds at the same time apart: at clock
    // 1500.7 the first is 1500 and the next 1501.
    const auto seed = std::uint32_t(clock_) + std::uint32_t(seedsGiven.size());
    seedsGiven.push_back(seed);
    return seed;
}

}  // namespace testhost
