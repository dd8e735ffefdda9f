/*
 * Mirrors the application's loaded forms as Qt windows and their windowed controls as child
 * widgets, and paints graphical controls into their container's surface. sync() runs only when the
 * application's revision has moved since the last sync. It drops windows whose form was unloaded
 * or reloaded and creates windows for newly loaded forms. syncWindow() then rebuilds a window's
 * entry table when the form's structure revision changed, refreshes each control whose own
 * revision changed, and reapplies the form's window properties. User input comes back through
 * input(), which runs the handler as one host event and then refreshes the widget from the model.
 */
#include "qtview/View.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QIcon>
#include <QMouseEvent>
#include <QAbstractScrollArea>
#include <algorithm>
#include <cstring>
#include <functional>
#include <unordered_set>

#include "qtview/Look.h"
#include "qtview/Painting.h"
#include "qtview/QtHost.h"
#include "qtview/Widgets.h"
#include "ui/Form.h"

namespace qtview {

namespace {

// Client area of a window relative to its outer top left, in twips: the frame's side
// border and the title bar with its border.
constexpr float ClientOffsetXTw = ui::FrameWidthTw / 2;
// The vertical offset is the frame's height allowance less the bottom border, taken to be as thick
// as one side border (half the width allowance).
constexpr float ClientOffsetYTw = ui::FrameHeightTw - ui::FrameWidthTw / 2;

// Where a window's client area goes for the outer top left the model gives. A window
// centred on a screen smaller than itself gets a negative Top; its title bar would lie
// off the screen, out of reach of the mouse, so the outer top left is kept within the
// primary screen's available area. The model keeps the place it computed.
QPoint clientOrigin(float leftTw, float topTw) {
    // Only the outer top left is clamped, and only against the left and top of the available area;
    // a window wider or taller than the screen can still run off its right or bottom edge.
    QPoint outer(pxRound(leftTw), pxRound(topTw));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        outer.setX(std::max(outer.x(), avail.left()));
        outer.setY(std::max(outer.y(), avail.top()));
    }
    // The client offset is added after clamping, so a clamped window keeps its whole title bar on
    // screen; without a primary screen no clamping happens.
    return outer + QPoint(pxRound(ClientOffsetXTw), pxRound(ClientOffsetYTw));
}

// More new points than this repaint their container whole rather than point by point.
constexpr std::size_t MaxPointUpdates = 64;

// Folds `v` into `h` so that the result depends on the order of the values mixed in; two surfaces
// compare equal when every mixed value matched in the same order.
std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}
// Mixes the float's bit pattern rather than its value, so 0.0 and -0.0 hash differently, and equal
// bit patterns always hash the same.
std::uint64_t mixFloat(std::uint64_t h, float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return mix(h, u);
}
std::uint64_t mixString(std::uint64_t h, const std::string& s) { return mix(h, std::hash<std::string>{}(s)); }

// Everything a container's own surface shows apart from its plotted points.
std::uint64_t lookHash(const ui::Control& c) {
    // Any change to one of these properties changes the hash, and updateContainerSurface() then
    // repaints the whole surface instead of only new points.
    std::uint64_t h = mix(0, std::uint64_t(c.kind()));
    h = mix(h, c.backColor());
    h = mix(h, c.foreColor());
    h = mix(h, std::uint64_t(c.borderStyle()));
    h = mixString(h, c.picture().path);
    h = mixString(h, c.caption());
    h = mixString(h, c.font().name);
    h = mixFloat(h, c.font().size);
    h = mix(h, (c.font().bold ? 1u : 0u) | (c.font().italic ? 2u : 0u) | (c.font().underline ? 4u : 0u));
    h = mixFloat(h, c.widthTw());
    h = mixFloat(h, c.heightTw());
    return h;
}

// The hash of points [from, to), continuing the hash `h` of the points before them.
std::uint64_t pointsHash(const std::vector<ui::PlottedPoint>& pts, std::size_t from, std::size_t to,
                         std::uint64_t h = 0) {
    // Stops at the vector's end even when `to` lies past it.
    for (std::size_t i = from; i < to && i < pts.size(); ++i) {
        h = mixFloat(h, pts[i].x);
        h = mixFloat(h, pts[i].y);
        h = mix(h, pts[i].colour);
        h = mixFloat(h, pts[i].width);
    }
    return h;
}

