// Pictures of the terrain view (the ballistic simulator): sky, the magnified
// mountain, the ground strip, the target and the explosion burst.
#include <algorithm>
#include <cmath>
#include <vector>

#include "pictures/Geometry.h"
#include "pictures/Noise.h"
#include "pictures/Paint.h"
#include "pictures/Pictures.h"

namespace pictures {

namespace {

constexpr double kTwips2x = 7.5;  // twips per pixel when drawn at 2x

// The pale sky low over the horizon: the bottom row of the sky picture, which
// the terrain view's own background colour continues down to the ground
// (RGB 214, 226, 228).
const QColor kLowSky = hex(0xD6E2E4);

}  // namespace

QImage drawSky(double scale) {
    const int W = 1000, H = 254;  // 15000 x 3800 twips
    QImage img = canvas(W, H, scale);
    QPainter p;
    begin(p, img, scale);
    p.fillRect(QRectF(0, 0, W, H),
               linear({0, 0}, {0, double(H)}, {{0, hex(0x2C5A8C)}, {0.45, hex(0x5F8FBF)}, {0.8, hex(0xA3C3DC)}, {1, kLowSky}}));
    p.end();

    // High cirrus streaks.
    shadeAll(img, scale, [](double x, double y) {
        double s = smoothstep(0.55, 0.8, fbm(x / 260.0, y / 9.0, 4, 401)) * (1 - smoothstep(40, 110, y));
        return hex(0xFFFFFF, 0.35 * s);
    });

    // Cumulus: clusters of rounded heaps with flat bases, lit from above.
    Layer heaps(img, scale);
    Rng rng(402);
    for (double cx = 30; cx < W + 60; cx += rng.range(95, 200)) {
        bool small = rng.uniform() < 0.4;
        double base = small ? rng.range(96, 128) : rng.range(140, 172);
        double width = small ? rng.range(30, 70) : rng.range(70, 175);
        double tall = small ? rng.range(12, 20) : rng.range(24, 46);
        int puffs = 4 + static_cast<int>(width / 12);
        for (int i = 0; i < puffs; ++i) {
            double t = rng.range(0.03, 0.97);
            double r = tall * (0.3 + 0.7 * std::sin(kPi * t)) * rng.range(0.55, 1.1);
            double x = cx - width / 2 + width * t;
            heaps.add(circle({x, base - r * 0.7 - rng.range(0, tall * 0.3) * std::sin(kPi * t)}, r));
        }
        heaps.add(rect(cx - width / 2 + 4, base - tall * 0.45, cx + width / 2 - 4, base));
    }
    const std::vector<float> soft = heaps.coverage(3);
    const std::vector<float> dome = heaps.coverage(8);  // a rounded surface for the shading
    const int w = img.width(), h = img.height();
    auto domeAt = [&](int x, int y) { return (x < 0 || y < 0 || x >= w || y >= h) ? 0.0 : double(dome[std::size_t(y) * w + x]); };
    const double lx = -0.35, ly = -0.8, lz = 0.5, ll = std::sqrt(lx * lx + ly * ly + lz * lz);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double fx = (x + 0.5) / scale, fy = (y + 0.5) / scale;
            double n = fbm(fx / 10.0, fy / 8.0, 4, 403);
            double d = smoothstep(0.28, 0.6, soft[std::size_t(y) * w + x] + 0.5 * (n - 0.5));
            if (d <= 0.001) continue;
            double gx = (domeAt(x + 1, y) - domeAt(x - 1, y)) * 30 * scale;
            double gy = (domeAt(x, y + 1) - domeAt(x, y - 1)) * 30 * scale;
            double nl = std::sqrt(gx * gx + gy * gy + 1);
            double lit = (-gx * lx - gy * ly + lz) / (nl * ll);
            lit = clamp01(0.25 + 0.95 * lit + 0.25 * (fbm(fx / 6.0, fy / 6.0, 3, 406) - 0.5));
            QColor col = mix(hex(0x8D9CB2), hex(0xFFFFFF), lit);
            col = mix(col, hex(0xFFF1DA), 0.25 * lit * lit);
            blend(img, x, y, col, d * 0.97);
        }
    return img;
}

