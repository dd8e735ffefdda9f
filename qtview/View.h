#pragma once
// The real windows: one top-level widget per loaded window of the model, one widget per
// windowed control, graphical controls painted by their container. sync() brings the
// widgets up to the model's state after every event; it touches only what changed
// (controls whose revision moved, windows whose structure moved) and repaints only the
// parts of containers that changed.

#include <QPointer>
#include <QRegion>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/App.h"

class QObject;
class QWidget;

namespace qtview {

class QtHost;
class Bound;
class FormWindow;

class View {
public:
    // Attaches itself to `host`, which then syncs this view after every event.
    View(ui::App& app, QtHost& host);
    ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    ui::App& app() const { return app_; }
    QtHost& host() const { return host_; }

    // Brings every window and widget up to the model's state.
    void sync();

    // The top-level window of a loaded window, and the widget of a windowed control
    // (for a form, its window); null when there is none.
    QWidget* window(const ui::Form& form) const;
    QWidget* widget(const ui::Control& control) const;

    // The end of the program: every window goes at once, no unload handler runs, and
    // nothing is shown again.
    void closeAll();
    bool closed() const { return closed_; }

    // Input from a widget: runs `action` on the widget's control as one event of the
    // program, then puts the model's state back into the widget even when the action
    // changed nothing (a refused value, a swallowed key).
    void input(QWidget* self, Bound& bound, const std::function<void(ui::Control&)>& action);
    // The title-bar close of a window: unloads it unless a handler refuses.
    void closeRequested(ui::Form& form);
    // The user moved a window: the model's Left and Top follow.
    void windowMoved(ui::Form& form);

    // Counters for measurements.
    struct Stats {
        std::uint64_t syncs = 0;          // syncs that found something to do
        std::uint64_t controlUpdates = 0; // controls whose properties were copied
        std::uint64_t fullRepaints = 0;   // containers invalidated whole
        std::uint64_t partialRepaints = 0;
        std::uint64_t widgetsCreated = 0;
        std::uint64_t widgetsDestroyed = 0;
    };
    const Stats& stats() const { return stats_; }

private:
    // What the view keeps for one control of a window.
    struct Entry {
        ui::Kind kind{};
        const ui::Control* parent = nullptr;
        std::string name;
        int index = -1;
        QPointer<QWidget> parentWidget;
        QWidget* widget = nullptr;  // windowed controls
        Bound* bound = nullptr;
        std::uint64_t revision = ~std::uint64_t(0);
        QRegion painted;            // graphical: last painted area in the container widget
        // containers: what their own surface showed when last painted
        std::uint64_t lookHash = 0;
        std::size_t points = 0;
        std::uint64_t pointsHash = 0;
    };
    struct Window {
        ui::Form* form = nullptr;
        std::uint64_t generation = 0;
        QPointer<FormWindow> widget;
        std::unordered_map<const ui::Control*, Entry> entries;
        std::uint64_t structure = ~std::uint64_t(0);
        std::uint64_t formRevision = ~std::uint64_t(0);
        Entry self;  // the form as a container
        // what was last given to the window manager
        int flags = -1;
        float leftTw = 0, topTw = 0;
        bool placed = false;
        std::string iconPath = "\x01";
    };

    Window* find(const ui::Form& form) const;
    void createWindow(ui::Form& form);
    void destroyWindow(Window& w);
    void syncWindow(Window& w);
    void reconcile(Window& w);
    void createEntry(ui::Control& c, Entry& e);
    void destroyEntry(Entry& e);
    void updateControl(ui::Control& c, Entry& e);
    void updateContainerSurface(QWidget* widget, const ui::Control& c, Entry& e);
    void applyWindow(Window& w);
    QWidget* containerWidget(Window& w, const ui::Control* container);
    template <class F>
    void walk(ui::Control& container, F&& f);

    ui::App& app_;
    QtHost& host_;
    std::vector<std::unique_ptr<Window>> windows_;
    std::uint64_t syncedRevision_ = ~std::uint64_t(0);
    std::uint64_t raisedStamp_ = 0;
    bool syncing_ = false;
    bool closed_ = false;
    Stats stats_;
    std::unique_ptr<QObject> mouseFilter_;
};

}  // namespace qtview