// Mouse moves over windowed controls (buttons, bars, boxes) go to their MouseMove handler.
class MouseMoveFilter : public QObject {
public:
    explicit MouseMoveFilter(View& view) : view_(view) {}
    // Always returns false, so the widget still receives the move after the handler has run.
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() != QEvent::MouseMove) return false;
        auto* w = qobject_cast<QWidget*>(obj);
        Bound* b = dynamic_cast<Bound*>(obj);
        QPointF pos = static_cast<QMouseEvent*>(ev)->position();
        // A widget that is not a Bound but whose parent is one is taken as that parent's viewport,
        // and the position is moved into the parent's coordinates.
        if (b == nullptr && w != nullptr && w->parentWidget() != nullptr) {
            // the viewport of a scrolling box
            b = dynamic_cast<Bound*>(w->parentWidget());
            pos = w->mapTo(w->parentWidget(), pos);
            w = w->parentWidget();
        }
        if (b == nullptr || w == nullptr || b->control() == nullptr || !b->control()->onMouseMove) return false;
        const auto* me = static_cast<QMouseEvent*>(ev);
        const int buttons = mouseButtons(me->buttons());
        const int shift = shiftState(me->modifiers());
        // The position is in pixels relative to the widget; it becomes twips here, and the action
        // below converts it into the units of the control's container.
        const float xTw = float(pos.x() * ui::TwipsPerPixel);
        const float yTw = float(pos.y() * ui::TwipsPerPixel);
        // Values are captured by copy, so the action does not depend on the event object once it
        // runs inside dispatch().
        view_.input(w, *b, [=](ui::Control& c) {
            const ui::Control* container = c.parent();
            const float x = container != nullptr ? float(container->fromTwX(xTw)) : xTw;
            const float y = container != nullptr ? float(container->fromTwY(yTw)) : yTw;
            c.userMouseMove(buttons, shift, x, y);
        });
        return false;
    }

private:
    View& view_;
};

}  // namespace

// Registers the application with the host and this view as the one the host syncs after each
// event.
View::View(ui::App& app, QtHost& host)
    : app_(app), host_(host), mouseFilter_(std::make_unique<MouseMoveFilter>(*this)) {
    host_.attach(app_);
    host_.setView(this);
}

// Bound widgets are detached first so that none reaches its control while being torn down; windows
// are deleted at once rather than deferred, because the event loop may not run again.
View::~View() {
    if (host_.view() == this) host_.setView(nullptr);
    for (auto& w : windows_) {
        for (auto& [c, e] : w->entries)
            if (e.bound != nullptr) e.bound->detach();
        if (w->widget) {
            w->widget->detach();
            w->widget->allowClose();
            delete w->widget.data();
        }
    }
    windows_.clear();
}

View::Window* View::find(const ui::Form& form) const {
    for (const auto& w : windows_)
        if (w->form == &form) return w.get();
    return nullptr;
}

QWidget* View::window(const ui::Form& form) const {
    const Window* w = find(form);
    return w != nullptr ? w->widget.data() : nullptr;
}

QWidget* View::widget(const ui::Control& control) const {
    const Window* w = find(control.form());
    if (w == nullptr) return nullptr;
    // The form itself maps to its top-level window; any other control maps to its entry's widget,
    // which is null for graphical controls.
    if (&control == w->form) return w->widget.data();
    auto it = w->entries.find(&control);
    return it != w->entries.end() ? it->second.widget : nullptr;
}

template <class F>
void View::walk(ui::Control& container, F&& f) {
    for (const auto& child : container.children()) {
        ui::Control& c = *child;
        if (c.kind() == ui::Kind::Timer || c.kind() == ui::Kind::Menu) continue;
        f(c);
        if (c.isContainer()) walk(c, f);
    }
}