// The magnified mountain, 3460 x 4000 twips, drawn in units of 7.5 twips.
// Its silhouette follows the collision outline of the view at any stretched
// height: the top edge at x lies at the fraction f(x) of the picture's height,
// with f = 1 at both feet, 0.7 at x 570..600, 0.2 at 1080..1110, 0.12 at the
// summit (1320), 0.2 at 1560 and 0.75 at 2760 twips; everything above it is
// transparent. The picture is stretched to the outline's height H plus 20
// twips, so the rock's edge f x (H + 20) always lies on or just below the
// outline's f x H: no rock is ever drawn outside the outline.
QImage drawMountain(double scale) {
    const double W = 3460 / kTwips2x, H = 4000 / kTwips2x;
    // 231 x 267 pixels at 1x, exactly twice that at 2x.
    QImage img(int(std::lround(W / 2)) * int(scale), int(std::lround(H / 2)) * int(scale), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    const double sx = img.width() / W, sy = img.height() / H;
    auto pt = [&](double twipsX, double f) { return Vec2{twipsX / kTwips2x, f * H}; };
    const Path outline = {pt(0, 1.0),    pt(600, 0.7),  pt(570, 0.7),  pt(1110, 0.2), pt(1080, 0.2),
                          pt(1320, 0.12), pt(1560, 0.2), pt(2760, 0.75), pt(3460, 1.0)};
    Path rockOutline = outline;
    rockOutline.push_back({W + 1.0, H + 1.0});
    rockOutline.push_back({-1.0, H + 1.0});
    const QPainterPath rock = polygon(toPolygon(rockOutline));

    // Top edge of the rock at x, and how far below it a point lies.
    auto topAt = [&](double x) {
        double best = H;
        for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
            Vec2 a = outline[i], b = outline[i + 1];
            if (a.x == b.x) continue;
            double lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
            if (x < lo || x > hi) continue;
            best = std::min(best, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x));
        }
        return best;
    };
    const Vec2 summit{1320 / kTwips2x, 0.12 * H};

    // Distance from a point inside the rock to its skyline.
    auto edgeDistance = [&](double x, double y) {
        double best = 1e9;
        for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
            Vec2 a = outline[i], b = outline[i + 1], ab = b - a, ap = Vec2{x, y} - a;
            double len2 = ab.x * ab.x + ab.y * ab.y;
            double t = len2 > 0 ? clamp01((ap.x * ab.x + ap.y * ab.y) / len2) : 0.0;
            best = std::min(best, std::hypot(ap.x - ab.x * t, ap.y - ab.y * t));
        }
        return std::max(0.0, y - topAt(x)) > 0 ? best : 0.0;
    };
    // The rock face as a relief: a rounded mass furrowed by gullies that
    // run down from the summit; one sample per device pixel.
    const int w = img.width(), h = img.height();
    std::vector<double> relief(std::size_t(w) * h), furrow(std::size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double px = (x + 0.5) / sx, py = (y + 0.5) / sy;
            double d = edgeDistance(px, py);
            double fall = std::atan2(px - summit.x, py - summit.y + 20);
            double r = std::hypot(px - summit.x, py - summit.y);
            double g = ridged(fall * 9.0 + 3, r / 70.0 + 0.3 * fbm(px / 30, py / 30, 2, 507), 4, 508);
            double detail = fbm(px / 7.0, py / 7.0, 4, 509);
            std::size_t i = std::size_t(y) * w + x;
            furrow[i] = g;
            relief[i] = 70 * std::sqrt(std::min(d, 220.0) / 70) + 16 * g * smoothstep(0, 30, d) + 5 * detail;
        }
    auto at = [&](const std::vector<double>& grid, int x, int y) {
        return grid[std::size_t(std::clamp(y, 0, h - 1)) * w + std::clamp(x, 0, w - 1)];
    };
    const double lx = -0.62, ly = -0.55, lz = 0.56, ll = std::sqrt(lx * lx + ly * ly + lz * lz);
    const QGradientStops rockColours = {{0, hex(0xB7AEA2)}, {0.35, hex(0xA99278)}, {0.7, hex(0x9A7B5C)}, {1, hex(0x86694A)}};

    QPainter p;
    begin(p, img, 1);
    p.scale(sx, sy);
    fillShaded(p, rock, [&](double fx, double fy) {
        int x = static_cast<int>(fx * sx), y = static_cast<int>(fy * sy);
        double gx = (at(relief, x + 1, y) - at(relief, x - 1, y)) * 0.5 * sx;
        double gy = (at(relief, x, y + 1) - at(relief, x, y - 1)) * 0.5 * sy;
        double nl = std::sqrt(gx * gx + gy * gy + 1);
        double lambert = (-gx * lx - gy * ly + lz) / (nl * ll);
        double g = at(furrow, x, y);
        double hf = fy / H;
        double strata = 0.5 + 0.5 * std::sin(fy / 5.0 + 5 * fbm(fx / 50, fy / 20, 3, 503));
        QColor rockCol = gradientAt(rockColours, hf + 0.1 * (fbm(fx / 25, fy / 25, 3, 510) - 0.5));
        rockCol = scaled(rockCol, 0.94 + 0.1 * strata);
        double light = 0.38 + 0.85 * clamp01(lambert);
        light *= 0.8 + 0.25 * g;  // gullies hold shadow
        QColor c = scaled(rockCol, light);
        // Snow on the summit, reaching further down the gullies.
        double snowLine = 0.25 + 0.07 * (0.5 - g) + 0.04 * (fbm(fx / 12, fy / 40, 3, 504) - 0.5);
        double snow = 1 - smoothstep(snowLine - 0.012, snowLine + 0.012, hf);
        QColor snowCol = mix(hex(0x9FB0C8), hex(0xFFFFFF), clamp01(0.15 + 0.95 * lambert));
        c = mix(c, snowCol, snow);
        // Grass and scrub towards the foot, where the mountain meets the meadow.
        double scrub = smoothstep(0.74, 0.94, hf + 0.1 * (fbm(fx / 20, fy / 20, 3, 505) - 0.5));
        double dots = smoothstep(0.58, 0.72, fbm(fx / 2.6, fy / 2.6, 2, 506));
        c = mix(c, scaled(hex(0x5E6B3A), 0.5 + 0.6 * clamp01(lambert)), scrub * dots * 0.85);
        // The foot runs out into the turf of the hill it stands on.
        double meadow = smoothstep(0.9, 0.985, hf + 0.05 * (fbm(fx / 9, 0.5, 2, 513) - 0.5));
        QColor turf = mix(hex(0x6A7538), hex(0x8C9148), fbm(fx / 3.5, fy / 2.5, 3, 615));
        return mix(c, scaled(turf, 0.85 + 0.25 * clamp01(lambert)), 0.95 * meadow);
    });

    // A darker line along the skyline of the shaded flank and a light one
    // along the sunlit flank, for a crisp silhouette against the sky.
    p.setClipPath(rock);
    p.fillPath(stroked(polyline(toPolygon(Path(outline.begin() + 5, outline.end()))), 1.8), hex(0x3E3024, 0.45));
    p.fillPath(stroked(polyline(toPolygon(Path(outline.begin(), outline.begin() + 6))), 1.4), hex(0xFFF4DC, 0.35));
    p.end();
    return img;
}

