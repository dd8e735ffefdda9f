// The terrain map of the main window: a shaded relief map in desert and
// mountain colours, with contours, water, forest, roads, villages, the radar
// station and the gun emplacement.
#include <algorithm>
#include <cmath>

#include "pictures/Pictures.h"
#include "pictures/Terrain.h"
#include "raster/Noise.h"
#include "raster/StrokeFont.h"

namespace pictures {

using namespace raster;

namespace {

const std::vector<Stop> kHypsometric = {
    {0.00f, hex(0x6B7F43)}, {0.07f, hex(0x879656)}, {0.15f, hex(0xBDB584)}, {0.26f, hex(0xD6C79C)},
    {0.40f, hex(0xD2B487)}, {0.54f, hex(0xBE9A6E)}, {0.68f, hex(0xA48B72)}, {0.80f, hex(0xB5AEA4)},
    {0.88f, hex(0xE6E2D8)}, {1.00f, hex(0xF8F6F0)}};

// Dashes along a path: returns the "on" pieces.
std::vector<Path> dashed(const Path& p, double on, double off) {
    std::vector<Path> out;
    bool drawing = true;
    double left = on;
    Path cur{p.front()};
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        Vec2 a = p[i], b = p[i + 1];
        double len = std::hypot(b.x - a.x, b.y - a.y), t = 0;
        while (len - t > left) {
            t += left;
            Vec2 q = a + (b - a) * (t / len);
            if (drawing) {
                cur.push_back(q);
                out.push_back(cur);
            }
            cur = {q};
            drawing = !drawing;
            left = drawing ? on : off;
        }
        left -= len - t;
        if (drawing) cur.push_back(b);
    }
    if (drawing && cur.size() > 1) out.push_back(cur);
    return out;
}

// Direction of the nearest road at a point.
double roadAngleNear(const Terrain& t, Vec2 at, double* distance) {
    double best = 1e9, ang = 0;
    for (const auto* set : {&t.roads(), &t.tracks()})
        for (const Path& r : *set)
            for (std::size_t i = 0; i + 1 < r.size(); ++i) {
                double d = std::hypot(r[i].x - at.x, r[i].y - at.y);
                if (d < best) {
                    best = d;
                    ang = std::atan2(r[i + 1].y - r[i].y, r[i + 1].x - r[i].x);
                }
            }
    if (distance) *distance = best;
    return ang;
}

void drawRelief(Image& img, const Terrain& t) {
    const double light[3] = {-0.55, -0.65, 0.52};
    const double lnorm = std::sqrt(light[0] * light[0] + light[1] * light[1] + light[2] * light[2]);
    const double flat = light[2] / lnorm;
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x) {
            double cx = x + 0.5, cy = y + 0.5;
            double h = t.height(cx, cy);
            double wd = t.riverDistance(x, y);
            double dz = t.desert(cx, cy);

            Rgba c = gradientAt(kHypsometric, static_cast<float>(h + 0.02 * (fbm(cx / 9, cy / 9, 2, 61) - 0.5)));
            // Wetter ground near water, sand in the south-east.
            c = mix(c, hex(0x7C9550), static_cast<float>(0.45 * (1 - smoothstep(2, 18, wd)) * (1 - smoothstep(0.2, 0.45, h))));
            c = mix(c, hex(0xE0C78F), static_cast<float>(0.75 * dz * (1 - smoothstep(0.45, 0.6, h))));
            // Dune crests catch the light.
            double dune = std::sin((cx * 0.8 + cy * 0.6) / 6.5 + 6 * fbm(cx / 70, cy / 70, 3, 22));
            c = mix(c, hex(0xF0DDAA), static_cast<float>(dz * 0.25 * smoothstep(0.6, 1.0, dune)));
            // Forest floor.
            c = mix(c, hex(0x66773F), static_cast<float>(0.45 * t.forest(x, y)));

            // Fields: a tilted patchwork on the valley floor and round the villages.
            double field = (1 - smoothstep(0.05, 0.1, h)) * smoothstep(4, 8, wd) * (1 - dz) *
                           smoothstep(0.35, 0.55, fbm(cx / 45, cy / 45, 3, 65));
            for (const Village& v : t.villages()) {
                double dv = std::hypot(cx - v.centre.x, cy - v.centre.y);
                field = std::max(field, (1 - smoothstep(v.radius + 10, v.radius + 34, dv)) * (1 - dz) *
                                            (1 - smoothstep(0.3, 0.45, h)));
            }
            field *= 1 - smoothstep(0.2, 0.5, t.forest(x, y));
            if (field > 0.01) {
                double ca = std::cos(0.32), sa = std::sin(0.32);
                double u = cx * ca + cy * sa, w = -cx * sa + cy * ca;
                int row = static_cast<int>(std::floor(w / 11));
                double uu = u / (12 + 12 * latticeValue(row, 9, 66)) + latticeValue(row, 7, 62) * 3;
                int col = static_cast<int>(std::floor(uu));
                double tint = latticeValue(col, row, 63);
                static const Rgba kFields[] = {hex(0x8FA55C), hex(0xB3AE68), hex(0xA08C58), hex(0x7A9552), hex(0xB9AB74)};
                Rgba f = kFields[static_cast<int>(tint * 5) % 5];
                double edge = std::min({uu - col, col + 1 - uu, (w / 11 - row), row + 1 - w / 11});
                c = mix(c, f, static_cast<float>(0.3 * field));
                if (edge * 11 < 0.6) c = mix(c, hex(0x5E6A38), static_cast<float>(0.22 * field));
            }

            // Hill shading, light from the north-west.
            double gx = (t.height(cx + 1, cy) - t.height(cx - 1, cy)) * 0.5 * 95;
            double gy = (t.height(cx, cy + 1) - t.height(cx, cy - 1)) * 0.5 * 95;
            double nlen = std::sqrt(gx * gx + gy * gy + 1);
            double shade = (-gx * light[0] - gy * light[1] + light[2]) / (nlen * lnorm);
            double k = std::clamp(1 + 0.55 * (shade - flat), 0.55, 1.2);
            c = scaled(c, static_cast<float>(k));

            // Printed-paper grain.
            c = scaled(c, static_cast<float>(1 + 0.035 * (latticeValue(x, y, 64) - 0.5)));
            c.a = 1;
            img.at(x, y) = c;
        }
}

