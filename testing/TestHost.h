#pragma once
// A scripted outside world for running windows headless and deterministic: a virtual
// clock, scripted random numbers and message-box answers, and a record of beeps,
// sounds, clipboard, focus, pop-up menus and the program's end. The application folder
// is a fresh temporary folder with the program's data copied in, removed afterwards.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/App.h"
#include "ui/Host.h"

namespace testhost {

class TestHost : public ui::Host {
public:
    // Copies the contents of `assetsDir` (default: the project's assets) into a new
    // temporary application folder.
    explicit TestHost(const std::string& assetsDir = defaultAssetsDir());
    ~TestHost() override;

    static std::string defaultAssetsDir();

    ui::App& app() { return *app_; }
    // The application folder as the platform reports it (no trailing separator).
    const std::string& folder() const { return folder_; }
    // A path inside the application folder.
    std::string path(const std::string& relative) const { return folder_ + "/" + relative; }

    // Lets `ms` milliseconds pass, running every timer tick due on the way in order.
    void advance(double ms);
    // Lets time pass in steps of `stepMs` until `done` holds, at most `maxSteps` steps;
    // true when done. A test asserts on the answer, so a program that never gets there
    // fails the test at once instead of holding up the run.
    bool advanceUntil(const std::function<bool()>& done, double stepMs, int maxSteps);
    // For a handler that takes `ms` of real time: the clock moves on, no tick runs.
    void spend(double ms) { clock_ += ms; }

    // ---- scripts ----
    void scriptRandom(std::initializer_list<float> numbers) { app_->random().script(numbers); }
    void scriptAnswer(int answer) { answers_.push_back(answer); }
    void setScreenTw(float w, float h) {
        screenW_ = w;
        screenH_ = h;
    }
    // Chooses the menu item (by name) that the next pop-up menu returns; none: dismissed.
    void scriptMenuChoice(const std::string& itemName) { menuChoices_.push_back(itemName); }

    // ---- records ----
    struct MessageBox {
        std::string prompt;
        int buttons;
        std::string title;
    };
    struct Popup {
        ui::Form* form;
        ui::Control* menu;
        float xTw, yTw;
    };
    std::vector<MessageBox> messageBoxes;
    int beeps = 0;
    std::vector<std::string> sounds;
    std::vector<Popup> popups;
    std::string clipboard;
    ui::Control* focused = nullptr;
    bool ended = false;
    std::vector<std::uint32_t> seedsGiven;

    // ---- ui::Host ----
    double now() override { return clock_; }
    void timersChanged(double) override {}
    float screenWidthTw() override { return screenW_; }
    float screenHeightTw() override { return screenH_; }
    int msgBox(const std::string& prompt, int buttons, const std::string& title) override;
    void beep() override { ++beeps; }
    void playSound(const std::string& path) override { sounds.push_back(path); }
    void setClipboardText(const std::string& text) override { clipboard = text; }
    std::string clipboardText() override { return clipboard; }
    void setFocus(ui::Control& control) override { focused = &control; }
    void popupMenu(ui::Form& form, ui::Control& menu, float xTw, float yTw) override;
    std::uint32_t clockSeed() override;
    void endProgram() override { ended = true; }

private:
    std::string folder_;
    double clock_ = 0;
    float screenW_ = 19200;  // a 1280 x 1024 screen
    float screenH_ = 15360;
    std::deque<int> answers_;
    std::deque<std::string> menuChoices_;
    std::unique_ptr<ui::App> app_;
};

}  // namespace testhost
