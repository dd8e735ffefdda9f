// sync(): windows and widgets follow the model's structure, only changed controls are
// copied, and only what changed is repainted.

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "tests/view/ViewFixture.h"

namespace viewtest {
namespace {

using SyncTest = ViewFixture;

TEST_F(SyncTest, WindowFollowsTheFormsDesign) {
    TestWindow& w = shown();
    QWidget* win = window();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(win->size(), QSize(600, 440));
    EXPECT_EQ(win->minimumSize(), win->maximumSize());  // fixed size
    EXPECT_FALSE(win->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(win->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(win->windowIcon().isNull());
    // Outer Left/Top 900/600 twips: the client area lies the frame's allowance further in.
    EXPECT_EQ(win->geometry().topLeft(), QPoint((900 + 60) / 15, (600 + 450) / 15));

    host.dispatch([&] {
        w.setLeft(1500);
        w.setCaption("Moved");
        w.setMaxButton(true);
    });
    EXPECT_EQ(win->geometry().topLeft(), QPoint((1500 + 60) / 15, (600 + 450) / 15));
    EXPECT_EQ(win->windowTitle(), QStringLiteral("Moved"));
    EXPECT_TRUE(win->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(win->isVisible());

    host.dispatch([&] { w.hide(); });
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(window(), win);  // still loaded: the same window, hidden
}

// A window placed above or left of the screen (centred on a screen smaller than itself)
// still has its title bar on the screen; the model keeps the place it computed.
TEST_F(SyncTest, WindowNeverStartsAboveOrLeftOfTheScreen) {
    TestWindow& w = shown();
    QWidget* win = window();
    ASSERT_NE(win, nullptr);
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        float left, top;
        QPoint outer;
    } cases[] = {
        {-1500, -3000, avail.topLeft()},
        {900, -15, QPoint(60, avail.top())},
        {-30, 600, QPoint(avail.left(), 40)},
    };
    for (const auto& c : cases) {
        host.dispatch([&] {
            w.setLeft(c.left);
            w.setTop(c.top);
        });
        EXPECT_EQ(win->geometry().topLeft(), c.outer + QPoint(60 / 15, 450 / 15)) << c.left << ", " << c.top;
        EXPECT_EQ(w.top(), c.top);
        EXPECT_EQ(w.left(), c.left);
    }
}

TEST_F(SyncTest, ArrayCopiesGetAndLoseTheirWidgets) {
    TestWindow& w = shown();
    QWidget* first = view.widget(w.element("cmdArr", 0));
    ASSERT_NE(first, nullptr);
    host.dispatch([&] {
        ui::Control& c = w.loadCopy("cmdArr", 1);
        c.setTop(c.top() + 420);
        c.setCaption("Array 1");
    });
    ui::Control& copy = w.element("cmdArr", 1);
    auto* button = dynamic_cast<QPushButton*>(view.widget(copy));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parentWidget(), first->parentWidget());
    EXPECT_FALSE(button->isVisible());  // copies start hidden
    EXPECT_EQ(button->text(), QStringLiteral("Array 1"));

    host.dispatch([&] { copy.setVisible(true); });
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->geometry().top(), first->geometry().top() + 28);
    int clicks = 0;
    copy.onClick = [&] { ++clicks; };
    button->click();
    EXPECT_EQ(clicks, 1);

    QPointer<QPushButton> gone = button;
    host.dispatch([&] { w.unloadCopy("cmdArr", 1); });
    ASSERT_FALSE(gone.isNull());
    EXPECT_FALSE(gone->isVisible());
    gone->click();  // its control is gone: nothing runs
    EXPECT_EQ(clicks, 1);
    flushDeletes();
    EXPECT_TRUE(gone.isNull());
}

TEST_F(SyncTest, GraphicalCopiesAreDrawnAndRemoved) {
    TestWindow& w = shown();
    auto pixel = [&] { return window()->grab().toImage().pixelColor(300 / 15 + 10, 1650 / 15 + 5); };
    const QColor back = pixel();
    ASSERT_EQ(back, QColor(224, 224, 224));
    // lblHidden is no array; make one from a fresh label array in the form.
    host.dispatch([&] {
        ui::Control& l = w.add(ui::Kind::Label, "lblCopy", w, 0);
        l.setGeometryTw(3000, 3000, 300, 300);
        l.setBackColor(ui::rgb(0, 0, 255));
        ui::Control& c = w.loadCopy("lblCopy", 1);
        c.setGeometryTw(300, 1650, 600, 300);
        c.setVisible(true);
    });
    EXPECT_EQ(pixel(), QColor(0, 0, 255));
    host.dispatch([&] { w.unloadCopy("lblCopy", 1); });
    EXPECT_EQ(pixel(), back);
}

TEST_F(SyncTest, OnlyChangedControlsAreCopiedAndRepainted) {
    shown();
    const auto before = view.stats();
    view.sync();  // nothing changed
    EXPECT_EQ(view.stats().syncs, before.syncs);

    host.dispatch([&] { ctl("lblTitle").setCaption("New title"); });
    EXPECT_EQ(view.stats().controlUpdates, before.controlUpdates + 1);
    EXPECT_EQ(view.stats().fullRepaints, before.fullRepaints);
    EXPECT_EQ(view.stats().widgetsCreated, before.widgetsCreated);

    // A point plotted repaints only where it lands; clearing repaints the box.
    const auto mid = view.stats();
    host.dispatch([&] { ctl("picPlot").pset(10, 10, 0); });
    EXPECT_EQ(view.stats().fullRepaints, mid.fullRepaints);
    EXPECT_EQ(view.stats().partialRepaints, mid.partialRepaints + 1);
    host.dispatch([&] { ctl("picPlot").cls(); });
    EXPECT_EQ(view.stats().fullRepaints, mid.fullRepaints + 1);
}

TEST_F(SyncTest, PlottedPointsAndMovedShapesShowAfterSync) {
    shown();
    // picPlot client starts at 3900 + 30 twips; its scale is 1000 units over 2940 twips.
    auto pixel = [&](float ux, float uy) {
        const int x = int((3930 + ux * 2.94f) / 15), y = int((150 + uy * 2.34f) / 15);
        return window()->grab().toImage().pixelColor(x, y);
    };
    host.dispatch([&] { ctl("picPlot").cls(); });
    EXPECT_EQ(pixel(300, 300), QColor(255, 255, 255));
    host.dispatch([&] {
        ctl("picPlot").setDrawWidth(3);
        ctl("picPlot").pset(300, 300, ui::rgb(0, 0, 0));
    });
    EXPECT_EQ(pixel(300, 300), QColor(0, 0, 0));
    // The ball moves: its old place is clean, the new one filled.
    EXPECT_EQ(pixel(750, 250), QColor(255, 255, 0));
    host.dispatch([&] { ctl("shpBall").move(200, 600); });
    EXPECT_EQ(pixel(750, 250), QColor(255, 255, 255));
    EXPECT_EQ(pixel(250, 650), QColor(255, 255, 0));
}

TEST_F(SyncTest, UnloadAndReloadMakeAFreshWindow) {
    TestWindow& w = shown();
    QPointer<QWidget> first = window();
    host.dispatch([&] {
        w.unload();
        w.show();
    });
    ASSERT_NE(window(), nullptr);
    EXPECT_NE(window(), first.data());
    EXPECT_TRUE(window()->isVisible());
    EXPECT_NE(view.widget(ctl("cmdFire")), nullptr);
}

}  // namespace
}  // namespace viewtest