void drawContours(Image& img, const Terrain& t) {
    const double interval = 0.036;
    for (int y = 1; y < kMapHeight - 1; ++y)
        for (int x = 1; x < kMapWidth - 1; ++x) {
            double cx = x + 0.5, cy = y + 0.5;
            if (t.riverDistance(x, y) < 3) continue;
            double h = t.height(cx, cy);
            double gx = (t.height(cx + 1, cy) - t.height(cx - 1, cy)) * 0.5;
            double gy = (t.height(cx, cy + 1) - t.height(cx, cy - 1)) * 0.5;
            double g = std::hypot(gx, gy);
            if (g < 1e-5) continue;
            double v = h / interval;
            double level = std::round(v);
            if (level < 1) continue;
            double d = std::fabs(v - level) * interval / g;  // pixels to the contour
            bool index = static_cast<int>(level) % 5 == 0;
            double hw = index ? 0.55 : 0.32;
            double cov = clamp01(hw + 0.5 - d);
            if (cov <= 0) continue;
            Rgba col = h > 0.86 ? hex(0x8C8278) : hex(0x6A4A2C);
            img.blend(x, y, col, static_cast<float>(cov * (index ? 0.5 : 0.3)));
        }
}

void drawWater(Image& img, const Terrain& t) {
    Mask bank(kMapWidth, kMapHeight), water(kMapWidth, kMapHeight), shine(kMapWidth, kMapHeight);
    const Path& r = t.river();
    const std::size_t chunk = 12;
    for (std::size_t i = 0; i + 1 < r.size(); i += chunk) {
        Path piece(r.begin() + i, r.begin() + std::min(r.size(), i + chunk + 1));
        double w = 1.9 + 2.7 * smoothstep(262, 1017, r[i].x);
        addPolyline(bank, piece, w + 1.5);
        addPolyline(water, piece, w);
        addPolyline(shine, piece, std::max(0.6, w * 0.3));
    }
    for (const Path& s : t.streams()) {
        for (std::size_t i = 0; i + 1 < s.size(); i += chunk) {
            Path piece(s.begin() + i, s.begin() + std::min(s.size(), i + chunk + 1));
            double w = 0.9 + 0.9 * static_cast<double>(i) / s.size();
            addPolyline(bank, piece, w + 0.9, 0.7f);
            addPolyline(water, piece, w);
        }
    }
    paint(img, bank, hex(0x3E6784, 0.85f));
    paint(img, water, linearGradient({0, 0}, {kMapWidth, kMapHeight}, {{0, hex(0x6C9DBE)}, {1, hex(0x5F90B2)}}));
    paint(img, shine, hex(0xA9CBDE, 0.5f));
}

