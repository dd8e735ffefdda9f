// The terrain map of the main window: a shaded relief map in desert and
// mountain colours, with contours, water, forest, roads, villages, the radar
// station and the gun emplacement.
#include <algorithm>
#include <cmath>

#include "pictures/Noise.h"
#include "pictures/Paint.h"
#include "pictures/Pictures.h"
#include "pictures/Terrain.h"

namespace pictures {

namespace {

// Colours by height from 0 to 1: greens on the lowest ground, then sand, browns and grey rock, up
// to near-white at the top.
const QGradientStops kHypsometric = {
    {0.00, hex(0x6B7F43)}, {0.07, hex(0x879656)}, {0.15, hex(0xBDB584)}, {0.26, hex(0xD6C79C)},
    {0.40, hex(0xD2B487)}, {0.54, hex(0xBE9A6E)}, {0.68, hex(0xA48B72)}, {0.80, hex(0xB5AEA4)},
    {0.88, hex(0xE6E2D8)}, {1.00, hex(0xF8F6F0)}};

// Dashes along a path: returns the "on" pieces.
std::vector<Path> dashed(const Path& p, double on, double off) {
    // Expects at least one point. left is the length still owed to the current dash or gap; when
    // it runs out inside a segment the path is cut there, and any remainder carries into the next
    // segment so the pattern runs on past corners. With on 4 and off 2.4, a single 10-unit segment
    // gives dashes 0–4 and 6.4–10.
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
    // The open dash at the end is kept only if it has length.
    if (drawing && cur.size() > 1) out.push_back(cur);
    return out;
}

// Direction of the nearest road at a point.
double roadAngleNear(const Terrain& t, Vec2 at, double* distance) {
    // Only the vertices of roads and tracks are measured, not points along their segments; the
    // angle is that of the segment starting at the nearest vertex. With no roads or tracks it
    // gives 0 and a distance of 1e9.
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

// Colours every device pixel, sampling the terrain at the pixel's centre in map units, and writes
// QRgb words straight into each scan line, so the image needs a 32-bit format.
void drawRelief(QImage& img, double scale, const Terrain& t) {
    const double light[3] = {-0.55, -0.65, 0.52};
    const double lnorm = std::sqrt(light[0] * light[0] + light[1] * light[1] + light[2] * light[2]);
    // flat is the shading of level ground, whose normal is (0, 0, 1), so k below comes out 1 there
    // and level ground keeps its colour.
    const double flat = light[2] / lnorm;
    for (int py = 0; py < img.height(); ++py) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(py));
        for (int px = 0; px < img.width(); ++px) {
            const double cx = (px + 0.5) / scale, cy = (py + 0.5) / scale;
            // The continuous coordinates feed height and noise; the truncated ones feed the
            // lookups that take whole units.
            const int x = static_cast<int>(cx), y = static_cast<int>(cy);
            double h = t.height(cx, cy);
            double wd = t.riverDistance(x, y);
            double dz = t.desert(cx, cy);

            QColor c = gradientAt(kHypsometric, h + 0.02 * (fbm(cx / 9, cy / 9, 2, 61) - 0.5));
            // Wetter ground near water, sand in the south-east.
            c = mix(c, hex(0x7C9550), (0.45 * (1 - smoothstep(2, 18, wd)) * (1 - smoothstep(0.2, 0.45, h))));
            // Sand follows the desert weight at up to 0.75 and is withheld from ground above about
            // 0.45 to 0.6 in height.
            c = mix(c, hex(0xE0C78F), (0.75 * dz * (1 - smoothstep(0.45, 0.6, h))));
            // Dune crests catch the light.
            double dune = std::sin((cx * 0.8 + cy * 0.6) / 6.5 + 6 * fbm(cx / 70, cy / 70, 3, 22));
            // Dunes are sine stripes across the diagonal with noise bending their phase; only
            // where the sine passes 0.6 is the colour lightened.
            c = mix(c, hex(0xF0DDAA), (dz * 0.25 * smoothstep(0.6, 1.0, dune)));
            // Forest floor.
            c = mix(c, hex(0x66773F), (0.45 * t.forest(x, y)));

            // Fields: a tilted patchwork on the valley floor and round the villages.
            double field = (1 - smoothstep(0.05, 0.1, h)) * smoothstep(4, 8, wd) * (1 - dz) *
                           smoothstep(0.35, 0.55, fbm(cx / 45, cy / 45, 3, 65));
            // Fields also ring each village: full weight out to radius + 10, none beyond radius +
            // 34, and the larger weight wins.
            for (const Village& v : t.villages()) {
                double dv = std::hypot(cx - v.centre.x, cy - v.centre.y);
                field = std::max(field, (1 - smoothstep(v.radius + 10, v.radius + 34, dv)) * (1 - dz) *
                                            (1 - smoothstep(0.3, 0.45, h)));
            }
            field *= 1 - smoothstep(0.2, 0.5, t.forest(x, y));
            if (field > 0.01) {
                // The patchwork lies on axes turned 0.32 radians: w across rows 11 units deep, u
                // along them. Each row gets its own field length and offset from latticeValue
                // keyed to the row, so field ends do not line up from row to row.
                double ca = std::cos(0.32), sa = std::sin(0.32);
                double u = cx * ca + cy * sa, w = -cx * sa + cy * ca;
                int row = static_cast<int>(std::floor(w / 11));
                double uu = u / (12 + 12 * latticeValue(row, 9, 66)) + latticeValue(row, 7, 62) * 3;
                int col = static_cast<int>(std::floor(uu));
                double tint = latticeValue(col, row, 63);
                static const QColor kFields[] = {hex(0x8FA55C), hex(0xB3AE68), hex(0xA08C58), hex(0x7A9552), hex(0xB9AB74)};
                QColor f = kFields[static_cast<int>(tint * 5) % 5];
                // edge is the nearest distance to the field's border in cell units; where edge ×
                // 11 is under 0.6 a darker hedge line is mixed in.
                double edge = std::min({uu - col, col + 1 - uu, (w / 11 - row), row + 1 - w / 11});
                c = mix(c, f, (0.3 * field));
                if (edge * 11 < 0.6) c = mix(c, hex(0x5E6A38), (0.22 * field));
            }

            // Hill shading, light from the north-west.
            double gx = (t.height(cx + 1, cy) - t.height(cx - 1, cy)) * 0.5 * 95;
            // Central differences over two units, scaled by 95 to exaggerate the relief; the
            // surface normal is (-gx, -gy, 1) divided by nlen.
            double gy = (t.height(cx, cy + 1) - t.height(cx, cy - 1)) * 0.5 * 95;
            double nlen = std::sqrt(gx * gx + gy * gy + 1);
            double shade = (-gx * light[0] - gy * light[1] + light[2]) / (nlen * lnorm);
            double k = std::clamp(1 + 0.55 * (shade - flat), 0.55, 1.2);
            c = scaled(c, (k));

            // Printed-paper grain, one fleck per device pixel.
            c = scaled(c, 1 + 0.035 * (latticeValue(px, py, 64) - 0.5));
            row[px] = c.rgb() | 0xFF000000u;
        }
    }
}

// Draws contours every 0.036 of height straight into the pixels. The distance to the nearest
// contour is estimated as the height difference over the gradient, and coverage is half the line
// width minus that distance, in device pixels, plus 0.5. For h 0.0375, v is about 1.042 and level
// 1; with g 0.01 the distance is 0.15, so an ordinary line at scale 1 gets coverage 0.67 and is
// blended at 0.2.
void drawContours(QImage& img, double scale, const Terrain& t) {
    const double interval = 0.036;
    for (int py = 1; py < img.height() - 1; ++py)
        for (int px = 1; px < img.width() - 1; ++px) {
            const double cx = (px + 0.5) / scale, cy = (py + 0.5) / scale;
            if (t.riverDistance(static_cast<int>(cx), static_cast<int>(cy)) < 3) continue;
            double h = t.height(cx, cy);
            double gx = (t.height(cx + 1, cy) - t.height(cx - 1, cy)) * 0.5;
            double gy = (t.height(cx, cy + 1) - t.height(cx, cy - 1)) * 0.5;
            double g = std::hypot(gx, gy);
            // Level ground is skipped, which also keeps the division by g from blowing up.
            if (g < 1e-5) continue;
            double v = h / interval;
            double level = std::round(v);
            // There is no contour at zero height.
            if (level < 1) continue;
            double d = std::fabs(v - level) * interval / g;  // map pixels to the contour
            bool index = static_cast<int>(level) % 5 == 0;
            double hw = index ? 0.55 : 0.32;
            double cov = clamp01((hw - d) * scale + 0.5);
            if (cov <= 0) continue;
            QColor col = h > 0.86 ? hex(0x8C8278) : hex(0x6A4A2C);
            blend(img, px, py, col, cov * (index ? 0.5 : 0.3));
        }
}

// Water: banks, the water itself and a glint along the middle, drawn in
// pieces so that the river widens downstream.
void drawWater(QPainter& p, const QImage& img, double scale, const Terrain& t) {
    // The river is stroked in pieces of 12 segments, each sharing its end point with the next so
    // no gap opens; a piece's width comes from the x of its first point, growing from 1.9 to 4.6
    // between x 262 and 1017. The wider bank strokes are painted first, so they show as a rim.
    Layer bank(img, scale), water(img, scale), shine(img, scale);
    const Path& r = t.river();
    const std::size_t chunk = 12;
    for (std::size_t i = 0; i + 1 < r.size(); i += chunk) {
        QPainterPath piece = polyline(toPolygon(Path(r.begin() + i, r.begin() + std::min(r.size(), i + chunk + 1))));
        double w = 1.9 + 2.7 * smoothstep(262, 1017, r[i].x);
        bank.add(stroked(piece, w + 1.5));
        water.add(stroked(piece, w));
        shine.add(stroked(piece, std::max(0.6, w * 0.3)));
    }
    for (const Path& s : t.streams()) {
        for (std::size_t i = 0; i + 1 < s.size(); i += chunk) {
            QPainterPath piece = polyline(toPolygon(Path(s.begin() + i, s.begin() + std::min(s.size(), i + chunk + 1))));
            double w = 0.9 + 0.9 * static_cast<double>(i) / s.size();
            bank.add(stroked(piece, w + 0.9), 0.7);
            water.add(stroked(piece, w));
        }
    }
    bank.paint(p, hex(0x3E6784), 0.85);
    water.paint(p, linear({0, 0}, {double(kMapWidth), double(kMapHeight)}, {{0, hex(0x6C9DBE)}, {1, hex(0x5F90B2)}}));
    shine.paint(p, hex(0xA9CBDE), 0.5);
}

void drawForest(QPainter& p, const QImage& img, double scale, const Terrain& t) {
    Layer crowns(img, scale), lit(img, scale);
    std::vector<QPainterPath> crownShapes, litShapes;
    // A fixed seed gives the same forest every run. All three random values are drawn before the
    // density test, so the draw sequence does not depend on forest density.
    Rng rng(71);
    const double step = 3.1;
    for (double y = 0; y < kMapHeight; y += step)
        for (double x = 0; x < kMapWidth; x += step) {
            Vec2 c{x + rng.range(0, step), y + rng.range(0, step)};
            double d = t.forest(static_cast<int>(c.x), static_cast<int>(c.y));
            double roll = rng.uniform();
            double r = rng.range(1.15, 1.95);
            // A tree is kept where the roll is at most 0.92 times the forest density.
            if (roll > d * 0.92) continue;
            crownShapes.push_back(circle(c, r));
            litShapes.push_back(circle(c + Vec2{-0.45, -0.5}, r * 0.55));
        }
    crowns.add(crownShapes);
    lit.add(litShapes);
    crowns.paintBlurred(p, 1, hex(0x2A2A14, 0.55), {1, 1});
    // Crowns in two greens, mottled.
    QImage tint = canvas(kMapWidth, kMapHeight, scale);
    shadeAll(tint, scale, [](double x, double y) { return mix(hex(0x3B5528), hex(0x58723A), fbm(x / 5, y / 5, 2, 72)); });
    QBrush mottle(tint);
    mottle.setTransform(QTransform::fromScale(1 / scale, 1 / scale));
    crowns.paint(p, mottle);
    lit.paint(p, hex(0x8DA35C), 0.55);
}

// Dirt tracks dashed, roads cased, parapets on the bridges.
void drawRoads(QPainter& p, const QImage& img, double scale, const Terrain& t) {
    Layer trackMask(img, scale);
    for (const Path& path : t.tracks())
        for (const Path& d : dashed(path, 4.0, 2.4)) trackMask.add(stroked(polyline(toPolygon(d)), 1.15));
    trackMask.paint(p, hex(0x5E452C), 0.9);

    Layer casing(img, scale), fill(img, scale);
    for (const Path& path : t.roads()) {
        casing.add(stroked(polyline(toPolygon(path)), 3.5));
        fill.add(stroked(polyline(toPolygon(path)), 2.0));
    }
    // Bridges: parapets either side of the road over the river.
    Layer parapets(img, scale);
    for (Vec2 b : t.bridges()) {
        double dist = 0;
        // A parapet runs 2.6 to each side of the road's centre line, from 5 units back to 5
        // forward, with both ends turned outward by 1.2.
        double a = roadAngleNear(t, b, &dist);
        Vec2 along{std::cos(a), std::sin(a)}, side{-std::sin(a), std::cos(a)};
        for (int s : {-1, 1}) {
            Vec2 o = b + side * (2.6 * s);
            parapets.add(stroked(polyline(toPolygon({o - along * 5 + side * (1.2 * s), o - along * 4, o + along * 4,
                                                     o + along * 5 + side * (1.2 * s)})),
                                 1.0));
        }
    }
    casing.paintBlurred(p, 1, hex(0x2A2010, 0.3), {1, 1});
    casing.paint(p, hex(0x4A3524));
    fill.paint(p, hex(0xD9743E));
    parapets.paint(p, hex(0x2C2219));
}

void drawVillages(QPainter& p, const QImage& img, double scale, const Terrain& t) {
    Rng rng(81);
    Layer ground(img, scale), shadow(img, scale);
    struct House {
        QPainterPath outline;
        QPainterPath ridge;
        bool tiled;
    };
    std::vector<House> houses;
    std::vector<Vec2> placedAt;
    for (const Village& v : t.villages()) {
        ground.add(circle(v.centre, v.radius * 0.9), 0.5);
        int made = 0;
        // Up to 400 tries per village; a village that runs out keeps fewer houses. The square root
        // of a uniform draw spreads candidates evenly over the disc's area instead of crowding the
        // centre.
        for (int attempt = 0; attempt < 400 && made < v.houses; ++attempt) {
            double ang = rng.range(0, 2 * kPi), rad = v.radius * std::sqrt(rng.uniform());
            Vec2 c = v.centre + Vec2{std::cos(ang) * rad, std::sin(ang) * rad};
            double roadDist = 0;
            double dir = roadAngleNear(t, c, &roadDist);
            // Placed is shared by all villages, so the 4.6 spacing holds between houses of
            // different villages too.
            if (roadDist < 3.4 || t.riverDistance(int(c.x), int(c.y)) < 5) continue;
            bool clash = false;
            for (Vec2 q : placedAt)
                if (std::hypot(q.x - c.x, q.y - c.y) < 4.6) clash = true;
            if (clash) continue;
            placedAt.push_back(c);
            ++made;
            // Houses follow the nearest road; about 35% are turned square to it, and all get a
            // slight random skew.
            if (rng.uniform() < 0.35) dir += kPi / 2;
            dir += rng.range(-0.08, 0.08);
            double hw = rng.range(1.5, 2.5), hh = rng.range(1.05, 1.5);
            QPainterPath box = placed(rect(-hw, -hh, hw, hh), dir, c);
            QPainterPath ridge = placed(polyline(QPolygonF{QPointF(-hw + 0.5, 0), QPointF(hw - 0.5, 0)}), dir, c);
            houses.push_back({box, ridge, rng.uniform() < 0.75});
            shadow.add(box);
        }
    }
    ground.paint(p, hex(0xE2D6B4), 0.55);
    shadow.paintBlurred(p, 1, hex(0x2B2115, 0.45), {1, 1});
    // Houses are filled after every shadow is painted, so no shadow falls across a neighbouring
    // roof.
    for (const House& h : houses) {
        p.fillPath(h.outline, h.tiled ? hex(0xA8543A) : hex(0x9B8E80));
        p.fillPath(stroked(h.outline, 0.55), hex(0x3E2618, 0.8));
        p.fillPath(stroked(h.ridge, 0.6), h.tiled ? hex(0xD88A68, 0.8) : hex(0xCDC3B6, 0.8));
    }
}

void drawRadarStation(QPainter& p, const Terrain& t) {
    Vec2 r = t.radar();
    QPainterPath yard = roundRect(r.x - 12, r.y - 7, r.x + 11, r.y + 9, 1.5);
    softFill(p, yard, 1, hex(0x2B2115, 0.35), {1, 1});
    p.fillPath(yard, hex(0xCFC4A8));
    QPen fence(hex(0x3A3024), 0.7, Qt::SolidLine, Qt::RoundCap);
    // Qt dash patterns count in pen widths, so dividing by 0.7 gives dashes 1.6 long and gaps 1.0
    // in map units.
    fence.setDashPattern({1.6 / 0.7, 1.0 / 0.7});
    p.strokePath(yard, fence);
    // Operations hut and generator.
    QPainterPath hut = rect(r.x - 10, r.y + 2, r.x - 4, r.y + 7).united(rect(r.x + 5, r.y + 3, r.x + 9, r.y + 6.5));
    softFill(p, hut, 0, hex(0x2B2115, 0.5), {1, 1});
    p.fillPath(hut, hex(0x7D7A62));
    // The radome.
    QPainterPath dome = circle(r, 4.6);
    softFill(p, dome, 1, hex(0x20180E, 0.55), {1, 1});
    QRadialGradient g = radial(r + Vec2{-1.6, -1.7}, 6.2, {{0, hex(0xFFFFFF)}, {0.55, hex(0xE4E2DA)}, {1, hex(0x9C998E)}});
    p.fillPath(dome, g);
    p.fillPath(ring(r, 4.6, 0.6), hex(0x4B463C, 0.8));
}

void drawGunEmplacement(QPainter& p, const Terrain& t) {
    Vec2 g = t.gun();
    // Ammunition bays beside the pit.
    QPainterPath bays = placed(rect(-2.2, -1.4, 2.2, 1.4), 0.5, g + Vec2{-10, 7})
                            .united(placed(rect(-2.2, -1.4, 2.2, 1.4), -0.3, g + Vec2{9, -8}));
    softFill(p, bays, 0, hex(0x20180E, 0.5), {1, 1});
    p.fillPath(bays, hex(0x6E6A48));
    p.fillPath(circle(g, 6.2), hex(0x8B7B56));
    QPainterPath bags = ring(g, 7.0, 2.6);
    softFill(p, bags, 1, hex(0x20180E, 0.45), {1, 1});
    p.fillPath(bags, radial(g + Vec2{-2, -2}, 10, {{0, hex(0xE0CC96)}, {1, hex(0xB09A66)}}));
    // Sandbag seams.
    QPainterPath seams;
    for (int i = 0; i < 14; ++i) {
        double a = 2 * kPi * i / 14;
        seams.addPath(line(g + Vec2{std::cos(a) * 5.8, std::sin(a) * 5.8}, g + Vec2{std::cos(a) * 8.2, std::sin(a) * 8.2}, 0.45));
    }
    p.fillPath(seams.simplified(), hex(0x6B5A38, 0.6));
    p.fillPath(ring(g, 8.4, 0.6).united(ring(g, 5.6, 0.5)), hex(0x4E4028, 0.8));
    // The gun: carriage and a barrel laid to the south-east.
    QPainterPath gun = circle(g, 2.2)
                           .united(line(g, g + Vec2{4.6, 5.4}, 1.4))
                           .united(placed(rect(-3.4, -0.7, 0, 0.7), -2.3, g))
                           .united(placed(rect(-3.4, -0.7, 0, 0.7), -0.9 + kPi, g));
    // Carriage, barrel and trails are united into one outline before the shadow and the fill.
    softFill(p, gun, 0, hex(0x1C1A10, 0.5), {1, 1});
    p.fillPath(gun, hex(0x3A4128));
}

// The printed area ends in a neat line inside a white margin: left of 400
// twips, right of 15200 and below 9560. Beside the terrain view the scale
// strips (white) cover the margin but for the gaps between them and the view,
// which the margin fills with the strips' own white.
constexpr double kInnerLeft = 400 / kTwipsPerPixel, kInnerRight = 15200 / kTwipsPerPixel,
                 kInnerBottom = 9560 / kTwipsPerPixel;

// Grid lines fall only strictly inside the map, every 1000 twips converted to map units.
void drawGridAndFrame(QPainter& p, QImage& img, double scale) {
    // The grid, faint, every 1000 twips.
    const double cell = 1000 / kTwipsPerPixel;
    QPainterPath grid;
    for (int i = 1; i * cell < kMapWidth; ++i) grid.addPath(line({i * cell, 0}, {i * cell, double(kMapHeight)}, 0.7));
    for (int j = 1; j * cell < kMapHeight; ++j) grid.addPath(line({0, j * cell}, {double(kMapWidth), j * cell}, 0.7));
    Layer gridLayer(img, scale);
    gridLayer.add(grid);
    gridLayer.paint(p, hex(0x2D2A1E), 0.13);

    // Vignette towards the neat line.
    p.end();
    // shadeAll works on the image itself, so the painter is ended before it and begun again after
    // at the same scale. The vignette is strongest at the neat line and fades out 26 units inside
    // it.
    shadeAll(img, scale, [](double x, double y) {
        double dx = std::min(x - kInnerLeft, kInnerRight - x), dy = std::min(y, kInnerBottom - y);
        double e = 1 - smoothstep(0, 26, std::min(dx, dy));
        return hex(0x3A2E1C, 0.16 * e);
    });
    begin(p, img, scale);
    QPainterPath margin = rect(-1, -1, kMapWidth + 1, kMapHeight + 1);
    margin.addPath(rect(kInnerLeft, 0, kInnerRight, kInnerBottom));
    // Odd-even filling of the outer rectangle with the printed area inside it paints white only in
    // the margin; the outer one reaches a unit past each edge.
    margin.setFillRule(Qt::OddEvenFill);
    p.fillPath(margin, QColor(255, 255, 255));
    // The neat line: a dark rule round the printed area.
    QPainterPath frame = rect(kInnerLeft, 0, kInnerRight, kInnerBottom);
    frame.addPath(rect(kInnerLeft + 1.5, 1.5, kInnerRight - 1.5, kInnerBottom - 1.5));
    // The same trick gives the neat line: a ring 1.5 units wide just inside the printed area.
    frame.setFillRule(Qt::OddEvenFill);
    p.fillPath(frame, hex(0x3B3226));
}

// The arrow is split along its axis, light on the west half and dark on the east, then outlined,
// with N above the tip.
void drawNorthArrow(QPainter& p) {
    Vec2 tip{996, 574}, base{996, 600};
    p.fillPath(polygon(QPolygonF{tip, base, QPointF(991, 602)}), hex(0xF2EBD8));
    p.fillPath(polygon(QPolygonF{tip, QPointF(1001, 602), base}), hex(0x2E2820));
    QPen outline(hex(0x2E2820), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.strokePath(polygon(QPolygonF{tip, QPointF(1001, 602), base, QPointF(991, 602)}), outline);
    p.fillPath(textCentred("N", 11.5, true, {996, 565}), hex(0x2E2820));
}

}  // namespace

// Painted back to front: relief and contours go straight into the pixels before the painter
// starts, then water, forest, roads, villages, radar and gun. The white margin comes after all of
// them, hiding whatever reaches past the neat line, and the north arrow is last.
QImage drawTerrainMap(double scale) {
    const Terrain& t = terrain();
    QImage img = canvas(kMapWidth, kMapHeight, scale, hex(0xD6C79C));
    drawRelief(img, scale, t);
    drawContours(img, scale, t);
    QPainter p;
    begin(p, img, scale);
    drawWater(p, img, scale, t);
    drawForest(p, img, scale, t);
    drawRoads(p, img, scale, t);
    drawVillages(p, img, scale, t);
    drawRadarStation(p, t);
    drawGunEmplacement(p, t);
    drawGridAndFrame(p, img, scale);
    drawNorthArrow(p);
    p.end();
    return img;
}

}  // namespace pictures
