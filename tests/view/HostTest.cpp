// The real host: timers on the event loop, idling without a timer, message boxes, the
// pop-up menu and the end of the program.

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <ctime>

#include "qtview/Runtime.h"
#include "tests/view/ViewFixture.h"

namespace viewtest {
namespace {

using HostTest = ViewFixture;

// The interval and the enabled flag are set inside host.dispatch, as the model's own code would
// set them; timerArmed then reports whether the host has a timer running for them.
TEST_F(HostTest, TimerTicksInTheRealEventLoop) {
    TestWindow& w = shown();
    QElapsedTimer clock;
    clock.start();
    host.dispatch([&] {
        ctl("tmrTick").setInterval(10);
        ctl("tmrTick").setEnabled(true);
    });
    EXPECT_TRUE(host.timerArmed());
    // runUntil pumps the real event loop until the condition holds or it gives up, so the ticks
    // arrive only through Qt's timer events.
    ASSERT_TRUE(runUntil([&] { return w.ticks >= 3; })) << "ticks: " << w.ticks;
    EXPECT_GE(clock.elapsed(), 29);  // three ticks of 10 ms cannot come sooner

    host.dispatch([&] { ctl("tmrTick").setEnabled(false); });
    // Disabling through the model must disarm the host's timer at once, not at its next tick.
    EXPECT_FALSE(host.timerArmed());
    const int ticks = w.ticks;
    // A condition that never holds makes runUntil pump the loop for the full 60 ms, six intervals
    // of 10 ms, so any tick still delivered after the disable would raise the count.
    runUntil([] { return false; }, 60);
    EXPECT_EQ(w.ticks, ticks);
}

TEST_F(HostTest, NoTimerRunningArmsNothingAndIdles) {
    shown();
    // The counters are read after the window is shown, so only starts and firings during the idle
    // wait below are compared.
    const auto starts = host.timerStarts();
    const auto firings = host.timerFirings();
    EXPECT_FALSE(host.timerArmed());
    // Showing the window is work: its first paint comes before the processor time is measured.
    ASSERT_TRUE(runUntil([&] { return window()->windowHandle() != nullptr && window()->windowHandle()->isExposed(); }));
    const std::clock_t cpu0 = std::clock();
    QElapsedTimer wall;
    wall.start();
    runUntil([] { return false; }, 300);
    // clock ticks converted to milliseconds; over the 300 ms wait the check below allows at most
    // about 90 ms on the processor.
    const double cpuMs = double(std::clock() - cpu0) * 1000.0 / CLOCKS_PER_SEC;
    EXPECT_EQ(host.timerStarts(), starts);
    EXPECT_EQ(host.timerFirings(), firings);
    EXPECT_FALSE(host.timerArmed());
    // Waiting, not spinning: a small part of the wall time on the processor.
    EXPECT_LT(cpuMs, 0.3 * double(wall.elapsed())) << cpuMs << " ms of CPU in " << wall.elapsed() << " ms";
}

// The 5 ms tick falls due while the handler's nested loop runs for 60 ms, and it must not be
// delivered inside the handler.
TEST_F(HostTest, TickDueDuringAnEventWaitsUntilItFinishes) {
    TestWindow& w = shown();
    host.dispatch([&] {
        ctl("tmrTick").setInterval(5);
        ctl("tmrTick").setEnabled(true);
        // A handler that keeps the event loop running inside it, as a message box does.
        runUntil([] { return false; }, 60);
        EXPECT_EQ(w.ticks, 0);
    });
    // Once dispatch returns, the postponed tick arrives in the outer loop.
    EXPECT_TRUE(runUntil([&] { return w.ticks >= 1; }));
}

TEST_F(HostTest, MessageBoxButtonsIconsAndAnswers) {
    // flags is the model's message-box style, press the button the test clicks, answer the model's
    // return value; defaultButton and icon are what the Qt box must show.
    struct Case {
        int flags;
        QMessageBox::StandardButton press;
        int answer;
        QMessageBox::StandardButton defaultButton;
        QMessageBox::Icon icon;
    };
    const Case cases[] = {
        {ui::mb::YesNo + ui::mb::Exclamation, QMessageBox::Yes, ui::mb::Yes, QMessageBox::Yes, QMessageBox::Warning},
        {ui::mb::YesNo + ui::mb::Exclamation, QMessageBox::No, ui::mb::No, QMessageBox::Yes, QMessageBox::Warning},
        {ui::mb::OKOnly + ui::mb::Exclamation, QMessageBox::Ok, ui::mb::OK, QMessageBox::Ok, QMessageBox::Warning},
        {ui::mb::OKCancel + ui::mb::Information, QMessageBox::Cancel, ui::mb::Cancel, QMessageBox::Ok,
         QMessageBox::Information},
        {ui::mb::YesNoCancel + ui::mb::Question + 256, QMessageBox::Cancel, ui::mb::Cancel, QMessageBox::No,
         QMessageBox::Question},
        {ui::mb::OKOnly + ui::mb::Critical, QMessageBox::Ok, ui::mb::OK, QMessageBox::Ok, QMessageBox::Critical},
    };
    for (const Case& c : cases) {
        QString text;
        QMessageBox::StandardButton def = QMessageBox::NoButton;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // Queued before msgBox is called: the box's own modal loop runs this lambda while the box
        // is active, so it can record the box and click a button, which ends that loop and lets
        // msgBox return.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            text = box->text();
            def = box->standardButton(box->defaultButton());
            icon = box->icon();
            box->button(c.press)->click();
        });
        // The text carries markup characters, and the check below requires the box to show it
        // exactly as given.
        const int answer = host.msgBox("Erase <b>all</b> names?", c.flags, "Removing names");
        EXPECT_EQ(answer, c.answer) << c.flags;
        EXPECT_EQ(def, c.defaultButton) << c.flags;
        EXPECT_EQ(icon, c.icon) << c.flags;
        EXPECT_EQ(text, QStringLiteral("Erase <b>all</b> names?"));
    }
}

