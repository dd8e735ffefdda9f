// Radar profile thumbnails: a range-height picture of one band of the map,
// as the radar sees it from its hill at the top of the map — near ground on
// the left, far ground on the right — in green phosphor on black.
#include <algorithm>
#include <cmath>

#include "pictures/Noise.h"
#include "pictures/Paint.h"
#include "pictures/Pictures.h"
#include "pictures/Terrain.h"

namespace pictures {

namespace {

// Left and right edge of each band in twips of the map (band 10 runs to the
// map's right edge).
struct Band {
    double from, to;
};
Band bandTwips(int band) {
    if (band == 1) return {0, 2500};
    if (band == 2) return {2500, 3250};
    if (band == 3) return {3250, 4750};
    if (band <= 9) return {4750 + 1500.0 * (band - 4), 6250 + 1500.0 * (band - 4)};
    return {13750, 15255};
}

}  // namespace

QImage drawProfile(int band) {
    constexpr int kW = 49, kH = 37, kScale = 4;
    constexpr int W = kW * kScale, H = kH * kScale;
    const Terrain& t = terrain();
    Band b = bandTwips(band);
    const double x0 = b.from / kTwipsPerPixel, x1 = b.to / kTwipsPerPixel;

    // Ground line y (in the 4x picture) for a height, the same for all bands.
    auto groundY = [&](double h) { return (34.0 - std::pow(h, 0.8) * 30.0) * kScale; };

    // For each column: the highest ground across the band (the skyline the
    // radar sees) and the ground along the band's middle (nearer, brighter).
    std::vector<double> skyline(W + 1), middle(W + 1);
    for (int c = 0; c <= W; ++c) {
        double yMap = static_cast<double>(c) / W * kMapHeight;
        double top = 0, mid = 0;
        for (double y = yMap - 2; y <= yMap + 2; y += 1)
            for (double x = x0; x <= x1; x += 1.5) top = std::max(top, t.height(x, y));
        mid = t.height((x0 + x1) / 2, yMap);
        skyline[c] = groundY(top);
        middle[c] = groundY(mid);
    }
    auto outline = [&](const std::vector<double>& ys) {
        Path pts;
        for (int c = 0; c <= W; ++c) pts.push_back({static_cast<double>(c), ys[c]});
        return pts;
    };
    auto area = [&](const std::vector<double>& ys) {
        Path pts = outline(ys);
        pts.push_back({static_cast<double>(W), static_cast<double>(H + 4)});
        pts.push_back({0.0, static_cast<double>(H + 4)});
        return pts;
    };

    QImage img = canvas(W, H, 1, Qt::black);
    QPainter p;
    begin(p, img, 1);
    // A faint phosphor glow on the screen.
    p.fillRect(QRectF(0, 0, W, H), radial({W * 0.45, H * 0.55}, W * 0.7, {{0, hex(0x0A2A12, 0.9)}, {1, hex(0x000000, 0.0)}}));

    const QPainterPath skylinePath = polyline(toPolygon(outline(skyline)));
    p.fillPath(polygon(toPolygon(area(skyline))),
               linear({0, groundY(1.0)}, {0, double(H)}, {{0, hex(0x1E7A36)}, {1, hex(0x06250F)}}));
    p.fillPath(polygon(toPolygon(area(middle))),
               linear({0, groundY(0.5)}, {0, double(H)}, {{0, hex(0x2C9A48)}, {1, hex(0x0B3A18)}}));
    p.fillPath(stroked(polyline(toPolygon(outline(middle))), 2.0), hex(0x5FD67A, 0.8));
    softFill(p, stroked(skylinePath, 9.0), 3, hex(0x45FF75, 0.55));
    p.fillPath(stroked(skylinePath, 3.0), hex(0xA6FFB8));

    // Radar echoes: bright dots scattered on the ground returns.
    Rng rng(900 + band);
    Layer echoes(img, 1);
    for (int i = 0; i < 60; ++i) {
        double x = rng.range(0, W);
        int c = std::clamp(static_cast<int>(x), 0, W);
        double y = skyline[c] + rng.range(0, 16);
        if (y < H) {
            double r = rng.range(0.8, 1.8);
            echoes.add(circle({x, y}, r), rng.range(0.3, 0.9));
        }
    }
    echoes.paint(p, hex(0xC8FFD2));
    p.end();

    // Scan lines.
    for (int y = 0; y < H; ++y)
        if ((y / kScale) % 2 == 1)
            for (int x = 0; x < W; ++x) img.setPixelColor(x, y, scaled(img.pixelColor(x, y), 0.86));

    return img.scaled(kW, kH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace pictures
