// The Masters list window's background. The shield's cyan field holds the window's
// heading, list and name panel (a pixel is about 14.7 x 13 twips of the window), so the
// field spans x 110..640 and reaches down to the name panel's lower edge near y 500;
// the buttons stand on the red ground beside the shield's point, among the flames.

#include "pictures/MastersPictures.h"

#include <cmath>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "pictures/Paint.h"

namespace pictures {
namespace {

constexpr int Width = 750;
constexpr int Height = 694;

// The shield's outline, inset by `in` pixels: a flat top with notched corners, straight
// sides, and two curves meeting in a point.
QPainterPath shieldPath(double in) {
    const double left = 92 + in, right = Width - 92 - in, top = 26 + in;
    const double shoulder = 430, tipY = 676 - in * 1.6, mid = Width / 2.0;
    const double notch = 26;
    QPainterPath p;
    p.moveTo(left + notch, top);
    p.quadTo(mid, top + 22, right - notch, top);  // the top sags a little to the middle
    p.quadTo(right - notch * 0.2, top + notch * 0.2, right, top + notch);
    p.lineTo(right, shoulder);
    p.quadTo(right, shoulder + 150 - in * 0.4, mid, tipY);
    p.quadTo(left, shoulder + 150 - in * 0.4, left, shoulder);
    p.lineTo(left, top + notch);
    p.quadTo(left + notch * 0.2, top + notch * 0.2, left + notch, top);
    p.closeSubpath();
    return p;
}

void paintGround(QPainter& p) {
    QRadialGradient ground(QPointF(Width / 2.0, Height * 0.42), Width * 0.72);
    ground.setColorAt(0.0, QColor(214, 30, 24));
    ground.setColorAt(0.65, QColor(168, 14, 16));
    ground.setColorAt(1.0, QColor(96, 6, 10));
    p.fillRect(QRect(0, 0, Width, Height), ground);
    // A fine diagonal weave gives the ground the look of cloth.
    p.setPen(QPen(QColor(255, 255, 255, 10), 1));
    for (int k = -Height; k < Width; k += 6) p.drawLine(QPointF(k, 0), QPointF(k + Height, Height));
}

void paintShield(QPainter& p) {
    // A soft shadow lifts the shield off the ground.
    p.save();
    p.translate(6, 8);
    p.fillPath(shieldPath(0), QColor(40, 0, 0, 110));
    p.restore();

    // Gold rim, green border, thin gold line, then the cyan field.
    QLinearGradient gold(0, 0, Width, Height);
    gold.setColorAt(0.0, QColor(250, 226, 130));
    gold.setColorAt(0.5, QColor(196, 150, 40));
    gold.setColorAt(1.0, QColor(250, 214, 110));
    p.fillPath(shieldPath(0), gold);

    QLinearGradient green(0, 0, 0, Height);
    green.setColorAt(0.0, QColor(34, 150, 58));
    green.setColorAt(1.0, QColor(10, 96, 34));
    p.fillPath(shieldPath(4), green);

    p.fillPath(shieldPath(22), gold);

    QLinearGradient field(0, 40, 0, Height - 20);
    field.setColorAt(0.0, QColor(150, 255, 255));
    field.setColorAt(0.55, QColor(0, 240, 245));
    field.setColorAt(1.0, QColor(0, 196, 214));
    p.fillPath(shieldPath(25), field);

    // Studs along the green border.
    p.setPen(Qt::NoPen);
    const QPainterPath track = shieldPath(13);
    for (int i = 0; i < 44; ++i) {
        const QPointF at = track.pointAtPercent(i / 44.0);
        QRadialGradient stud(at - QPointF(1.2, 1.2), 4.5);
        stud.setColorAt(0.0, QColor(255, 246, 190));
        stud.setColorAt(1.0, QColor(170, 120, 30));
        p.setBrush(stud);
        p.drawEllipse(at, 3.6, 3.6);
    }

    // A faint star in the field below the name panel, where nothing covers it.
    QPainterPath star;
    const QPointF c(Width / 2.0, 585);
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? 40 : 16;
        const double a = -kPi / 2 + i * kPi / 5;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0) star.moveTo(pt);
        else star.lineTo(pt);
    }
    star.closeSubpath();
    p.fillPath(star, QColor(0, 120, 150, 70));
}

// One tongue of flame rising from (x, base) to height h, leaning by `lean`.
void tongue(QPainter& p, double x, double base, double w, double h, double lean, const QColor& outer,
            const QColor& inner) {
    QPainterPath f;
    f.moveTo(x - w / 2, base);
    f.cubicTo(x - w * 0.7, base - h * 0.45, x + lean - w * 0.35, base - h * 0.7, x + lean, base - h);
    f.cubicTo(x + lean * 0.3 + w * 0.45, base - h * 0.62, x + w * 0.75, base - h * 0.4, x + w / 2, base);
    f.closeSubpath();
    QLinearGradient g(0, base, 0, base - h);
    g.setColorAt(0.0, inner);
    g.setColorAt(1.0, outer);
    p.fillPath(f, g);
}

// A bundle of flames in a lower corner; `dir` is +1 for the left corner, -1 for the right.
void paintFlames(QPainter& p, double x0, int dir) {
    const double base = Height + 4;
    struct Tongue {
        double dx, w, h, lean;
    };
    static constexpr Tongue back[] = {{8, 70, 210, 18}, {48, 64, 250, 10}, {88, 60, 190, -6}, {122, 46, 130, -14}};
    static constexpr Tongue front[] = {{14, 48, 150, 12}, {50, 44, 186, 6}, {86, 40, 136, -4}, {116, 30, 90, -10}};
    static constexpr Tongue core[] = {{22, 26, 90, 6}, {52, 26, 118, 3}, {84, 22, 80, -2}};
    for (const Tongue& t : back)
        tongue(p, x0 + dir * t.dx, base, t.w, t.h, dir * t.lean, QColor(200, 30, 0, 0), QColor(230, 70, 0));
    for (const Tongue& t : front)
        tongue(p, x0 + dir * t.dx, base, t.w, t.h, dir * t.lean, QColor(255, 150, 0, 40), QColor(255, 150, 10));
    for (const Tongue& t : core)
        tongue(p, x0 + dir * t.dx, base, t.w, t.h, dir * t.lean, QColor(255, 240, 120, 60), QColor(255, 250, 200));
}

}  // namespace

QImage drawMastersShield(double scale) {
    QImage img(int(std::lround(Width * scale)), int(std::lround(Height * scale)), QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(scale, scale);
    paintGround(p);
    paintFlames(p, 10, +1);
    paintFlames(p, Width - 10, -1);
    paintShield(p);
    return img;
}

}  // namespace pictures