TEST_F(HostTest, PopupMenuShowsVisibleItemsAndRunsTheChosenOne) {
    TestWindow& w = shown();
    QStringList seen;
    QPoint at;
    // The popup is opened from the button's click handler, as a program would do it.
    w.onCmdClick = [&] {
        // Fires from within the menu's own loop, once the menu is the active popup.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            at = menu->pos();
            // Records each entry: "-" for a separator, and " (off)" after the text of a disabled
            // item.
            for (QAction* a : menu->actions())
                seen << (a->isSeparator() ? QStringLiteral("-") : a->text() + (a->isEnabled() ? "" : " (off)"));
            // Down twice passes the separator and the disabled item.
            for (int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) {
                QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
                QCoreApplication::sendEvent(menu, &e);
            }
        });
        // Coordinates are twips from the window's corner: 600 / 15 = 40 and 450 / 15 = 30 pixels,
        // the point checked after the click.
        w.popupMenu(w.control("mnuHelp"), 600, 450);
    };
    // The results are read straight after click(), so opening, choosing and closing the menu all
    // complete within the click.
    widgetOf<QPushButton>("cmdFire")->click();
    EXPECT_EQ(seen, (QStringList{"Introduction", "-", "Disabled item (off)", "About Korvane"}));
    EXPECT_EQ(w.menuClicks, (std::vector<std::string>{"mnuAbout"}));
    EXPECT_EQ(at, window()->mapToGlobal(QPoint(40, 30)));
}

TEST_F(HostTest, ClipboardHoldsPlainText) {
    // Characters that look like markup or entities must come back unchanged.
    host.setClipboardText("v = <sqrt>(2gh) & more");
    EXPECT_EQ(host.clipboardText(), "v = <sqrt>(2gh) & more");
}

TEST_F(HostTest, FocusGoesToTheControlsWidget) {
    shown();
    // The window is activated first so that setting the focus lands on a window that can hold it.
    window()->activateWindow();
    host.dispatch([&] { host.setFocus(ctl("txtName")); });
    EXPECT_EQ(window()->focusWidget(), view.widget(ctl("txtName")));
}

TEST_F(HostTest, ScreenSizeIsInTwips) {
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    // 15 twips to a pixel: a 1920-pixel-wide available area reads as 28800 twips.
    EXPECT_EQ(host.screenWidthTw(), float(avail.width() * 15));
    EXPECT_EQ(host.screenHeightTw(), float(avail.height() * 15));
}

// The timer is armed before end so the test also shows end disarms it and no tick follows.
TEST_F(HostTest, EndClosesEveryWindowWithoutUnloadHandlers) {
    TestWindow& w = shown();
    QPointer<QWidget> win = window();
    w.onCmdClick = [&] { app.end(); };
    host.dispatch([&] { ctl("tmrTick").setInterval(5); ctl("tmrTick").setEnabled(true); });
    widgetOf<QPushButton>("cmdFire")->click();
    EXPECT_TRUE(host.ended());
    // end closes the window without asking the form whether it may unload.
    EXPECT_EQ(w.queryUnloads, 0);
    EXPECT_EQ(window(), nullptr);
    // The widget is checked as deleted only after flushDeletes has processed pending deletions.
    flushDeletes();
    EXPECT_TRUE(win.isNull());
    EXPECT_FALSE(host.timerArmed());
    // 40 ms is eight 5 ms intervals, so a timer left running would have ticked.
    runUntil([] { return false; }, 40);
    EXPECT_EQ(w.ticks, 0);
}

TEST(RuntimeTest, ExecReturnsWhenTheLastWindowIsClosed) {
    // A whole runtime over a temporary folder, with its own exec loop rather than the fixture's.
    qtview::Runtime rt(QDir::tempPath().toStdString());
    TestWindow& w = rt.app().form<TestWindow>();
    w.show();
    // Closing the last window from a timer, as a user would, must unload the form once and end the
    // program so exec returns.
    QTimer::singleShot(20, [&] { rt.view().window(w)->close(); });
    EXPECT_EQ(rt.exec(), 0);
    EXPECT_EQ(w.unloads, 1);
    EXPECT_TRUE(rt.host().ended());
}

TEST(RuntimeTest, ExecReturnsWhenTheProgramEnds) {
    qtview::Runtime rt(QDir::tempPath().toStdString());
    TestWindow& w = rt.app().form<TestWindow>();
    w.show();
    // Ending from the first tick: exec returns after exactly one tick, without asking the form to
    // unload, and the form still reports being loaded.
    w.onTick = [&] { rt.app().end(); };
    w.control("tmrTick").setInterval(10);
    w.control("tmrTick").setEnabled(true);
    EXPECT_EQ(rt.exec(), 0);
    EXPECT_EQ(w.ticks, 1);
    EXPECT_EQ(w.queryUnloads, 0);
    EXPECT_TRUE(w.isLoaded());
}

}  // namespace
}  // namespace viewtest
