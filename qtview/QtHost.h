#pragma once
// The real outside world of the windows: the monotonic clock and one timer for the
// scheduler, the screen, message boxes, sounds, the clipboard, focus, pop-up menus and
// the end of the program. Every event of the program (a user action or a timer tick)
// runs through dispatch(), which keeps events from nesting into each other and brings
// the view up to date afterwards.

#include <QElapsedTimer>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/Host.h"


namespace ui {
class App;
}

namespace qtview {

class View;
class SoundPlayer;

class QtHost : public ui::Host {
public:
    QtHost();
    ~QtHost() override;
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    // The application whose timers this host runs; and the view it syncs after every
    // event (the View sets itself).
    void attach(ui::App& app);
    void setView(View* view) { view_ = view; }
    ui::App* app() const { return app_; }
    View* view() const { return view_; }

    // Runs one event of the program, then syncs the view. A handler's error is reported
    // (by default in a message box, then the program ends). Ticks that fall due while an
    // event runs (a message box is up) wait until it has finished.
    void dispatch(const std::function<void()>& event);
    bool inEvent() const { return depth_ > 0; }

    // Shows the windows and runs the event loop until the program ends: end() was
    // called or no window is loaded any more. Returns the exit code.
    int exec();
    bool ended() const { return ended_; }

    // How errors escaping a handler are reported; the default shows a message box
    // naming the fault and ends the program.
    void setErrorReporter(std::function<void(const std::string&)> report) { reportError_ = std::move(report); }

    // The scheduler's timer, for measurements: whether one is armed, and how often it
    // was started and fired.
    bool timerArmed() const { return timer_.isActive(); }
    std::uint64_t timerStarts() const { return timerStarts_; }
    std::uint64_t timerFirings() const { return timerFirings_; }

    // The sound module, loaded on the first sound that has a file to play: by default
    // the one in the program's folder. Without it sounds are silent.
    enum class SoundModule { NotLoaded, Loaded, Unavailable };
    void setSoundModule(std::string path) { soundModulePath_ = std::move(path); }
    SoundModule soundModule() const { return soundState_; }
    // How often the default sound (the beep) was given.
    std::uint64_t beeps() const { return beeps_; }

    // ---- ui::Host ----
    double now() override;
    void timersChanged(double nextDue) override;
    float screenWidthTw() override;
    float screenHeightTw() override;
    int msgBox(const std::string& prompt, int buttons, const std::string& title) override;
    void beep() override;
    void playSound(const std::string& path) override;
    void setClipboardText(const std::string& text) override;
    std::string clipboardText() override;
    void setFocus(ui::Control& control) override;
    void popupMenu(ui::Form& form, ui::Control& menu, float xTw, float yTw) override;
    std::uint32_t clockSeed() override;
    void endProgram() override;

private:
    void arm(double due);
    void rearm();
    void fired();
    void finishEvent();
    SoundPlayer* soundPlayer();

    ui::App* app_ = nullptr;
    View* view_ = nullptr;
    QElapsedTimer clock_;
    QTimer timer_;
    double armedDue_ = -1;
    std::uint64_t timerStarts_ = 0;
    std::uint64_t timerFirings_ = 0;
    int depth_ = 0;
    bool running_ = false;
    bool ended_ = false;
    std::string soundModulePath_;
    SoundModule soundState_ = SoundModule::NotLoaded;
    std::unique_ptr<SoundPlayer> sound_;
    std::uint64_t beeps_ = 0;
    std::function<void(const std::string&)> reportError_;
};

}  // namespace qtview