// The ground strip under the terrain view: Left 0, Top 8640, 15255 x 615
// twips in the view, drawn at 2x (7.5 twips per pixel). Its top row meets the
// bottom of the mountain window. It draws earth and grass, never rock:
// - under the mountain a green hill whose top is at the mountain's feet
//   (about 8650), where the shell's near-ground band begins (8655, from x
//   825 to 3460), so the mountain's flanks end on turf;
// - its near side falls steeply to the plain at 9170, staying below the
//   lowest shell's path (30 degrees, 250 m/s: about 8870 high at x 760);
// - its far side falls from the mountain's right foot (4250) to the plain
//   before the nearest target (Left 4382);
// - the plain, with the gun's emplacement at the left end.
// Above the ground it is transparent, except for low far hills on the horizon.
QImage drawGround() {
    const int W = 2034, H = 82;
    const double plain = 530 / kTwips2x;  // surface of the plain, from the top
    const double upland = -1.0;  // the hill fills the strip up to the mountain window
    auto undulate = [](double tw) { return 1.4 * std::sin(tw / 900) + 1.4 * (fbm(tw / 700, 0.5, 3, 601) - 0.5); };
    auto surface = [&](double x) {  // x in pixels, returns y of the ground
        double tw = x * kTwips2x;
        if (tw < 560) return plain + undulate(tw) * 0.4;
        if (tw < 825) {  // the bank up to the upland, steepest at its top
            double t = (tw - 560) / 265;
            return lerp(plain + undulate(560) * 0.4, upland, std::pow(t, 2.6));
        }
        if (tw < 4200) return upland + 0.4 * (fbm(tw / 300, 1.5, 2, 614) - 0.5);
        if (tw < 4370) {  // the far bank: a rounded shoulder, then scree
            double t = (tw - 4200) / 170;
            return lerp(upland, plain + undulate(4370), 1 - (1 - t) * (1 - t));
        }
        return plain + undulate(tw);
    };

    QImage img = canvas(W, H, 1);
    QPainter p;
    begin(p, img, 1);

    // Far hills on the horizon, in the haze.
    QPolygonF hp;
    for (int x = 0; x <= W; x += 2) hp << QPointF(x, plain - 6 - 20 * fbm(x / 170.0, 2.0, 4, 602));
    hp << QPointF(W, H) << QPointF(0, H);
    p.fillPath(polygon(hp), linear({0, plain - 26}, {0, plain}, {{0, hex(0x9FB1B2)}, {1, hex(0xB9C5BC)}}));

    // The ground itself: layered soil under a crust of grass.
    QPolygonF gp;
    for (int x = 0; x <= W; ++x) gp << QPointF(x, surface(x));
    gp << QPointF(W, H + 1) << QPointF(0, H + 1);
    const QGradientStops soilColours = {{0, hex(0xB39466)}, {0.5, hex(0x977650)}, {1, hex(0x6E553A)}};
    fillShaded(p, polygon(gp), [&](double x, double y) {
        double tw = x * kTwips2x;
        double depth = y - surface(x);
        double layers = 0.5 + 0.5 * std::sin(y / 2.2 + 3 * fbm(x / 40, y / 10, 3, 603));
        QColor soil = gradientAt(soilColours, clamp01(y / H));
        soil = scaled(soil, 0.93 + 0.09 * layers);
        QColor c = scaled(soil, 1 + 0.08 * (fbm(x / 3, y / 3, 2, 604) - 0.5));
        // The hill under the mountain, above the plain's level: turf with
        // patches of bare earth, lit on the side facing the gun.
        double hill = (1 - smoothstep(plain - 4, plain + 1, y - 0.8 * undulate(tw))) * smoothstep(540, 600, tw) *
                      (1 - smoothstep(4370, 4420, tw));
        if (hill > 0) {
            double light = tw < 900 ? 1.1 : (tw > 4150 ? 0.82 : 1.0);
            light *= 1 - 0.12 * smoothstep(0, 40, depth);
            QColor turf = mix(hex(0x6A7538), hex(0x8C9148), fbm(x / 7, y / 5, 3, 615));
            double bare = smoothstep(0.64, 0.76, fbm(x / 18, y / 9, 3, 616));
            turf = mix(turf, scaled(soil, 1.05), 0.45 * bare);
            c = mix(c, scaled(turf, light), hill);
        }
        double grass = (1 - smoothstep(1.5, 4.5, depth + 2 * fbm(x / 6, 0.2, 2, 605))) * (1 - hill);
        c = mix(c, hex(0x79803F), grass * 0.85);
        // Scrub on the hill's turf.
        double scrub = smoothstep(0.58, 0.72, fbm(x / 2.6, y / 2.6, 2, 506)) * hill;
        return mix(c, hex(0x4E5E2C), scrub * 0.55);
    });

    // Shrubs and rocks on the plain.
    Rng rng(606);
    QPainterPath shrubs, rocks;
    for (int i = 0; i < 170; ++i) {
        double x = rng.range(0, W);
        double tw = x * kTwips2x;
        bool onPlain = tw < 420 || tw > 4560;
        double y = surface(x);
        if (!onPlain) continue;
        if (rng.uniform() < 0.65) {
            double r = rng.range(1.4, 3.2);
            shrubs.addPath(circle({x, y - r * 0.55}, r));
            shrubs.addPath(circle({x + r * 0.8, y - r * 0.3}, r * 0.7));
        } else {
            double r = rng.range(1.0, 2.2);
            rocks.addPath(ellipse({x, y - r * 0.3}, r * 1.4, r));
        }
    }
    shrubs.setFillRule(Qt::WindingFill);
    rocks.setFillRule(Qt::WindingFill);
    softFill(p, shrubs, 1, hex(0x2A2414, 0.35), {1, 0});
    fillShaded(p, shrubs, [](double x, double y) { return mix(hex(0x4E5E2C), hex(0x7A8A44), fbm(x / 2, y / 2, 2, 607)); });
    p.fillPath(rocks, linear({0, 60}, {0, 72}, {{0, hex(0xC8B898)}, {1, hex(0x857258)}}));

    // The gun's emplacement at the left end: a low sandbag wall.
    QPainterPath bags;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5 - row; ++i) bags.addPath(ellipse({6.0 + i * 7.0 + row * 3.5, plain - 2 - row * 3.6}, 3.9, 2.2));
    bags.setFillRule(Qt::WindingFill);
    softFill(p, bags, 1, hex(0x2A2012, 0.45), {1, 1});
    p.fillPath(bags, linear({0, plain - 9}, {0, plain + 1}, {{0, hex(0xDCC894)}, {1, hex(0x9C8454)}}));
    p.end();
    return img;
}