void drawForest(Image& img, const Terrain& t) {
    Mask crowns(kMapWidth, kMapHeight), lit(kMapWidth, kMapHeight);
    Rng rng(71);
    const double step = 3.1;
    for (double y = 0; y < kMapHeight; y += step)
        for (double x = 0; x < kMapWidth; x += step) {
            Vec2 p{x + rng.range(0, step), y + rng.range(0, step)};
            double d = t.forest(static_cast<int>(p.x), static_cast<int>(p.y));
            double roll = rng.uniform();
            double r = rng.range(1.15, 1.95);
            if (roll > d * 0.92) continue;
            addCircle(crowns, p, r);
            addCircle(lit, p + Vec2{-0.45, -0.5}, r * 0.55);
        }
    dropShadow(img, crowns, 1, 1, 1, hex(0x2A2A14, 0.55f));
    paint(img, crowns, [](double x, double y) {
        return mix(hex(0x3B5528), hex(0x58723A), static_cast<float>(fbm(x / 5, y / 5, 2, 72)));
    });
    paint(img, lit, hex(0x8DA35C, 0.55f));
}

void drawRoads(Image& img, const Terrain& t) {
    Mask trackMask(kMapWidth, kMapHeight);
    for (const Path& p : t.tracks())
        for (const Path& d : dashed(p, 4.0, 2.4)) addPolyline(trackMask, d, 1.15);
    paint(img, trackMask, hex(0x5E452C, 0.9f));

    Mask casing(kMapWidth, kMapHeight), fill(kMapWidth, kMapHeight);
    for (const Path& p : t.roads()) {
        addPolyline(casing, p, 3.5);
        addPolyline(fill, p, 2.0);
    }
    // Bridges: parapets either side of the road over the river.
    Mask parapets(kMapWidth, kMapHeight);
    for (Vec2 b : t.bridges()) {
        double dist = 0;
        double a = roadAngleNear(t, b, &dist);
        Vec2 along{std::cos(a), std::sin(a)}, side{-std::sin(a), std::cos(a)};
        for (int s : {-1, 1}) {
            Vec2 o = b + side * (2.6 * s);
            addPolyline(parapets, {o - along * 5 + side * (1.2 * s), o - along * 4, o + along * 4, o + along * 5 + side * (1.2 * s)}, 1.0);
        }
    }
    dropShadow(img, casing, 1, 1, 1, hex(0x2A2010, 0.3f));
    paint(img, casing, hex(0x4A3524));
    paint(img, fill, hex(0xD9743E));
    paint(img, parapets, hex(0x2C2219));
}

void drawVillages(Image& img, const Terrain& t) {
    Rng rng(81);
    Mask ground(kMapWidth, kMapHeight), shadow(kMapWidth, kMapHeight);
    struct House {
        Path outline;
        Path ridge;
        bool tiled;
    };
    std::vector<House> houses;
    std::vector<Vec2> placed;
    for (const Village& v : t.villages()) {
        addCircle(ground, v.centre, v.radius * 0.9, 0.5f);
        int made = 0;
        for (int attempt = 0; attempt < 400 && made < v.houses; ++attempt) {
            double ang = rng.range(0, 2 * kPi), rad = v.radius * std::sqrt(rng.uniform());
            Vec2 c = v.centre + Vec2{std::cos(ang) * rad, std::sin(ang) * rad};
            double roadDist = 0;
            double dir = roadAngleNear(t, c, &roadDist);
            if (roadDist < 3.4 || t.riverDistance(int(c.x), int(c.y)) < 5) continue;
            bool clash = false;
            for (Vec2 q : placed)
                if (std::hypot(q.x - c.x, q.y - c.y) < 4.6) clash = true;
            if (clash) continue;
            placed.push_back(c);
            ++made;
            if (rng.uniform() < 0.35) dir += kPi / 2;
            dir += rng.range(-0.08, 0.08);
            double hw = rng.range(1.5, 2.5), hh = rng.range(1.05, 1.5);
            Path box = transformed(rectPath(-hw, -hh, hw, hh), {0, 0}, 1, dir, c);
            Path ridge = transformed({{-hw + 0.5, 0}, {hw - 0.5, 0}}, {0, 0}, 1, dir, c);
            houses.push_back({box, ridge, rng.uniform() < 0.75});
            addPolygon(shadow, box);
        }
    }
    paint(img, ground, hex(0xE2D6B4, 0.55f));
    paint(img, blurred(shadow, 1), hex(0x2B2115, 0.45f), 1, 1);
    for (const House& h : houses) {
        Mask m(kMapWidth, kMapHeight);  // small; only the bounding box is touched
        addPolygon(m, h.outline);
        Rgba roof = h.tiled ? hex(0xA8543A) : hex(0x9B8E80);
        paint(img, m, roof);
        Mask edge(kMapWidth, kMapHeight);
        addPolyline(edge, [&] { Path p = h.outline; p.push_back(p.front()); return p; }(), 0.55);
        paint(img, edge, hex(0x3E2618, 0.8f));
        Mask ridge(kMapWidth, kMapHeight);
        addPolyline(ridge, h.ridge, 0.6);
        paint(img, ridge, h.tiled ? hex(0xD88A68, 0.8f) : hex(0xCDC3B6, 0.8f));
    }
}

