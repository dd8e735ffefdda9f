// Pictures of the gun panel: the gun emblem under the elevation needle, the
// red Fire button, the shell of the velocity gauge and the small marker.
#include <cmath>

#include "pictures/Pictures.h"
#include "pictures/ShellShape.h"
#include "raster/Noise.h"
#include "raster/StrokeFont.h"

namespace pictures {

using namespace raster;

// The emblem is placed at Left 0, Top 165, 480 x 525 twips in the gun panel;
// the needle's pivot (110, 530) twips of the panel is therefore at
// (110, 365) twips of the picture. Drawn at two pixels per logical pixel.
// The needle itself is the barrel: it starts at the wheel's rim (100 twips
// from the pivot) and ends inside the quadrant (300 twips).
Image drawGunEmblem() {
    constexpr double kPx = 7.5;  // twips per pixel at 2x
    const int W = 64, H = 70;
    const Vec2 pivot{110 / kPx, (530 - 165) / kPx};
    const double wheelR = 100 / kPx;
    Image img(W, H);

    // Ground: a bank of earth topped with sandbags.
    const double groundY = pivot.y + wheelR - 1.0;
    Mask ground(W, H);
    addPolygon(ground, {{0, groundY + 0.5}, {22, groundY}, {44, groundY + 1.2}, {58, groundY + 4}, {63, H + 1.0}, {0, H + 1.0}});
    paint(img, ground, linearGradient({0, groundY}, {0, double(H)}, {{0, hex(0x9C8458)}, {1, hex(0x6E5A3A)}}));
    Mask bags(W, H);
    for (int i = 0; i < 5; ++i) addEllipse(bags, {6.0 + i * 10.5, groundY + 1.6 - (i % 2) * 0.4}, 5.2, 2.6);
    dropShadow(img, bags, 0, 1, 1, hex(0x2A2012, 0.5f));
    paint(img, bags, linearGradient({0, groundY - 1.5}, {0, groundY + 4}, {{0, hex(0xDCC894)}, {1, hex(0x9E8656)}}));

    // The elevation quadrant: a brass band round the pivot beyond the
    // needle's reach, graduated every 5 degrees from 30 to 80.
    const double r0 = 305 / kPx, r1 = 345 / kPx;
    Mask band(W, H), bandEdge(W, H), ticks(W, H);
    Path outer, inner;
    for (int d = 25; d <= 85; ++d) {
        double t = d * kPi / 180;
        outer.push_back({pivot.x + r1 * std::cos(t), pivot.y - r1 * std::sin(t)});
        inner.push_back({pivot.x + r0 * std::cos(t), pivot.y - r0 * std::sin(t)});
    }
    Path shape = outer;
    shape.insert(shape.end(), inner.rbegin(), inner.rend());
    addPolygon(band, shape);
    shape.push_back(shape.front());
    addPolyline(bandEdge, shape, 0.7);
    for (int d = 30; d <= 80; d += 5) {
        double t = d * kPi / 180, from = d % 10 == 0 ? r0 : (r0 + r1) / 2;
        addLine(ticks, {pivot.x + from * std::cos(t), pivot.y - from * std::sin(t)},
                {pivot.x + r1 * std::cos(t), pivot.y - r1 * std::sin(t)}, d % 10 == 0 ? 1.1 : 0.7);
    }
    dropShadow(img, band, 1, 1, 1, hex(0x1C1A10, 0.4f));
    paint(img, band, radialGradient({pivot.x + 10, pivot.y - 40}, 34, {{0, hex(0xF6DF98)}, {1, hex(0xB08838)}}));
    paint(img, ticks, hex(0x3A2C14));
    paint(img, bandEdge, hex(0x6A4C1C, 0.9f));

    // The wheel: tyre, rim, spokes and hub, with the pivot at its centre.
    Mask tyre(W, H), rim(W, H), spokes(W, H), hub(W, H);
    addRing(tyre, pivot, wheelR - 1.6, 3.2);
    addRing(rim, pivot, wheelR - 3.8, 1.4);
    for (int i = 0; i < 10; ++i) {
        double t = 2 * kPi * i / 10 + 0.15;
        Vec2 d{std::cos(t), std::sin(t)};
        addLine(spokes, pivot + d * 3.5, pivot + d * (wheelR - 4), 1.3);
    }
    addCircle(hub, pivot, 3.6);
    dropShadow(img, tyre, 1, 1, 1, hex(0x14120C, 0.55f));
    paint(img, tyre, radialGradient(pivot + Vec2{-5, -5}, 20, {{0, hex(0x5C5C52)}, {1, hex(0x1E1E1A)}}));
    paint(img, spokes, radialGradient(pivot + Vec2{-4, -4}, 15, {{0, hex(0x94A162)}, {1, hex(0x4A5530)}}));
    paint(img, rim, radialGradient(pivot + Vec2{-4, -4}, 16, {{0, hex(0x94A162)}, {1, hex(0x445029)}}));
    dropShadow(img, hub, 0, 1, 1, hex(0x14120C, 0.5f));
    paint(img, hub, radialGradient(pivot + Vec2{-1.3, -1.5}, 4.8, {{0, hex(0xF5F0DC)}, {0.5, hex(0xB9B29A)}, {1, hex(0x5C574A)}}));
    Mask bolt(W, H);
    addCircle(bolt, pivot, 1.1);
    paint(img, bolt, hex(0x2C2A22));
    return img;
}

Image drawFireButton() {
    const int S = 56;
    const Vec2 c{28, 28};
    Image img(S, S);

    Mask bezel(S, S), groove(S, S), dome(S, S);
    addCircle(bezel, c, 27.4);
    addRing(groove, c, 23.6, 1.4);
    addCircle(dome, c, 22.8);
    paint(img, bezel, linearGradient({8, 6}, {48, 50}, {{0, hex(0xF0EEE6)}, {0.45, hex(0xA9A79E)}, {1, hex(0x4A4842)}}));
    // Inner bevel of the bezel, lit from the other side.
    Mask innerBevel(S, S);
    addCircle(innerBevel, c, 25.2);
    paint(img, innerBevel, linearGradient({8, 6}, {48, 50}, {{0, hex(0x55534C)}, {0.55, hex(0x8F8D84)}, {1, hex(0xDCDAD2)}}));
    paint(img, groove, hex(0x1E1414, 0.9f));
    dropShadow(img, dome, 0, 1, 1, hex(0x000000, 0.5f));
    paint(img, dome, radialGradient({23, 20}, 31, {{0, hex(0xFF7A62)}, {0.35, hex(0xE3291E)}, {0.75, hex(0xA10F0B)}, {1, hex(0x5E0604)}}));

    // Reflected light along the lower edge.
    Mask lower(S, S), cut(S, S);
    addCircle(lower, c, 21.6);
    addCircle(cut, c + Vec2{0, -3.2}, 21.6);
    subtract(lower, cut);
    paint(img, lower, hex(0xFF9A7A, 0.45f));

    // The word FIRE, white with a dark engraved shadow.
    TextStyle st{10.5, 2.3, 0.16, 0};
    double tw = textWidth("FIRE", st);
    Mask text(S, S);
    addText(text, "FIRE", {c.x - tw / 2, c.y + st.capHeight / 2 + 1}, st);
    paint(img, blurred(text, 1), hex(0x3A0000, 0.8f), 0, 1);
    paint(img, text, hex(0xFFF6E8));

    // Gloss: a soft highlight over the upper half of the dome.
    Mask gloss(S, S);
    addEllipse(gloss, {28, 17.5}, 15.5, 9.5);
    paint(img, gloss, linearGradient({0, 8}, {0, 27}, {{0, hex(0xFFFFFF, 0.75f)}, {1, hex(0xFFFFFF, 0.0f)}}));
    Mask spark(S, S);
    addEllipse(spark, {20.5, 14}, 3.2, 1.9, -0.5);
    paint(img, spark, hex(0xFFFFFF, 0.85f));
    return img;
}

Image drawShell() {
    const int W = 22, H = 110;
    Image img(W, H);
    drawShellShape(img, {W / 2.0, H - 0.6}, -kPi / 2, H - 1.2, W / 2.0 - 0.7);
    return img;
}

Image drawPanelMarker() {
    const int W = 34, H = 8;
    Image img(W, H);
    Path plate = roundRectPath(0.5, 0.5, W - 0.5, H - 0.5, 2.2);
    Mask m(W, H), edge(W, H), hi(W, H), groove(W, H);
    addPolygon(m, plate);
    Path closed = plate;
    closed.push_back(plate.front());
    addPolyline(edge, closed, 0.8);
    addLine(hi, {3, 1.6}, {W - 3, 1.6}, 0.8);
    addLine(groove, {8.5, 4}, {W - 8.5, 4}, 1.1);
    paint(img, m, linearGradient({0, 0}, {0, H}, {{0, hex(0xF1D88E)}, {0.5, hex(0xC89B45)}, {1, hex(0x8C6426)}}));
    paint(img, groove, hex(0x5A3E12, 0.8f));
    Mask grooveLight(W, H);
    addLine(grooveLight, {8.5, 5}, {W - 8.5, 5}, 0.6);
    paint(img, grooveLight, hex(0xFFF0C0, 0.6f));
    paint(img, hi, hex(0xFFF6D8, 0.7f));
    for (double rx : {4.0, W - 4.0}) {
        Mask rivet(W, H);
        addCircle(rivet, {rx, 4}, 1.5);
        paint(img, rivet, radialGradient({rx - 0.6, 3.3}, 2.0, {{0, hex(0xFFF4D0)}, {0.6, hex(0xA87C34)}, {1, hex(0x6A4A16)}}));
    }
    paint(img, edge, hex(0x5A3E12));
    return img;
}

}  // namespace pictures
