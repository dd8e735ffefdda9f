// Pictures of the gun panel: the gun emblem under the elevation needle, the
// red Fire button, the shell of the velocity gauge and the small marker.
#include <cmath>

#include "pictures/Paint.h"
#include "pictures/Pictures.h"
#include "pictures/ShellShape.h"

namespace pictures {

// The emblem is placed at Left 0, Top 165, 480 x 525 twips in the gun panel;
// the needle's pivot (110, 530) twips of the panel is therefore at
// (110, 365) twips of the picture. Drawn at two pixels per logical pixel.
// The needle itself is the barrel: it starts at the wheel's rim (100 twips
// from the pivot) and ends inside the quadrant (300 twips).
QImage drawGunEmblem() {
    constexpr double kPx = 7.5;  // twips per pixel at 2x
    const int W = 64, H = 70;
    const QPointF pivot{110 / kPx, (530 - 165) / kPx};
    const double wheelR = 100 / kPx;
    QImage img = canvas(W, H, 1);
    QPainter p;
    begin(p, img, 1);

    // Ground: a bank of earth topped with sandbags.
    const double groundY = pivot.y() + wheelR - 1.0;
    p.fillPath(polygon(QPolygonF{QPointF(0, groundY + 0.5), QPointF(22, groundY), QPointF(44, groundY + 1.2),
                                 QPointF(58, groundY + 4), QPointF(63, H + 1.0), QPointF(0, H + 1.0)}),
               linear({0, groundY}, {0, double(H)}, {{0, hex(0x9C8458)}, {1, hex(0x6E5A3A)}}));
    QPainterPath bags;
    for (int i = 0; i < 5; ++i) bags.addPath(ellipse({6.0 + i * 10.5, groundY + 1.6 - (i % 2) * 0.4}, 5.2, 2.6));
    bags = bags.simplified();
    softFill(p, bags, 1, hex(0x2A2012, 0.5), {0, 1});
    p.fillPath(bags, linear({0, groundY - 1.5}, {0, groundY + 4}, {{0, hex(0xDCC894)}, {1, hex(0x9E8656)}}));

    // The elevation quadrant: a brass band round the pivot beyond the
    // needle's reach, graduated every 5 degrees from 30 to 80.
    const double r0 = 305 / kPx, r1 = 345 / kPx;
    QPolygonF shape;
    for (int d = 25; d <= 85; ++d) {
        double t = d * kPi / 180;
        shape << pivot + QPointF(r1 * std::cos(t), -r1 * std::sin(t));
    }
    for (int d = 85; d >= 25; --d) {
        double t = d * kPi / 180;
        shape << pivot + QPointF(r0 * std::cos(t), -r0 * std::sin(t));
    }
    QPainterPath band = polygon(shape);
    QPainterPath ticks;
    for (int d = 30; d <= 80; d += 5) {
        double t = d * kPi / 180, from = d % 10 == 0 ? r0 : (r0 + r1) / 2;
        ticks.addPath(line(pivot + QPointF(from * std::cos(t), -from * std::sin(t)),
                           pivot + QPointF(r1 * std::cos(t), -r1 * std::sin(t)), d % 10 == 0 ? 1.1 : 0.7));
    }
    softFill(p, band, 1, hex(0x1C1A10, 0.4), {1, 1});
    p.fillPath(band, radial(pivot + QPointF(10, -40), 34, {{0, hex(0xF6DF98)}, {1, hex(0xB08838)}}));
    p.fillPath(ticks.simplified(), hex(0x3A2C14));
    p.strokePath(band, QPen(hex(0x6A4C1C, 0.9), 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    // The wheel: tyre, rim, spokes and hub, with the pivot at its centre.
    QPainterPath tyre = ring(pivot, wheelR - 1.6, 3.2), rim = ring(pivot, wheelR - 3.8, 1.4), spokes;
    for (int i = 0; i < 10; ++i) {
        double t = 2 * kPi * i / 10 + 0.15;
        QPointF d{std::cos(t), std::sin(t)};
        spokes.addPath(line(pivot + d * 3.5, pivot + d * (wheelR - 4), 1.3));
    }
    spokes = spokes.simplified();
    QPainterPath hub = circle(pivot, 3.6);
    softFill(p, tyre, 1, hex(0x14120C, 0.55), {1, 1});
    p.fillPath(tyre, radial(pivot + QPointF(-5, -5), 20, {{0, hex(0x5C5C52)}, {1, hex(0x1E1E1A)}}));
    p.fillPath(spokes, radial(pivot + QPointF(-4, -4), 15, {{0, hex(0x94A162)}, {1, hex(0x4A5530)}}));
    p.fillPath(rim, radial(pivot + QPointF(-4, -4), 16, {{0, hex(0x94A162)}, {1, hex(0x445029)}}));
    softFill(p, hub, 1, hex(0x14120C, 0.5), {0, 1});
    p.fillPath(hub, radial(pivot + QPointF(-1.3, -1.5), 4.8, {{0, hex(0xF5F0DC)}, {0.5, hex(0xB9B29A)}, {1, hex(0x5C574A)}}));
    p.fillPath(circle(pivot, 1.1), hex(0x2C2A22));
    p.end();
    return img;
}

QImage drawFireButton() {
    const int S = 56;
    const QPointF c{28, 28};
    QImage img = canvas(S, S, 1);
    QPainter p;
    begin(p, img, 1);

    const QGradientStops lit = {{0, hex(0xF0EEE6)}, {0.45, hex(0xA9A79E)}, {1, hex(0x4A4842)}};
    p.fillPath(circle(c, 27.4), linear({8, 6}, {48, 50}, lit));
    // Inner bevel of the bezel, lit from the other side.
    p.fillPath(circle(c, 25.2), linear({8, 6}, {48, 50}, {{0, hex(0x55534C)}, {0.55, hex(0x8F8D84)}, {1, hex(0xDCDAD2)}}));
    p.fillPath(ring(c, 23.6, 1.4), hex(0x1E1414, 0.9));
    QPainterPath dome = circle(c, 22.8);
    softFill(p, dome, 1, hex(0x000000, 0.5), {0, 1});
    p.fillPath(dome, radial({23, 20}, 31, {{0, hex(0xFF7A62)}, {0.35, hex(0xE3291E)}, {0.75, hex(0xA10F0B)}, {1, hex(0x5E0604)}}));

    // Reflected light along the lower edge.
    p.fillPath(circle(c, 21.6).subtracted(circle(c + QPointF(0, -3.2), 21.6)), hex(0xFF9A7A, 0.45));

    // The word FIRE, white with a dark engraved shadow.
    QPainterPath text = textCentred("FIRE", 14.5, true, c + QPointF(0, 0.5), 108);
    softFill(p, text, 1, hex(0x3A0000, 0.8), {0, 1});
    p.fillPath(text, hex(0xFFF6E8));

    // Gloss: a soft highlight over the upper half of the dome.
    p.fillPath(ellipse({28, 17.5}, 15.5, 9.5), linear({0, 8}, {0, 27}, {{0, hex(0xFFFFFF, 0.75)}, {1, hex(0xFFFFFF, 0.0)}}));
    p.fillPath(ellipse({20.5, 14}, 3.2, 1.9, -0.5), hex(0xFFFFFF, 0.85));
    p.end();
    return img;
}

QImage drawShell() {
    const int W = 22, H = 110;
    QImage img = canvas(W, H, 1);
    QPainter p;
    begin(p, img, 1);
    drawShellShape(p, {W / 2.0, H - 0.6}, -kPi / 2, H - 1.2, W / 2.0 - 0.7);
    p.end();
    return img;
}

QImage drawPanelMarker() {
    const int W = 34, H = 8;
    QImage img = canvas(W, H, 1);
    QPainter p;
    begin(p, img, 1);
    QPainterPath plate = roundRect(0.5, 0.5, W - 0.5, H - 0.5, 2.2);
    p.fillPath(plate, linear({0, 0}, {0, double(H)}, {{0, hex(0xF1D88E)}, {0.5, hex(0xC89B45)}, {1, hex(0x8C6426)}}));
    p.fillPath(line({8.5, 4}, {W - 8.5, 4}, 1.1), hex(0x5A3E12, 0.8));
    p.fillPath(line({8.5, 5}, {W - 8.5, 5}, 0.6), hex(0xFFF0C0, 0.6));
    p.fillPath(line({3, 1.6}, {W - 3, 1.6}, 0.8), hex(0xFFF6D8, 0.7));
    for (double rx : {4.0, W - 4.0})
        p.fillPath(circle({rx, 4}, 1.5), radial({rx - 0.6, 3.3}, 2.0, {{0, hex(0xFFF4D0)}, {0.6, hex(0xA87C34)}, {1, hex(0x6A4A16)}}));
    p.strokePath(plate, QPen(hex(0x5A3E12), 0.8));
    p.end();
    return img;
}

}  // namespace pictures