void View::sync() {
    // Re-entry during a sync and any sync after closeAll() are ignored.
    if (syncing_ || closed_) return;
    const std::uint64_t revision = app_.revision();
    if (revision == syncedRevision_) return;
    syncing_ = true;
    ++stats_.syncs;

    // Windows of forms that were unloaded (or unloaded and loaded again) go.
    for (auto it = windows_.begin(); it != windows_.end();) {
        Window& w = **it;
        // A form that was unloaded and loaded again has a new load generation, so its old window
        // and all its widgets are rebuilt rather than reused.
        if (!w.form->isLoaded() || w.generation != w.form->loadGeneration()) {
            destroyWindow(w);
            it = windows_.erase(it);
        } else {
            ++it;
        }
    }
    for (ui::Form* f : app_.loadedForms()) {
        // Creation comes first so that find() below never returns null.
        if (find(*f) == nullptr) createWindow(*f);
        syncWindow(*find(*f));
    }
    // Windows brought to the front since the last sync, the latest on top.
    std::vector<Window*> raised;
    for (auto& w : windows_)
        if (w->form->frontStamp() > raisedStamp_ && w->widget && w->widget->isVisible()) raised.push_back(w.get());
    std::sort(raised.begin(), raised.end(), [](Window* a, Window* b) { return a->form->frontStamp() < b->form->frontStamp(); });
    for (Window* w : raised) {
        w->widget->raise();
        if (w == raised.back()) w->widget->activateWindow();
    }
    // The stamp advances over every window, hidden ones included, so a hidden window brought
    // forward earlier is not raised later when it becomes visible.
    for (auto& w : windows_) raisedStamp_ = std::max(raisedStamp_, w->form->frontStamp());

    syncedRevision_ = revision;
    syncing_ = false;
}

void View::createWindow(ui::Form& form) {
    auto w = std::make_unique<Window>();
    w->form = &form;
    w->generation = form.loadGeneration();
    w->widget = new FormWindow(*this, form);
    ++stats_.widgetsCreated;
    windows_.push_back(std::move(w));
}

void View::destroyWindow(Window& w) {
    for (auto& [c, e] : w.entries)
        if (e.bound != nullptr) e.bound->detach();
    w.entries.clear();
    if (w.widget) {
        w.widget->detach();
        w.widget->allowClose();
        w.widget->hide();
        // Deletion is deferred to the event loop, so a widget whose own event led here is not
        // deleted while still on the stack; hiding makes it disappear at once.
        w.widget->deleteLater();
        ++stats_.widgetsDestroyed;
    }
}

void View::closeAll() {
    // Setting closed_ first makes every later sync() return without recreating windows.
    closed_ = true;
    for (auto& w : windows_) destroyWindow(*w);
    windows_.clear();
}

QWidget* View::containerWidget(Window& w, const ui::Control* container) {
    if (container == nullptr || container == w.form) return w.widget.data();
    auto it = w.entries.find(container);
    return it != w.entries.end() ? it->second.widget : nullptr;
}

// Entries are keyed by control address; an entry is kept only while its kind, parent, name, index
// and parent widget all still match. The walk visits a container before its children, so the
// container's widget already exists when a child looks it up.
void View::reconcile(Window& w) {
    std::unordered_set<const ui::Control*> live;
    walk(*w.form, [&](ui::Control& c) {
        live.insert(&c);
        QWidget* parentWidget = containerWidget(w, c.parent());
        auto it = w.entries.find(&c);
        if (it != w.entries.end()) {
            Entry& e = it->second;
            if (e.kind == c.kind() && e.parent == c.parent() && e.name == c.name() && e.index == c.index() &&
                e.parentWidget == parentWidget)
                return;
            destroyEntry(e);
            w.entries.erase(it);
        }
        // operator[] makes a fresh default entry, which createEntry() then fills for windowed
        // kinds.
        Entry& e = w.entries[&c];
        e.kind = c.kind();
        e.parent = c.parent();
        e.name = c.name();
        e.index = c.index();
        e.parentWidget = parentWidget;
        createEntry(c, e);
    });
    // Entries for controls the walk did not reach, whether removed or now under a timer or menu,
    // are destroyed.
    for (auto it = w.entries.begin(); it != w.entries.end();) {
        if (live.count(it->first) == 0) {
            destroyEntry(it->second);
            it = w.entries.erase(it);
        } else {
            ++it;
        }
    }
}