void drawRadarStation(Image& img, const Terrain& t) {
    Vec2 r = t.radar();
    Mask pad(kMapWidth, kMapHeight), fence(kMapWidth, kMapHeight);
    Path yard = roundRectPath(r.x - 12, r.y - 7, r.x + 11, r.y + 9, 1.5);
    addPolygon(pad, yard);
    Path closed = yard;
    closed.push_back(yard.front());
    for (const Path& d : dashed(closed, 1.6, 1.0)) addPolyline(fence, d, 0.7);
    dropShadow(img, pad, 1, 1, 1, hex(0x2B2115, 0.35f));
    paint(img, pad, hex(0xCFC4A8));
    paint(img, fence, hex(0x3A3024));
    // Operations hut and generator.
    Mask hut(kMapWidth, kMapHeight);
    addPolygon(hut, rectPath(r.x - 10, r.y + 2, r.x - 4, r.y + 7));
    addPolygon(hut, rectPath(r.x + 5, r.y + 3, r.x + 9, r.y + 6.5));
    dropShadow(img, hut, 1, 1, 0, hex(0x2B2115, 0.5f));
    paint(img, hut, hex(0x7D7A62));
    // The radome.
    Mask dome(kMapWidth, kMapHeight);
    addCircle(dome, r, 4.6);
    dropShadow(img, dome, 1, 1, 1, hex(0x20180E, 0.55f));
    paint(img, dome, radialGradient(r + Vec2{-1.6, -1.7}, 6.2, {{0, hex(0xFFFFFF)}, {0.55, hex(0xE4E2DA)}, {1, hex(0x9C998E)}}));
    Mask rim(kMapWidth, kMapHeight);
    addRing(rim, r, 4.6, 0.6);
    paint(img, rim, hex(0x4B463C, 0.8f));
}

void drawGunEmplacement(Image& img, const Terrain& t) {
    Vec2 g = t.gun();
    Mask pit(kMapWidth, kMapHeight), bags(kMapWidth, kMapHeight), bagEdge(kMapWidth, kMapHeight);
    addCircle(pit, g, 6.2);
    addRing(bags, g, 7.0, 2.6);
    addRing(bagEdge, g, 8.4, 0.6);
    addRing(bagEdge, g, 5.6, 0.5);
    // Ammunition bays beside the pit.
    Mask bays(kMapWidth, kMapHeight);
    addPolygon(bays, transformed(rectPath(-2.2, -1.4, 2.2, 1.4), {0, 0}, 1, 0.5, g + Vec2{-10, 7}));
    addPolygon(bays, transformed(rectPath(-2.2, -1.4, 2.2, 1.4), {0, 0}, 1, -0.3, g + Vec2{9, -8}));
    dropShadow(img, bays, 1, 1, 0, hex(0x20180E, 0.5f));
    paint(img, bays, hex(0x6E6A48));
    paint(img, pit, hex(0x8B7B56));
    dropShadow(img, bags, 1, 1, 1, hex(0x20180E, 0.45f));
    paint(img, bags, radialGradient(g + Vec2{-2, -2}, 10, {{0, hex(0xE0CC96)}, {1, hex(0xB09A66)}}));
    // Sandbag seams.
    Mask seams(kMapWidth, kMapHeight);
    for (int i = 0; i < 14; ++i) {
        double a = 2 * kPi * i / 14;
        addLine(seams, g + Vec2{std::cos(a) * 5.8, std::sin(a) * 5.8}, g + Vec2{std::cos(a) * 8.2, std::sin(a) * 8.2}, 0.45);
    }
    paint(img, seams, hex(0x6B5A38, 0.6f));
    paint(img, bagEdge, hex(0x4E4028, 0.8f));
    // The gun: carriage and a barrel laid to the south-east.
    Mask gun(kMapWidth, kMapHeight);
    addCircle(gun, g, 2.2);
    addLine(gun, g, g + Vec2{4.6, 5.4}, 1.4);
    addPolygon(gun, transformed(rectPath(-3.4, -0.7, 0, 0.7), {0, 0}, 1, -2.3, g));
    addPolygon(gun, transformed(rectPath(-3.4, -0.7, 0, 0.7), {0, 0}, 1, -0.9 + kPi, g));
    dropShadow(img, gun, 1, 1, 0, hex(0x1C1A10, 0.5f));
    paint(img, gun, hex(0x3A4128));
}

