// The gun panel on the real view: the bars take arrow clicks and drags with a thumb that
// shows where they stand; screenshots of the aimed panel and of a bonus-shot path.

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include "tests/view/GameViewFixture.h"

namespace {

class AimingViewTest : public viewtest::GameViewTest {
protected:
    void SetUp() override {
        GameViewTest::SetUp();
        if (HasFatalFailure()) return;
        game::Korvane& k = korvane();
        host.dispatch([&] { k.show(); });
        k.TargetRangeKm = 24;
        host.dispatch([&] {
            k.cmdMagnify->setEnabled(true);
            k.cmdMagnify->userClick();
        });
    }
    QScrollBar* bar(ui::Ref& r) { return dynamic_cast<QScrollBar*>(view->widget(*r)); }

    static QRect part(QScrollBar* b, QStyle::SubControl sc) {
        QStyleOptionSlider opt;
        opt.initFrom(b);
        opt.orientation = b->orientation();
        opt.minimum = b->minimum();
        opt.maximum = b->maximum();
        opt.sliderPosition = b->sliderPosition();
        opt.sliderValue = b->value();
        return b->style()->subControlRect(QStyle::CC_ScrollBar, &opt, sc, b);
    }
    static void mouse(QWidget* w, QEvent::Type type, QPointF pos) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, pos, w->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    static void click(QWidget* w, QPointF pos) {
        mouse(w, QEvent::MouseButtonPress, pos);
        mouse(w, QEvent::MouseButtonRelease, pos);
    }
};

TEST_F(AimingViewTest, ArrowsMoveTheThumbAndADragCountsOnRelease) {
    game::Korvane& k = korvane();
    struct Case {
        ui::Ref* bar;
        QStyle::SubControl arrow;
        int clicks;
        int value;       // after the clicks
        int minMoved;    // pixels the thumb moved at least
    } cases[] = {
        {&k.HScroll1, QStyle::SC_ScrollBarSubLine, 1, 14, 2},
        {&k.VScroll1, QStyle::SC_ScrollBarSubLine, 10, 330, 3},  // 50 steps on a 52-pixel bar
        {&k.VScroll2, QStyle::SC_ScrollBarSubLine, 10, 350, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bar->name());
        QScrollBar* b = bar(*c.bar);
        ASSERT_NE(b, nullptr);
        const QRect thumb = part(b, QStyle::SC_ScrollBarSlider);
        const QRect track = part(b, QStyle::SC_ScrollBarGroove);
        // A thumb of its own length, well inside the track, drawn unlike the track.
        const int along = b->orientation() == Qt::Horizontal ? thumb.width() : thumb.height();
        const int trackLength = b->orientation() == Qt::Horizontal ? track.width() : track.height();
        EXPECT_GE(along, 6);
        EXPECT_LE(along, trackLength / 2);
        const QImage before = b->grab().toImage();
        const QColor face = before.pixelColor(thumb.center());
        const QRect rest = b->orientation() == Qt::Horizontal ? QRect(thumb.left() - 4, thumb.top(), 1, 1)
                                                               : QRect(thumb.left(), thumb.top() - 4, 1, 1);
        const QColor trackColour = before.pixelColor(rest.topLeft());
        EXPECT_GT(std::abs(face.lightness() - trackColour.lightness()), 25)
            << face.name().toStdString() << " on " << trackColour.name().toStdString();

        const QPoint arrow = part(b, c.arrow).center();
        for (int i = 0; i < c.clicks; ++i) {
            click(b, arrow);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ((*c.bar)->value(), c.value);
        const QRect moved = part(b, QStyle::SC_ScrollBarSlider);
        EXPECT_GE((thumb.center() - moved.center()).manhattanLength(), c.minMoved);
        EXPECT_NE(b->grab().toImage(), before);
    }

    // A drag of the elevation thumb changes nothing until it is let go, then once.
    QScrollBar* elevation = bar(k.VScroll1);
    int changes = 0;
    const auto handler = k.VScroll1->onChange;
    k.VScroll1->onChange = [&] {
        ++changes;
        handler();
    };
    const QPoint grip = part(elevation, QStyle::SC_ScrollBarSlider).center();
    mouse(elevation, QEvent::MouseButtonPress, grip);
    for (int dy = 1; dy <= 12; ++dy) mouse(elevation, QEvent::MouseMove, grip + QPoint(0, dy));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(k.VScroll1->value(), 330);
    mouse(elevation, QEvent::MouseButtonRelease, grip + QPoint(0, 12));
    QCoreApplication::processEvents();
    EXPECT_EQ(changes, 1);
    EXPECT_GT(k.VScroll1->value(), 330);
    EXPECT_EQ(k.Label1->caption(), std::to_string(370 - k.VScroll1->value()));
}

TEST_F(AimingViewTest, AimedPanelAndBonusPathScreenshots) {
    game::Korvane& k = korvane();
    host.dispatch([&] {
        k.VScroll1->setValue(315);  // 55 degrees
        k.VScroll2->setValue(560);
    });
    QWidget* panel = view->widget(*k.Picture8);
    ASSERT_NE(panel, nullptr);
    QImage aimed = shot(panel, "gun-panel-aimed.png");
    EXPECT_FALSE(aimed.isNull());

    host.dispatch([&] {
        k.PrepareBonusShot();
        k.VScroll1->setValue(320);
        k.VScroll2->setValue(620);
    });
    QWidget* window = view->window(k);
    QImage bonus = shot(window, "bonus-path.png");
    // Dots in dark yellow over the terrain view, where the sky panel does not cover them
    // and above the ground line (the rest of the 3099 lie below it).
    const QPointF origin = view->widget(*k.Picture5)->mapTo(window, QPoint(0, 0));
    int dots = 0;
    for (const auto& pt : k.Picture5->points()) {
        const QPoint p = (origin + QPointF(pt.x / 15, pt.y / 15)).toPoint();
        if (bonus.rect().contains(p) && bonus.pixelColor(p) == QColor(128, 128, 0)) ++dots;
    }
    EXPECT_GT(dots, 40);
}

}  // namespace
