// Pictures of the main window itself: its canvas background, the "Mortar"
// pointer on the map and the window icon.
#include <cmath>

#include "pictures/Pictures.h"
#include "pictures/ShellShape.h"
#include "raster/Noise.h"
#include "raster/StrokeFont.h"

namespace pictures {

using namespace raster;

// Khaki canvas: a plain weave with uneven threads and a faint mottle.
Image drawWindowBackground() {
    const int W = 1015, H = 713;  // 15225 x 10695 twips
    Image img(W, H);
    const Rgba base = hex(0xB2A57E);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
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
            Rgba c = scaled(base, static_cast<float>(k));
            c.a = 1;
            img.at(x, y) = c;
        }
    return img;
}

// "Mortar" with a red arrow pointing down at the gun. The picture stands at
// (1280, 650) twips, 615 x 195; the gun is at (1810, 1320), below its right
// end, so the arrow's tip is at x = (1810 - 1280) / 7.5 pixels at 2x.
Image drawMortarLabel() {
    const int W = 82, H = 26;
    Image img(W, H);
    TextStyle st{14.5, 2.6, 0.06, -0.0};
    Mask text(W, H);
    addText(text, "Mortar", {1.5, 20.5}, st);

    const double tipX = (1810 - 1280) / 7.5;
    Mask arrow(W, H);
    addLine(arrow, {tipX + 0.6, 2.2}, {tipX + 0.2, 15}, 2.8);
    addPolygon(arrow, {{tipX - 5.6, 14.2}, {tipX + 6.0, 14.2}, {tipX, 25.2}});

    Mask all = text;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) all.raise(x, y, arrow.at(x, y));
    Mask halo = blurred(all, 2);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) halo.at(x, y) = std::min(1.0f, halo.at(x, y) * 3.2f);
    paint(img, halo, hex(0xF7F0DC, 0.82f));
    paint(img, text, hex(0x2A2016));
    paint(img, arrow, linearGradient({0, 2}, {0, 25}, {{0, hex(0xC2352A)}, {1, hex(0x8E1A12)}}));
    return img;
}

// A brass-rimmed olive badge with a gun-sight ring and a shell across it.
Image drawIcon(int size) {
    const int S = 256;
    const Vec2 c{128, 128};
    Image img(S, S);

    Mask disc(S, S), rim(S, S), ring(S, S), cross(S, S);
    addCircle(disc, c, 122);
    addRing(rim, c, 114, 16);
    addRing(ring, c, 76, 11);
    for (int i = 0; i < 4; ++i) {
        double t = kPi / 2 * i;
        Vec2 d{std::cos(t), std::sin(t)};
        addLine(cross, c + d * 44, c + d * 100, 11);
    }
    paint(img, disc, radialGradient({96, 84}, 190, {{0, hex(0x6E7E45)}, {0.6, hex(0x44522B)}, {1, hex(0x283218)}}));
    paint(img, blurred(ring, 3), hex(0x000000, 0.35f), 3, 4);
    paint(img, blurred(cross, 3), hex(0x000000, 0.35f), 3, 4);
    paint(img, ring, hex(0xF1E2B0));
    paint(img, cross, hex(0xF1E2B0));
    paint(img, blurred(rim, 4), hex(0x000000, 0.4f), 0, 4);
    paint(img, rim, linearGradient({30, 20}, {226, 236}, {{0, hex(0xFBE5A0)}, {0.5, hex(0xC9973E)}, {1, hex(0x7A5418)}}));

    // The shell, nose up and to the right, with a soft shadow.
    Image shell(S, S);
    drawShellShape(shell, {58, 198}, -kPi / 4, 200, 30);
    Mask shadow(S, S);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) shadow.at(x, y) = shell.at(x, y).a;
    paint(img, blurred(shadow, 5), hex(0x000000, 0.5f), 6, 8);
    composite(img, shell, 0, 0);

    return downsample(img, S / size);
}

}  // namespace pictures
