// Pictures of the terrain view (the ballistic simulator): sky, the magnified
// mountain, the ground strip, the target and the explosion burst.
#include <algorithm>
#include <cmath>

#include "pictures/Pictures.h"
#include "raster/Noise.h"

namespace pictures {

using namespace raster;

namespace {

constexpr double kTwips2x = 7.5;  // twips per pixel when drawn at 2x

// The pale sky low over the horizon: the bottom row of the sky picture, which
// the terrain view's own background colour continues down to the ground
// (RGB 214, 226, 228).
const Rgba kLowSky = hex(0xD6E2E4);

}  // namespace

Image drawSky() {
    const int W = 1000, H = 254;  // 15000 x 3800 twips
    Image img(W, H);
    paintAll(img, linearGradient({0, 0}, {0, double(H)},
                                 {{0, hex(0x2C5A8C)}, {0.45, hex(0x5F8FBF)}, {0.8, hex(0xA3C3DC)}, {1, kLowSky}}));

    // High cirrus streaks.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double s = smoothstep(0.55, 0.8, fbm(x / 260.0, y / 9.0, 4, 401)) * (1 - smoothstep(40, 110, y));
            img.blend(x, y, hex(0xFFFFFF), static_cast<float>(0.35 * s));
        }

    // Cumulus: clusters of rounded heaps with flat bases, lit from above.
    Mask heaps(W, H);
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
            addCircle(heaps, {x, base - r * 0.7 - rng.range(0, tall * 0.3) * std::sin(kPi * t)}, r);
        }
        addPolygon(heaps, rectPath(cx - width / 2 + 4, base - tall * 0.45, cx + width / 2 - 4, base));
    }
    Mask soft = blurred(heaps, 3);
    Mask dome = blurred(heaps, 8);  // a rounded surface for the shading
    const double lx = -0.35, ly = -0.8, lz = 0.5, ll = std::sqrt(lx * lx + ly * ly + lz * lz);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double n = fbm(x / 10.0, y / 8.0, 4, 403);
            double d = smoothstep(0.28, 0.6, soft.at(x, y) + 0.5 * (n - 0.5));
            if (d <= 0.001) continue;
            double gx = (dome.sample(x + 1, y) - dome.sample(x - 1, y)) * 30;
            double gy = (dome.sample(x, y + 1) - dome.sample(x, y - 1)) * 30;
            double nl = std::sqrt(gx * gx + gy * gy + 1);
            double lit = (-gx * lx - gy * ly + lz) / (nl * ll);
            lit = clamp01(0.25 + 0.95 * lit + 0.25 * (fbm(x / 6.0, y / 6.0, 3, 406) - 0.5));
            Rgba col = mix(hex(0x8D9CB2), hex(0xFFFFFF), static_cast<float>(lit));
            col = mix(col, hex(0xFFF1DA), static_cast<float>(0.25 * lit * lit));
            img.blend(x, y, col, static_cast<float>(d * 0.97));
        }

    return img;
}

