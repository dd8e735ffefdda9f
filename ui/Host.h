#pragma once
// The outside world of the windows: the clock, the screen, message boxes, sounds,
// the clipboard, focus, pop-up menus and the end of the program. The Qt view provides
// the real one; the test host a scripted one.

#include <cstdint>
#include <string>

namespace ui {

class Control;
class Form;

// Message-box buttons and icons, combined by addition as the windows pass them.
namespace mb {
constexpr int OKOnly = 0;
constexpr int OKCancel = 1;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
constexpr int ButtonMask = 7;
constexpr int IconMask = 112;
// Answers.
constexpr int OK = 1;
constexpr int Cancel = 2;
constexpr int Yes = 6;
constexpr int No = 7;
}  // namespace mb

class Host {
public:
    virtual ~Host() = default;

    // Milliseconds on a monotonic clock; timers run on it.
    virtual double now() = 0;
    // The scheduler's next due time changed (or no timer runs: due < 0).
    virtual void timersChanged(double nextDue) = 0;
    virtual float screenWidthTw() = 0;
    virtual float screenHeightTw() = 0;
    // Shows a modal message box; returns the answer (mb::OK, mb::Yes, ...).
    virtual int msgBox(const std::string& prompt, int buttons, const std::string& title) = 0;
    virtual void beep() = 0;
    // Plays a WAV file without waiting; a missing file plays the default sound.
    virtual void playSound(const std::string& path) = 0;
    virtual void setClipboardText(const std::string& text) = 0;
    virtual std::string clipboardText() = 0;
    virtual void setFocus(Control& control) = 0;
    // Pops up `menu`'s items at (x, y) twips in `form`'s client area; an item chosen
    // runs its click handler (after this returns, or inside it).
    virtual void popupMenu(Form& form, Control& menu, float xTw, float yTw) = 0;
    // A seed for the random numbers, taken from the clock.
    virtual std::uint32_t clockSeed() = 0;
    // Ends the program at once: no window's unload handler runs.
    virtual void endProgram() = 0;
};

}  // namespace ui
