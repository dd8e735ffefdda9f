#include "pictures/ShellShape.h"

#include <algorithm>
#include <cmath>

#include "pictures/Paint.h"

namespace pictures {

namespace {

struct Section {
    double from, to;  // fractions of the length
    QColor colour;
    double shine;     // strength of the glossy streak
};

}  // namespace

void drawShellShape(QPainter& p, Vec2 tail, double angle, double length, double radius) {
    const double L = length, R = radius;
    // Radius of the outline at a fraction u of the length.
    auto profile = [&](double u) {
        if (u < 0.035) return R;                       // extraction rim
        if (u < 0.05) return R * 0.93;
        if (u < 0.37) return R * 0.96;                 // brass case
        if (u < 0.40) return R * 0.92;                 // crimped mouth
        if (u < 0.445) return R * 0.99;                // driving band
        if (u < 0.64) return R * 0.92;                 // body
        if (u < 0.93) {                                // tangent ogive down to the fuze
            double t = (u - 0.64) / 0.29;
            return R * (0.92 - 0.62 * (1 - std::sqrt(1 - t * t)));
        }
        double t = (u - 0.93) / 0.07;                  // fuze, rounded tip
        return R * 0.30 * std::sqrt(std::max(0.0, 1 - t * t * 0.85));
    };
    auto outline = [&](double u0, double u1) {
        Path pts;
        const int n = 40;
        for (int i = 0; i <= n; ++i) {
            double u = u0 + (u1 - u0) * i / n;
            pts.push_back({u * L, -profile(std::min(u, 0.9999))});
        }
        for (int i = n; i >= 0; --i) {
            double u = u0 + (u1 - u0) * i / n;
            pts.push_back({u * L, profile(std::min(u, 0.9999))});
        }
        return placed(polygon(toPolygon(pts)), angle, tail);
    };

    const Section sections[] = {
        {0.0, 0.05, hex(0xB08A3E), 0.5},    // rim
        {0.05, 0.40, hex(0xD4A94E), 0.8},   // brass case
        {0.40, 0.445, hex(0xB8643A), 0.6},  // copper band
        {0.445, 0.93, hex(0x6F7A45), 0.45}, // olive projectile
        {0.93, 1.0, hex(0xC9C4B4), 0.8},    // fuze
    };
    const double ca = std::cos(angle), sa = std::sin(angle);
    for (const Section& s : sections) {
        fillShaded(p, outline(s.from, s.to), [&, s](double x, double y) {
            // Local coordinates: v across the shell, -1 (lit side) .. 1.
            double dx = x - tail.x, dy = y - tail.y;
            double u = (dx * ca + dy * sa) / L;
            double v = (-dx * sa + dy * ca) / R;
            double side = std::sin(angle) < 0 ? v : -v;  // light from the upper left either way
            double r = profile(std::clamp(u, 0.0, 0.9999)) / R;
            double sN = std::clamp(side / std::max(r, 0.05), -1.0, 1.0);
            double body = 0.6 + 0.55 * std::sqrt(std::max(0.0, 1 - sN * sN)) - 0.25 * sN;
            double gleam = s.shine * std::exp(-std::pow((sN + 0.45) / 0.17, 2));
            QColor c = scaled(s.colour, body);
            return mix(c, hex(0xFFFFFF), std::min(0.85, gleam * 0.8));
        });
    }
    // A painted yellow band: high explosive.
    p.fillPath(outline(0.60, 0.625), hex(0xE3C23A, 0.85));
    // Seams between the parts.
    QPainterPath seams;
    for (double u : {0.05, 0.40, 0.445, 0.93}) {
        double r = profile(u - 0.001);
        seams.addPath(placed(line({u * L, -r}, {u * L, r}, std::max(0.5, R * 0.07)), angle, tail));
    }
    p.fillPath(seams.simplified(), hex(0x2A2416, 0.55));
}

}  // namespace pictures