// The magnified mountain. Its silhouette follows the collision outline of
// the view at any stretched height: the top edge at x lies at the fraction
// f(x) of the picture's height, with f = 1 at both feet, 0.7 at x 570..600,
// 0.2 at 1080..1110, 0.12 at the summit (1320), 0.2 at 1560 and 0.75 at 2760
// twips; everything above it is transparent.
Image drawMountain() {
    const int W = 462, H = 534;  // 3460 x 4000 twips at 2x
    auto pt = [&](double twipsX, double f) { return Vec2{twipsX / kTwips2x, f * H}; };
    const Path outline = {pt(0, 1.0),    pt(600, 0.7),  pt(570, 0.7),  pt(1110, 0.2), pt(1080, 0.2),
                          pt(1320, 0.12), pt(1560, 0.2), pt(2760, 0.75), pt(3460, 1.0)};
    Path rock = outline;
    rock.push_back({W + 1.0, H + 1.0});
    rock.push_back({-1.0, H + 1.0});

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
    // run down from the summit.
    std::vector<double> relief(static_cast<std::size_t>(W) * H);
    std::vector<double> furrow(static_cast<std::size_t>(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double px = x + 0.5, py = y + 0.5;
            double d = edgeDistance(px, py);
            double fall = std::atan2(px - summit.x, py - summit.y + 20);
            double r = std::hypot(px - summit.x, py - summit.y);
            double g = ridged(fall * 9.0 + 3, r / 70.0 + 0.3 * fbm(px / 30, py / 30, 2, 507), 4, 508);
            double detail = fbm(px / 7.0, py / 7.0, 4, 509);
            std::size_t i = static_cast<std::size_t>(y) * W + x;
            furrow[i] = g;
            relief[i] = 70 * std::sqrt(std::min(d, 220.0) / 70) + 16 * g * smoothstep(0, 30, d) + 5 * detail;
        }
    auto reliefAt = [&](int x, int y) {
        x = std::clamp(x, 0, W - 1);
        y = std::clamp(y, 0, H - 1);
        return relief[static_cast<std::size_t>(y) * W + x];
    };
    const double lx = -0.62, ly = -0.55, lz = 0.56, ll = std::sqrt(lx * lx + ly * ly + lz * lz);

    Image img(W, H);
    Mask m(W, H);
    addPolygon(m, rock);
    paint(img, m, [&](double fx, double fy) {
        int x = static_cast<int>(fx), y = static_cast<int>(fy);
        double gx = (reliefAt(x + 1, y) - reliefAt(x - 1, y)) * 0.5;
        double gy = (reliefAt(x, y + 1) - reliefAt(x, y - 1)) * 0.5;
        double nl = std::sqrt(gx * gx + gy * gy + 1);
        double lambert = (-gx * lx - gy * ly + lz) / (nl * ll);
        double g = furrow[static_cast<std::size_t>(std::clamp(y, 0, H - 1)) * W + std::clamp(x, 0, W - 1)];
        double hf = fy / H;
        double strata = 0.5 + 0.5 * std::sin(fy / 5.0 + 5 * fbm(fx / 50, fy / 20, 3, 503));
        Rgba rockCol = gradientAt({{0, hex(0xB7AEA2)}, {0.35, hex(0xA99278)}, {0.7, hex(0x9A7B5C)}, {1, hex(0x86694A)}},
                                  static_cast<float>(hf + 0.1 * (fbm(fx / 25, fy / 25, 3, 510) - 0.5)));
        rockCol = scaled(rockCol, static_cast<float>(0.94 + 0.1 * strata));
        double light = 0.38 + 0.85 * clamp01(lambert);
        light *= 0.8 + 0.25 * g;  // gullies hold shadow
        Rgba c = scaled(rockCol, static_cast<float>(light));
        // Snow on the summit, reaching further down the gullies.
        double snowLine = 0.25 + 0.07 * (0.5 - g) + 0.04 * (fbm(fx / 12, fy / 40, 3, 504) - 0.5);
        double snow = 1 - smoothstep(snowLine - 0.012, snowLine + 0.012, hf);
        Rgba snowCol = mix(hex(0x9FB0C8), hex(0xFFFFFF), static_cast<float>(clamp01(0.15 + 0.95 * lambert)));
        c = mix(c, snowCol, static_cast<float>(snow));
        // Scrub towards the foot.
        double scrub = smoothstep(0.74, 0.94, hf + 0.1 * (fbm(fx / 20, fy / 20, 3, 505) - 0.5));
        double dots = smoothstep(0.58, 0.72, fbm(fx / 2.6, fy / 2.6, 2, 506));
        c = mix(c, scaled(hex(0x5E6B3A), static_cast<float>(0.5 + 0.6 * clamp01(lambert))), static_cast<float>(scrub * dots * 0.85));
        return c;
    });

    // A darker line along the skyline of the shaded flank and a light one
    // along the sunlit flank, for a crisp silhouette against the sky.
    Mask shadeEdge(W, H), litEdge(W, H);
    addPolyline(shadeEdge, Path(outline.begin() + 5, outline.end()), 1.8);
    addPolyline(litEdge, Path(outline.begin(), outline.begin() + 6), 1.4);
    multiply(shadeEdge, m);
    multiply(litEdge, m);
    paint(img, shadeEdge, hex(0x3E3024, 0.45f));
    paint(img, litEdge, hex(0xFFF4DC, 0.35f));
    return img;
}

// The ground strip under the terrain view: Left 0, Top 8640, 15255 x 615
// twips in the view. Under the mountain (790..4250) it is the mountain's own
// foot, solid to the top; either side it falls to the plain at 9170, where
// the gun stands on the left and the target on the right. Above the ground
// it is transparent, except for low far hills on the horizon.
Image drawGround() {
    const int W = 2034, H = 82;
    const double plain = 530 / kTwips2x;  // surface of the plain, from the top
    auto undulate = [](double tw) { return 1.4 * std::sin(tw / 900) + 1.4 * (fbm(tw / 700, 0.5, 3, 601) - 0.5); };
    // The lowest shell (30 degrees, 250 m/s) passes about 8870 twips high at
    // x 760, so the ground left of the mountain stays below that and rises in
    // a cliff just before the mountain's foot, where the view's ground test
    // begins (x 825).
    auto surface = [&](double x) {  // x in pixels, returns y of the ground
        double tw = x * kTwips2x;
        if (tw < 540) return plain + undulate(tw) * 0.4;
        if (tw < 735) {  // a low rise in front of the cliff
            double t = (tw - 540) / 195;
            return plain - (210 / kTwips2x) * (3 * t * t - 2 * t * t * t);
        }
        if (tw < 800) {  // the cliff
            double t = (tw - 735) / 65;
            return (320 / kTwips2x) * (1 - std::pow(t, 0.55));
        }
        if (tw < 4250) return 0.0;
        if (tw < 4330) {  // the cliff on the far side
            double t = (tw - 4250) / 80;
            return (460 / kTwips2x) * std::pow(t, 0.5);
        }
        if (tw < 4430) {  // scree at its foot
            double t = (tw - 4330) / 100;
            return lerp(460 / kTwips2x, plain + undulate(tw), t * (2 - t));
        }
        return plain + undulate(tw);
    };
    auto underMountain = [&](double x) {  // 1 where the ground belongs to the mountain
        double tw = x * kTwips2x;
        return smoothstep(600, 760, tw) * (1 - smoothstep(4300, 4440, tw));
    };

    Image img(W, H);

    // Far hills on the horizon, in the haze.
    Mask hills(W, H);
    Path hp;
    for (int x = 0; x <= W; x += 2) hp.push_back({double(x), plain - 6 - 20 * fbm(x / 170.0, 2.0, 4, 602)});
    hp.push_back({double(W), double(H)});
    hp.push_back({0, double(H)});
    addPolygon(hills, hp);
    paint(img, hills, linearGradient({0, plain - 26}, {0, plain}, {{0, hex(0x9FB1B2)}, {1, hex(0xB9C5BC)}}));

    // The ground itself.
    Mask ground(W, H);
    Path gp;
    for (int x = 0; x <= W; ++x) gp.push_back({double(x), surface(x)});
    gp.push_back({double(W), double(H + 1)});
    gp.push_back({0, double(H + 1)});
    addPolygon(ground, gp);
    paint(img, ground, [&](double x, double y) {
        double tw = x * kTwips2x;
        double depth = y - surface(x);
        double rockiness = underMountain(x);
        // Plain: layered soil under a crust of grass.
        double layers = 0.5 + 0.5 * std::sin(y / 2.2 + 3 * fbm(x / 40, y / 10, 3, 603));
        Rgba soil = gradientAt({{0, hex(0xB39466)}, {0.5, hex(0x977650)}, {1, hex(0x6E553A)}}, static_cast<float>(clamp01(y / H)));
        soil = scaled(soil, static_cast<float>(0.93 + 0.09 * layers));
        // The mountain's foot: the same rock as its lower slopes, ledged and
        // lit from the upper left, with scrub.
        auto relief = [&](double rx, double ry) {
            return 3 * fbm(rx / 9, ry / 4, 4, 609) + 1.5 * ridged(rx / 14, ry / 5, 3, 611) + 0.8 * std::sin(ry / 3.1 + 2 * fbm(rx / 30, ry / 8, 2, 612));
        };
        double gx = relief(x + 1, y) - relief(x - 1, y), gy = relief(x, y + 1) - relief(x, y - 1);
        double lambert = (0.62 * gx + 0.55 * gy + 0.56) / (std::sqrt(gx * gx + gy * gy + 1) * 0.999);
        Rgba rock = scaled(hex(0x84674A), static_cast<float>(0.55 + 0.6 * clamp01(lambert)));
        double joints = fbm(x / 1.5, y / 12, 3, 610);  // vertical jointing of the cliffs
        double cliff = (tw > 720 && tw < 800) || (tw > 4250 && tw < 4340) ? 1.0 : 0.0;
        rock = scaled(rock, static_cast<float>(1 + cliff * 0.3 * (joints - 0.5)));
        double slopeLight = tw < 800 ? 1.15 : (tw > 4250 ? 0.72 : 1.0);
        rock = scaled(rock, static_cast<float>(slopeLight * (1 - 0.25 * clamp01(y / H))));
        Rgba c = mix(soil, rock, static_cast<float>(rockiness));
        c = scaled(c, static_cast<float>(1 + 0.08 * (fbm(x / 3, y / 3, 2, 604) - 0.5)));
        double scrub = smoothstep(0.58, 0.72, fbm(x / 2.6, y / 2.6, 2, 506)) * rockiness * (1 - smoothstep(30, 80, y));
        c = mix(c, hex(0x5E6B3A), static_cast<float>(scrub * 0.8));
        double grass = (1 - smoothstep(1.5, 4.5, depth + 2 * fbm(x / 6, 0.2, 2, 605))) * (1 - rockiness);
        return mix(c, hex(0x79803F), static_cast<float>(grass * 0.85));
    });

    // Shrubs and rocks on the plain.
    Rng rng(606);
    Mask shrubs(W, H), rocks(W, H);
    for (int i = 0; i < 170; ++i) {
        double x = rng.range(0, W);
        double tw = x * kTwips2x;
        bool onPlain = tw < 420 || tw > 4560;
        double y = surface(x);
        if (!onPlain) continue;
        if (rng.uniform() < 0.65) {
            double r = rng.range(1.4, 3.2);
            addCircle(shrubs, {x, y - r * 0.55}, r);
            addCircle(shrubs, {x + r * 0.8, y - r * 0.3}, r * 0.7);
        } else {
            double r = rng.range(1.0, 2.2);
            addEllipse(rocks, {x, y - r * 0.3}, r * 1.4, r);
        }
    }
    dropShadow(img, shrubs, 1, 0, 1, hex(0x2A2414, 0.35f));
    paint(img, shrubs, [](double x, double y) { return mix(hex(0x4E5E2C), hex(0x7A8A44), static_cast<float>(fbm(x / 2, y / 2, 2, 607))); });
    paint(img, rocks, linearGradient({0, 60}, {0, 72}, {{0, hex(0xC8B898)}, {1, hex(0x857258)}}));

    // The gun's emplacement at the left end: a low sandbag wall.
    Mask bags(W, H);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5 - row; ++i) addEllipse(bags, {6.0 + i * 7.0 + row * 3.5, plain - 2 - row * 3.6}, 3.9, 2.2);
    dropShadow(img, bags, 1, 1, 1, hex(0x2A2012, 0.45f));
    paint(img, bags, linearGradient({0, plain - 9}, {0, plain + 1}, {{0, hex(0xDCC894)}, {1, hex(0x9C8454)}}));
    return img;
}

