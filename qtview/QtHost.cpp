#include "qtview/QtHost.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <climits>
#include <cmath>
#include <map>

#include "qtview/Look.h"
#include "qtview/SoundModule.h"
#include "qtview/View.h"
#include "ui/App.h"

namespace qtview {

namespace {

struct BoxButton {
    QMessageBox::StandardButton button;
    int answer;
};

// The buttons of each message-box kind, in order, with the answer each gives.
std::vector<BoxButton> boxButtons(int kind) {
    using B = QMessageBox;
    switch (kind) {
    case ui::mb::OKCancel: return {{B::Ok, ui::mb::OK}, {B::Cancel, ui::mb::Cancel}};
    case 2: return {{B::Abort, 3}, {B::Retry, 4}, {B::Ignore, 5}};
    case ui::mb::YesNoCancel: return {{B::Yes, ui::mb::Yes}, {B::No, ui::mb::No}, {B::Cancel, ui::mb::Cancel}};
    case ui::mb::YesNo: return {{B::Yes, ui::mb::Yes}, {B::No, ui::mb::No}};
    case 5: return {{B::Retry, 4}, {B::Cancel, ui::mb::Cancel}};
    default: return {{B::Ok, ui::mb::OK}};
    }
}

QMessageBox::Icon boxIcon(int flags) {
    switch (flags & ui::mb::IconMask) {
    case ui::mb::Critical: return QMessageBox::Critical;
    case ui::mb::Question: return QMessageBox::Question;
    case ui::mb::Exclamation: return QMessageBox::Warning;
    case ui::mb::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

void addMenuItems(QMenu& qm, ui::Control& menu, std::map<QAction*, ui::Control*>& items) {
    for (const auto& child : menu.children()) {
        ui::Control& item = *child;
        if (item.kind() != ui::Kind::Menu || !item.visible()) continue;
        if (item.caption() == "-") {
            qm.addSeparator();
            continue;
        }
        const QString text = QString::fromStdString(item.caption());
        if (!item.children().empty()) {
            QMenu* sub = qm.addMenu(text);
            sub->setEnabled(item.enabled());
            addMenuItems(*sub, item, items);
            continue;
        }
        QAction* a = qm.addAction(text);
        a->setEnabled(item.enabled());
        items.emplace(a, &item);
    }
}

}  // namespace

QtHost::QtHost() {
    clock_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { fired(); });
}

QtHost::~QtHost() = default;

void QtHost::attach(ui::App& app) { app_ = &app; }

// ---- events ----

void QtHost::dispatch(const std::function<void()>& event) {
    if (ended_) return;
    ++depth_;
    try {
        event();
    } catch (const std::exception& e) {
        if (!ended_) {
            if (reportError_) {
                reportError_(e.what());
            } else {
                QMessageBox::critical(QApplication::activeWindow(), QCoreApplication::applicationName(),
                                      QString::fromStdString(e.what()));
                endProgram();
            }
        }
    }
    --depth_;
    if (depth_ == 0) finishEvent();
}

void QtHost::finishEvent() {
    if (ended_) return;
    if (view_ != nullptr) view_->sync();
    if (running_ && app_ != nullptr && (app_->ended() || app_->loadedForms().empty())) {
        endProgram();
        return;
    }
    rearm();
}

int QtHost::exec() {
    if (app_ == nullptr || ended_) return 0;
    if (view_ != nullptr) view_->sync();
    if (app_->ended() || app_->loadedForms().empty()) return 0;
    QApplication::setQuitOnLastWindowClosed(false);
    running_ = true;
    rearm();
    const int rc = QApplication::exec();
    running_ = false;
    return rc;
}

// ---- clock and timer ----

double QtHost::now() { return double(clock_.nsecsElapsed()) / 1e6; }

void QtHost::timersChanged(double nextDue) { arm(nextDue); }

void QtHost::arm(double due) {
    if (ended_ || due < 0) {
        timer_.stop();
        armedDue_ = -1;
        return;
    }
    if (timer_.isActive() && due == armedDue_) return;
    const double wait = std::ceil(due - now());
    timer_.start(int(std::clamp(wait, 0.0, double(INT_MAX))));
    armedDue_ = due;
    ++timerStarts_;
}

void QtHost::rearm() {
    if (app_ == nullptr) return;
    const auto due = app_->scheduler().nextDue();
    arm(due ? *due : -1.0);
}

void QtHost::fired() {
    ++timerFirings_;
    armedDue_ = -1;
    if (ended_ || app_ == nullptr) return;
    // A tick never interrupts a running event; finishing that event re-arms the timer.
    if (depth_ > 0) return;
    dispatch([this] { app_->scheduler().runDue(); });
}

// ---- screen ----

float QtHost::screenWidthTw() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s != nullptr ? float(s->availableGeometry().width() * ui::TwipsPerPixel) : 0.0f;
}

float QtHost::screenHeightTw() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s != nullptr ? float(s->availableGeometry().height() * ui::TwipsPerPixel) : 0.0f;
}