void View::createEntry(ui::Control& c, Entry& e) {
    // Graphical controls, and controls whose parent has no widget, keep a widget-less entry and
    // are painted by their container.
    if (!isWindowedKind(c.kind()) || e.parentWidget.isNull()) return;
    QWidget* parent = e.parentWidget.data();
    QWidget* widget = nullptr;
    Bound* bound = nullptr;
    auto make = [&](auto* made) {
        widget = made;
        bound = made;
    };
    switch (c.kind()) {
    case ui::Kind::PictureBox:
    case ui::Kind::Panel3D: make(new ContainerWidget(*this, c, parent)); break;
    case ui::Kind::CommandButton:
    case ui::Kind::Button3D: make(new ButtonWidget(*this, c, parent)); break;
    case ui::Kind::HScrollBar:
    case ui::Kind::VScrollBar: make(new BarWidget(*this, c, parent)); break;
    case ui::Kind::Slider: make(new SliderWidget(*this, c, parent)); break;
    case ui::Kind::TextBox: make(new LineEditWidget(*this, c, parent)); break;
    case ui::Kind::ListBox: make(new ListWidget(*this, c, parent)); break;
    case ui::Kind::RichTextBox: make(new RichTextWidget(*this, c, parent)); break;
    default: return;
    }
    // Only non-container widgets get the mouse-move filter and tracking.
    if (!c.isContainer()) {
        widget->setMouseTracking(true);
        widget->installEventFilter(mouseFilter_.get());
        // A scroll area receives mouse events on its viewport, so the viewport needs tracking and
        // the filter too.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
            area->viewport()->setMouseTracking(true);
            area->viewport()->installEventFilter(mouseFilter_.get());
        }
    }
    e.widget = widget;
    e.bound = bound;
    ++stats_.widgetsCreated;
}

void View::destroyEntry(Entry& e) {
    if (e.widget != nullptr) {
        e.bound->detach();
        e.widget->hide();
        e.widget->deleteLater();
        e.widget = nullptr;
        e.bound = nullptr;
        ++stats_.widgetsDestroyed;
    } else if (!e.painted.isEmpty() && e.parentWidget) {
        // A graphical control that went: its area is repainted without it.
        e.parentWidget->update(e.painted);
    }
}

void View::syncWindow(Window& w) {
    ui::Form& f = *w.form;
    const bool structural = f.structureRevision() != w.structure;
    if (structural) {
        reconcile(w);
        w.structure = f.structureRevision();
    }
    walk(f, [&](ui::Control& c) {
        auto it = w.entries.find(&c);
        // Only entries whose recorded revision differs from the control's are updated, which keeps
        // a sync proportional to what changed.
        if (it != w.entries.end() && it->second.revision != c.revision()) updateControl(c, it->second);
    });
    if (w.formRevision != f.revision()) {
        applyWindow(w);
        // The form's own surface is tracked in the window's self entry, just as a container's
        // surface is tracked in its entry.
        updateContainerSurface(w.widget.data(), f, w.self);
        w.formRevision = f.revision();
    }
}

void View::updateControl(ui::Control& c, Entry& e) {
    ++stats_.controlUpdates;
    e.revision = c.revision();
    if (isGraphical(c.kind())) {
        QWidget* parent = e.parentWidget.data();
        if (parent == nullptr) return;
        // Both the old and the new area are invalidated, so a moved or resized graphical control
        // leaves nothing behind; an unchanged area is invalidated only once.
        QRegion now = graphicalArea(c, clientOrigin(*c.parent()));
        if (!e.painted.isEmpty()) parent->update(e.painted);
        if (!now.isEmpty() && now != e.painted) parent->update(now);
        e.painted = std::move(now);
        ++stats_.partialRepaints;
        return;
    }
    if (e.bound != nullptr) e.bound->refresh();
    if (c.isContainer() && e.widget != nullptr) updateContainerSurface(e.widget, c, e);
}

void View::updateContainerSurface(QWidget* widget, const ui::Control& c, Entry& e) {
    if (widget == nullptr) return;
    const std::uint64_t look = lookHash(c);
    const auto& pts = c.points();
    const std::size_t n = pts.size();
    // The surface counts as unchanged when the look hash matches and the first e.points points
    // still hash as before, which also means no points were removed.
    const bool sameSurface = look == e.lookHash && n >= e.points && pointsHash(pts, 0, e.points) == e.pointsHash;
    // The subtraction is reached only when sameSurface holds, which implies n >= e.points.
    // Example: with 10 points shown and 15 now, 5 small rects are repainted; with 100 now, 90
    // exceeds 64 and the whole widget is repainted.
    if (!sameSurface || n - e.points > MaxPointUpdates) {
        widget->update();
        ++stats_.fullRepaints;
    } else if (n > e.points) {
        // Only new points were plotted: repaint just where they land.
        const QPointF origin = clientOrigin(c);
        for (std::size_t i = e.points; i < n; ++i)
            widget->update(pointRect(pts[i]).translated(origin).toAlignedRect().adjusted(-1, -1, 1, 1));
        ++stats_.partialRepaints;
    }
    // Past the points already hashed, when they are still the ones shown.
    e.pointsHash = sameSurface ? pointsHash(pts, e.points, n, e.pointsHash) : pointsHash(pts, 0, n);
    e.lookHash = look;
    e.points = n;
}