// The target: a tank in the field, facing the gun (to the left).
QImage drawTarget() {
    const int W = 34, H = 18;  // 255 x 135 twips at 2x
    QImage img = canvas(W, H, 1);
    QPainter p;
    begin(p, img, 1);
    p.fillPath(ellipse({17, 17.6}, 17, 2.6), hex(0x8C7250, 0.75));
    p.fillPath(roundRect(3.5, 11.2, 31, 16.8, 2.8), hex(0x2C2C28));
    QPainterPath wheels;
    for (int i = 0; i < 6; ++i) wheels.addPath(circle({7.0 + i * 4.0, 14.1}, 1.55));
    p.fillPath(wheels, radial({0, 12}, 40, {{0, hex(0x6E6E64)}, {1, hex(0x5A5A52)}}));
    auto camo = [](double x, double y) {
        double n = fbm(x / 4.0, y / 4.0, 2, 701);
        QColor c = n < 0.42 ? hex(0x3F4A28) : (n < 0.58 ? hex(0x5D6B38) : hex(0x7A7246));
        return scaled(c, 1.15 - 0.05 * y / 2.0 * 0.4);
    };
    fillShaded(p, polygon(QPolygonF{QPointF(2.5, 11.6), QPointF(5.5, 8.2), QPointF(30.5, 8.2), QPointF(32.2, 11.6)}), camo);
    fillShaded(p, polygon(QPolygonF{QPointF(10.5, 8.4), QPointF(12.5, 4.6), QPointF(22, 4.2), QPointF(25.5, 6.2), QPointF(25.5, 8.4)}),
               camo);
    p.fillPath(line({0.8, 5.9}, {12, 5.9}, 1.5).united(line({0.8, 5.9}, {2.2, 5.9}, 2.3)), hex(0x3A4224));  // barrel, muzzle brake
    // Light on the top edges.
    p.fillPath(line({5.8, 8.6}, {30.2, 8.6}, 0.8).united(line({12.8, 5.0}, {21.6, 4.7}, 0.8)), hex(0xC8C88A, 0.6));
    p.end();
    return img;
}

