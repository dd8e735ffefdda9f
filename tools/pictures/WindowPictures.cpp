// Pictures of the main window itself: its canvas background, the "Mortar"
// pointer on the map and the window icon.
#include <cmath>

#include "pictures/Noise.h"
#include "pictures/Paint.h"
#include "pictures/Pictures.h"
#include "pictures/ShellShape.h"

namespace pictures {

// Khaki canvas: a plain weave with uneven threads and a faint mottle. The
// weave keeps its size in logical pixels, so the 2x copy shows each thread
// at twice the resolution.
QImage drawWindowBackground(double scale) {
    const int W = 1015, H = 713;  // 15225 x 10695 twips
    QImage img = canvas(W, H, scale);
    const QColor base = hex(0xB2A57E);
    shadeAll(img, scale, [&](double x, double y) {
        const double cell = 3.0;
        int i = static_cast<int>(x / cell), j = static_cast<int>(y / cell);
        double fx = x / cell - i, fy = y / cell - j;
        bool warpOver = (i + j) % 2 == 0;
        double across = warpOver ? fx : fy;  // position across the visible thread
        double thread = std::sin(kPi * (across * 0.9 + 0.05));
        double slub = warpOver ? latticeValue(i, j / 7, 301) : latticeValue(j, i / 7, 302);
        double k = 0.9 + 0.08 * thread + 0.05 * (slub - 0.5);
        k *= 1 + 0.06 * (fbm(x / 90.0, y / 90.0, 4, 303) - 0.5);
        double dx = (x - W / 2.0) / W, dy = (y - H / 2.0) / H;
        k *= 1 - 0.12 * (dx * dx + dy * dy);
        return scaled(base, k);
    });
    return img;
}

// "Mortar" with a red arrow pointing down at the gun. The picture stands at
// (1280, 650) twips, 615 x 195; the gun is at (1810, 1320), below its right
// end, so the arrow's tip is at x = (1810 - 1280) / 7.5 pixels at 2x.
QImage drawMortarLabel() {
    const int W = 82, H = 26;
    QImage img = canvas(W, H, 1);
    QPainter p;
    begin(p, img, 1);
    QPainterPath text = textPath("Mortar", 19.5, true, {1.0, 20.5}, 98);
    const double tipX = (1810 - 1280) / 7.5;
    QPainterPath arrow = line({tipX + 0.6, 2.2}, {tipX + 0.2, 15}, 2.8).united(
        polygon(QPolygonF{QPointF(tipX - 5.6, 14.2), QPointF(tipX + 6.0, 14.2), QPointF(tipX, 25.2)}));
    // A pale halo keeps both legible on any part of the map.
    softFill(p, text.united(arrow), 2, hex(0xF7F0DC, 0.82), {}, 3.2);
    p.fillPath(text, hex(0x2A2016));
    p.fillPath(arrow, linear({0, 2}, {0, 25}, {{0, hex(0xC2352A)}, {1, hex(0x8E1A12)}}));
    p.end();
    return img;
}

// A brass-rimmed olive badge with a gun-sight ring and a shell across it,
// designed on a 256-unit square and drawn at the requested size.
QImage drawIcon(int size) {
    const double S = 256, scale = size / S;
    const QPointF c{128, 128};
    QImage img = canvas(S, S, scale);
    QPainter p;
    begin(p, img, scale);

    QPainterPath ringPath = ring(c, 76, 11), cross;
    for (int i = 0; i < 4; ++i) {
        double t = kPi / 2 * i;
        QPointF d{std::cos(t), std::sin(t)};
        cross.addPath(line(c + d * 44, c + d * 100, 11));
    }
    cross = cross.simplified();
    QPainterPath rim = ring(c, 114, 16);
    p.fillPath(circle(c, 122), radial({96, 84}, 190, {{0, hex(0x6E7E45)}, {0.6, hex(0x44522B)}, {1, hex(0x283218)}}));
    softFill(p, ringPath.united(cross), 3, hex(0x000000, 0.35), {3, 4});
    p.fillPath(ringPath, hex(0xF1E2B0));
    p.fillPath(cross, hex(0xF1E2B0));
    softFill(p, rim, 4, hex(0x000000, 0.4), {0, 4});
    p.fillPath(rim, linear({30, 20}, {226, 236}, {{0, hex(0xFBE5A0)}, {0.5, hex(0xC9973E)}, {1, hex(0x7A5418)}}));

    // The shell, nose up and to the right, with a soft shadow.
    QImage shell = canvas(S, S, scale);
    {
        QPainter s;
        begin(s, shell, scale);
        drawShellShape(s, {58, 198}, -kPi / 4, 200, 30);
    }
    Layer shadow(img, scale);
    shadow.addImage(shell);
    shadow.paintBlurred(p, 5, hex(0x000000, 0.5), {6, 8});
    p.resetTransform();
    p.drawImage(0, 0, shell);
    p.end();
    return img;
}

}  // namespace pictures