// ---- message box ----

int QtHost::msgBox(const std::string& prompt, int buttons, const std::string& title) {
    // The windows show what the running handler has done so far.
    if (view_ != nullptr) view_->sync();
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(plainTitle(title.empty() ? QCoreApplication::applicationName().toStdString() : title));
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(prompt));
    box.setIcon(boxIcon(buttons));
    const auto kinds = boxButtons(buttons & ui::mb::ButtonMask);
    std::vector<QPushButton*> made;
    for (const BoxButton& b : kinds) made.push_back(box.addButton(b.button));
    const std::size_t def = std::size_t((buttons >> 8) & 3);
    box.setDefaultButton(made[def < made.size() ? def : 0]);
    box.exec();
    const auto* clicked = box.clickedButton();
    for (std::size_t i = 0; i < made.size(); ++i)
        if (made[i] == clicked) return kinds[i].answer;
    // Closed without a button: the answer of Cancel where there is one, else the first.
    for (const BoxButton& b : kinds)
        if (b.answer == ui::mb::Cancel) return b.answer;
    return kinds.front().answer;
}

// ---- sound ----

void QtHost::beep() {
    ++beeps_;
    QApplication::beep();
}

void QtHost::playSound(const std::string& path) {
    const QFileInfo file(QString::fromStdString(path));
    if (!file.isFile()) {
        beep();  // the default sound
        return;
    }
    if (SoundPlayer* player = soundPlayer()) player->play(file.absoluteFilePath().toUtf8().constData());
}

SoundPlayer* QtHost::soundPlayer() {
    if (soundState_ != SoundModule::NotLoaded) return sound_.get();
    // One attempt: a module that cannot be loaded means silence from then on.
    soundState_ = SoundModule::Unavailable;
    const QString path = soundModulePath_.empty()
                             ? QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(SoundModuleFile))
                             : QString::fromStdString(soundModulePath_);
    // Only a file is worth handing to the loader (a folder of that name is not a module).
    if (!QFileInfo(path).isFile()) return nullptr;
    // The library stays loaded for the rest of the program: the player's code lives there.
    QLibrary module(path);
    const auto create = reinterpret_cast<SoundModuleCreate>(module.resolve(SoundModuleEntry));
    if (create == nullptr) return nullptr;
    sound_.reset(create([](void* host) { static_cast<QtHost*>(host)->beep(); }, this));
    if (sound_) soundState_ = SoundModule::Loaded;
    return sound_.get();
}

// ---- clipboard, focus, menu ----

// The windows' text ends its lines in CR LF, as their text boxes report it; on this
// platform's clipboard lines end in LF.
void QtHost::setClipboardText(const std::string& text) {
    QString t = QString::fromStdString(text);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QGuiApplication::clipboard()->setText(t);
}

std::string QtHost::clipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

void QtHost::setFocus(ui::Control& control) {
    if (view_ == nullptr) return;
    view_->sync();  // the control may have been shown by this very handler
    if (QWidget* w = view_->widget(control)) w->setFocus(Qt::OtherFocusReason);
}

void QtHost::popupMenu(ui::Form& form, ui::Control& menu, float xTw, float yTw) {
    if (view_ == nullptr) return;
    view_->sync();
    QWidget* win = view_->window(form);
    if (win == nullptr) return;
    QMenu qm(win);
    std::map<QAction*, ui::Control*> items;
    addMenuItems(qm, menu, items);
    if (qm.isEmpty()) return;
    const QPoint at = win->mapToGlobal(QPoint(pxRound(xTw), pxRound(yTw)));
    QAction* chosen = qm.exec(at);
    auto it = items.find(chosen);
    if (it == items.end()) return;
    ui::Control* item = it->second;
    dispatch([item] { item->userClick(); });
}

std::uint32_t QtHost::clockSeed() {
    // The time of day, as a clock-seeded generator would take it, mixed with the
    // monotonic clock so that two seeds in one millisecond still differ.
    const auto ms = std::uint32_t(QTime::currentTime().msecsSinceStartOfDay());
    return ms ^ std::uint32_t(clock_.nsecsElapsed() >> 10);
}

void QtHost::endProgram() {
    if (ended_) return;
    ended_ = true;
    timer_.stop();
    armedDue_ = -1;
    if (view_ != nullptr) view_->closeAll();
    // Outside the event loop (before exec, or in tests) there is no loop to leave.
    if (running_) QCoreApplication::exit(0);
}

}  // namespace qtview