void drawGridAndFrame(Image& img) {
    Mask grid(kMapWidth, kMapHeight);
    const double cell = 1000 / kTwipsPerPixel;
    for (int i = 1; i * cell < kMapWidth; ++i) addLine(grid, {i * cell, 0}, {i * cell, double(kMapHeight)}, 0.7);
    for (int j = 1; j * cell < kMapHeight; ++j) addLine(grid, {0, j * cell}, {double(kMapWidth), j * cell}, 0.7);
    paint(img, grid, hex(0x2D2A1E, 0.13f));

    // Edge vignette and a neat line.
    paintAll(img, [](double x, double y) {
        double dx = std::min(x, kMapWidth - x), dy = std::min(y, kMapHeight - y);
        double e = 1 - smoothstep(0, 26, std::min(dx, dy));
        return hex(0x3A2E1C, static_cast<float>(0.16 * e));
    });
    Mask frame(kMapWidth, kMapHeight);
    addPolygons(frame, {rectPath(0, 0, kMapWidth, kMapHeight), [] {
                            Path p = rectPath(1.5, 1.5, kMapWidth - 1.5, kMapHeight - 1.5);
                            std::reverse(p.begin(), p.end());
                            return p;
                        }()});
    paint(img, frame, hex(0x3B3226));
}

void drawNorthArrowAndScale(Image& img) {
    // North arrow.
    Mask arrowDark(kMapWidth, kMapHeight), arrowLight(kMapWidth, kMapHeight), outline(kMapWidth, kMapHeight);
    Vec2 tip{996, 578}, base{996, 604};
    addPolygon(arrowDark, {tip, {1001, 606}, base});
    addPolygon(arrowLight, {tip, base, {991, 606}});
    addPolyline(outline, {tip, {1001, 606}, base, {991, 606}, tip}, 0.8);
    paint(img, arrowLight, hex(0xF2EBD8));
    paint(img, arrowDark, hex(0x2E2820));
    paint(img, outline, hex(0x2E2820));
    Mask n(kMapWidth, kMapHeight);
    TextStyle nStyle{8, 1.5, 0.1, 0};
    addText(n, "N", {996 - textWidth("N", nStyle) / 2, 574}, nStyle);
    paint(img, n, hex(0x2E2820));

    // Scale bar: 1 km is 549.45 twips on this map (range = d x 0.00182 km).
    const double kmPx = 1000 / 1.82 / kTwipsPerPixel;
    const double x0 = 888, y0 = 612, hgt = 3.2;
    Mask dark(kMapWidth, kMapHeight), light(kMapWidth, kMapHeight), rim(kMapWidth, kMapHeight);
    for (int i = 0; i < 4; ++i) {
        Path seg = rectPath(x0 + i * kmPx / 2, y0, x0 + (i + 1) * kmPx / 2, y0 + hgt);
        addPolygon(i % 2 ? light : dark, seg);
    }
    Path box = rectPath(x0, y0, x0 + 2 * kmPx, y0 + hgt);
    box.push_back(box.front());
    addPolyline(rim, box, 0.7);
    paint(img, light, hex(0xF2EBD8));
    paint(img, dark, hex(0x2E2820));
    paint(img, rim, hex(0x2E2820));
    Mask labels(kMapWidth, kMapHeight);
    TextStyle s{6.2, 1.1, 0.12, 0};
    addText(labels, "0", {x0 - textWidth("0", s) / 2, y0 + hgt + 9}, s);
    addText(labels, "1", {x0 + kmPx - textWidth("1", s) / 2, y0 + hgt + 9}, s);
    addText(labels, "2 km", {x0 + 2 * kmPx - textWidth("2", s) / 2, y0 + hgt + 9}, s);
    paint(img, labels, hex(0x2E2820));
}

}  // namespace

Image drawTerrainMap() {
    const Terrain& t = terrain();
    Image img(kMapWidth, kMapHeight, hex(0xD6C79C));
    drawRelief(img, t);
    drawContours(img, t);
    drawWater(img, t);
    drawForest(img, t);
    drawRoads(img, t);
    drawVillages(img, t);
    drawRadarStation(img, t);
    drawGunEmplacement(img, t);
    drawGridAndFrame(img);
    drawNorthArrowAndScale(img);
    return img;
}

}  // namespace pictures