// The target: a tank in the field, facing the gun (to the left).
Image drawTarget() {
    const int W = 34, H = 18;  // 255 x 135 twips at 2x
    Image img(W, H);
    Mask mound(W, H), tracks(W, H), hull(W, H), turret(W, H), barrel(W, H), wheels(W, H);
    addEllipse(mound, {17, 17.6}, 17, 2.6);
    addPolygon(tracks, roundRectPath(3.5, 11.2, 31, 16.8, 2.8));
    for (int i = 0; i < 6; ++i) addCircle(wheels, {7.0 + i * 4.0, 14.1}, 1.55);
    addPolygon(hull, {{2.5, 11.6}, {5.5, 8.2}, {30.5, 8.2}, {32.2, 11.6}});
    addPolygon(turret, {{10.5, 8.4}, {12.5, 4.6}, {22, 4.2}, {25.5, 6.2}, {25.5, 8.4}});
    addLine(barrel, {0.8, 5.9}, {12, 5.9}, 1.5);
    addLine(barrel, {0.8, 5.9}, {2.2, 5.9}, 2.3);  // muzzle brake

    paint(img, mound, hex(0x8C7250, 0.75f));
    paint(img, tracks, hex(0x2C2C28));
    paint(img, wheels, radialGradient({0, 12}, 40, {{0, hex(0x6E6E64)}, {1, hex(0x5A5A52)}}));
    auto camo = [](double x, double y) {
        double n = fbm(x / 4.0, y / 4.0, 2, 701);
        Rgba c = n < 0.42 ? hex(0x3F4A28) : (n < 0.58 ? hex(0x5D6B38) : hex(0x7A7246));
        return scaled(c, static_cast<float>(1.15 - 0.05 * y / 2.0 * 0.4));
    };
    paint(img, hull, camo);
    paint(img, turret, camo);
    paint(img, barrel, hex(0x3A4224));
    // Light on the top edges.
    Mask hi(W, H);
    addLine(hi, {5.8, 8.6}, {30.2, 8.6}, 0.8);
    addLine(hi, {12.8, 5.0}, {21.6, 4.7}, 0.8);
    paint(img, hi, hex(0xC8C88A, 0.6f));
    return img;
}