void View::applyWindow(Window& w) {
    FormWindow* win = w.widget.data();
    if (win == nullptr) return;
    ui::Form& f = *w.form;

    const QString title = plainTitle(f.caption());
    if (win->windowTitle() != title) win->setWindowTitle(title);

    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (f.minButton()) flags |= Qt::WindowMinimizeButtonHint;
    if (f.maxButton()) flags |= Qt::WindowMaximizeButtonHint;
    // A borderless form discards every other hint.
    if (f.border() == ui::FormBorder::None) flags = Qt::Window | Qt::FramelessWindowHint;
    if (w.flags != int(flags)) {
        const bool wasVisible = win->isVisible();
        // Changing window flags hides a visible top-level widget in Qt, so it is shown again.
        win->setWindowFlags(flags);
        w.flags = int(flags);
        if (wasVisible) win->show();
    }

    // The window's outer size less the frame is the client area; its outer top left is
    // placed so that the client area lands where the frame allowance puts it.
    const int cw = std::max(1, pxRound(f.widthTw() - ui::FrameWidthTw));
    const int ch = std::max(1, pxRound(f.heightTw() - ui::FrameHeightTw));
    if (win->size() != QSize(cw, ch) || win->minimumSize() != QSize(cw, ch)) win->setFixedSize(cw, ch);
    // The window is placed only on the first apply or when the model's position changed, so a
    // position the user dragged to is not overwritten on every sync.
    if (!w.placed || w.leftTw != f.leftTw() || w.topTw != f.topTw()) {
        win->setGeometry(QRect(clientOrigin(f.leftTw(), f.topTw()), QSize(cw, ch)));
        w.leftTw = f.leftTw();
        w.topTw = f.topTw();
        w.placed = true;
    }

    if (w.iconPath != f.icon().path) {
        const QPixmap pm = pixmapOf(f.icon());
        win->setWindowIcon(pm.isNull() ? QIcon() : QIcon(pm));
        w.iconPath = f.icon().path;
    }

    // Visibility follows the model only when it differs, which avoids needless show and hide
    // calls.
    if (f.visible() && !win->isVisible())
        win->show();
    else if (!f.visible() && win->isVisible())
        win->hide();
}

void View::input(QWidget* self, Bound& bound, const std::function<void(ui::Control&)>& action) {
    // The handler may unload the form, which detaches the bound and schedules the widget for
    // deletion, so both are checked again after it returns before the action or refresh touches
    // them.
    QPointer<QWidget> guard(self);
    if (bound.control() == nullptr) return;
    host_.dispatch([&] {
        if (guard && bound.control() != nullptr) action(*bound.control());
    });
    if (guard && bound.control() != nullptr) bound.refresh();
}

void View::closeRequested(ui::Form& form) {
    // A window asked to close while a handler waits (a message box is up) stays open.
    if (host_.inEvent()) return;
    host_.dispatch([&form] { form.unload(ui::UnloadMode::FormControlMenu); });
}

void View::windowMoved(ui::Form& form) {
    Window* w = find(form);
    // Moves made while a handler runs, and moves of windows without a loaded form, are ignored.
    if (w == nullptr || !w->widget || !form.isLoaded() || host_.inEvent()) return;
    const QPoint at = w->widget->geometry().topLeft();
    // When the pixel position already matches what the model's position rounds to, the model is
    // left alone, so rounding between twips and pixels does not creep into Left and Top.
    if (at.x() == pxRound(form.leftTw() + ClientOffsetXTw) && at.y() == pxRound(form.topTw() + ClientOffsetYTw)) return;
    form.setLeft(float(at.x() * ui::TwipsPerPixel) - ClientOffsetXTw);
    form.setTop(float(at.y() * ui::TwipsPerPixel) - ClientOffsetYTw);
    w->leftTw = form.leftTw();
    w->topTw = form.topTw();
}

}  // namespace qtview