// The explosion burst: Left = the target's Left, Top 8700, 450 x 540 twips
// in the view, so it stands on the ground where the target was.
QImage drawBurst() {
    const int W = 60, H = 72;
    const Vec2 c{30, 46};
    QImage img = canvas(W, H, 1);

    // Fire: a turbulent ball with flame tongues, hottest in the middle.
    const QGradientStops fire = {{0.0, hex(0x5A1206, 0.0)}, {0.18, hex(0x8A1C08, 0.85)}, {0.38, hex(0xD8420E)},
                                 {0.6, hex(0xFF9A1E)},      {0.8, hex(0xFFDD5A)},       {1.0, hex(0xFFFFE8)}};
    // Smoke: a dark cloud rising above and behind the fire.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double px = x + 0.5, py = y + 0.5;
            Vec2 d{px - c.x, (py - c.y) * 1.05};
            double r = std::hypot(d.x, d.y), a = std::atan2(d.y, d.x);
            double lift = py < c.y ? 1.0 : 0.7;  // flatter along the ground
            double sr = 26 * lift * (0.75 + 0.5 * fbm(std::cos(a) * 1.6 + 5, std::sin(a) * 1.6 + 5, 3, 811));
            double smoke = (1 - smoothstep(sr * 0.6, sr, r + 6 * fbm(px / 6, py / 6, 3, 812))) *
                           (1 - smoothstep(c.y + 4, c.y + 14, py));
            if (smoke > 0) blend(img, x, y, mix(hex(0x2A2420), hex(0x6A5A4C), fbm(px / 5, py / 5, 3, 813)), 0.88 * smoke);
            // Flames: the radius wanders with the angle, spikier upwards.
            double tongues = fbm(std::cos(a) * 3.2 + 9, std::sin(a) * 3.2 + 9, 4, 814);
            double fr = (13 + 15 * smoothstep(0.35, 0.75, tongues)) * lift;
            double turb = fbm(px / 4.0, py / 4.0, 3, 815);
            double heat = clamp01((1 - r / fr) * 1.25 + 0.35 * (turb - 0.5));
            if (heat > 0) blend(img, x, y, gradientAt(fire, heat));
        }

    // Sparks and flying fragments.
    QPainter p;
    begin(p, img, 1);
    Rng rng(801);
    QPainterPath sparks, bits;
    for (int i = 0; i < 20; ++i) {
        double a = rng.range(-kPi * 0.95, -kPi * 0.05), dist = rng.range(18, 29);
        Vec2 tip = c + Vec2{std::cos(a) * dist, std::sin(a) * dist};
        Vec2 tail = c + Vec2{std::cos(a) * (dist - 3.5), std::sin(a) * (dist - 3.5)};
        if (i % 3 == 0) bits.addPath(circle(tip, rng.range(0.8, 1.3)));
        else sparks.addPath(line(tail, tip, 0.8));
    }
    sparks.setFillRule(Qt::WindingFill);
    bits.setFillRule(Qt::WindingFill);
    p.fillPath(sparks, hex(0xFFE48A, 0.95));
    p.fillPath(bits, hex(0x1E1612));

    // Flash on the ground.
    softFill(p, ellipse({30, 68}, 27, 3.8), 1, hex(0xFFA040, 0.6));
    p.end();
    return img;
}

}  // namespace pictures