// The explosion burst: Left = the target's Left, Top 8700, 450 x 540 twips
// in the view, so it stands on the ground where the target was.
Image drawBurst() {
    const int W = 60, H = 72;
    const Vec2 c{30, 46};
    Image img(W, H);

    // Fire: a turbulent ball with flame tongues, hottest in the middle.
    const std::vector<Stop> fire = {{0.0f, hex(0x5A1206, 0.0f)}, {0.18f, hex(0x8A1C08, 0.85f)}, {0.38f, hex(0xD8420E)},
                                    {0.6f, hex(0xFF9A1E)},      {0.8f, hex(0xFFDD5A)},       {1.0f, hex(0xFFFFE8)}};
    // Smoke: a dark cloud rising above and behind the fire.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double px = x + 0.5, py = y + 0.5;
            Vec2 d{px - c.x, (py - c.y) * 1.05};
            double r = std::hypot(d.x, d.y), a = std::atan2(d.y, d.x);
            double lift = py < c.y ? 1.0 : 0.7;  // flatter along the ground
            // Smoke.
            double sr = 26 * lift * (0.75 + 0.5 * fbm(std::cos(a) * 1.6 + 5, std::sin(a) * 1.6 + 5, 3, 811));
            double smoke = (1 - smoothstep(sr * 0.6, sr, r + 6 * fbm(px / 6, py / 6, 3, 812))) *
                           (1 - smoothstep(c.y + 4, c.y + 14, py));
            if (smoke > 0)
                img.blend(x, y, mix(hex(0x2A2420), hex(0x6A5A4C), static_cast<float>(fbm(px / 5, py / 5, 3, 813))),
                          static_cast<float>(0.88 * smoke));
            // Flames: the radius wanders with the angle, spikier upwards.
            double tongues = fbm(std::cos(a) * 3.2 + 9, std::sin(a) * 3.2 + 9, 4, 814);
            double fr = (13 + 15 * smoothstep(0.35, 0.75, tongues)) * lift;
            double turb = fbm(px / 4.0, py / 4.0, 3, 815);
            double heat = clamp01((1 - r / fr) * 1.25 + 0.35 * (turb - 0.5));
            if (heat > 0) img.blend(x, y, gradientAt(fire, static_cast<float>(heat)));
        }

    // Sparks and flying fragments.
    Rng rng(801);
    Mask sparks(W, H), bits(W, H);
    for (int i = 0; i < 20; ++i) {
        double a = rng.range(-kPi * 0.95, -kPi * 0.05), d = rng.range(18, 29);
        Vec2 p = c + Vec2{std::cos(a) * d, std::sin(a) * d};
        Vec2 q = c + Vec2{std::cos(a) * (d - 3.5), std::sin(a) * (d - 3.5)};
        if (i % 3 == 0) addCircle(bits, p, rng.range(0.8, 1.3));
        else addLine(sparks, q, p, 0.8);
    }
    paint(img, sparks, hex(0xFFE48A, 0.95f));
    paint(img, bits, hex(0x1E1612));

    // Flash on the ground.
    Mask flash(W, H);
    addEllipse(flash, {30, 68}, 27, 3.8);
    paint(img, blurred(flash, 1), hex(0xFFA040, 0.6f));
    return img;
}

}  // namespace pictures
