/*
 * Turns paths into Qt polygons and fits a Catmull-Rom curve through a path's points.
 */
#include "pictures/Geometry.h"

namespace pictures {

QPolygonF toPolygon(const Path& p) {
    QPolygonF out;
    out.reserve(qsizetype(p.size()));
    for (const Vec2& v : p) out << QPointF(v.x, v.y);
    return out;
}

Path smoothCurve(const Path& pts, int perSpan) {
    // Fewer than three points come back unchanged.
    if (pts.size() < 3) return pts;
    Path out;
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // At either end the missing neighbour is the end point itself.
        Vec2 p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1], p3 = pts[i + 2 < n ? i + 2 : n - 1];
        for (int s = 0; s < perSpan; ++s) {
            double t = static_cast<double>(s) / perSpan, t2 = t * t, t3 = t2 * t;
            auto cr = [&](double a, double b, double c, double d) {
                return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            out.push_back({cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    // Each span samples t from 0 up to but not including 1, so the last point is added here: four
    // points at 12 per span give 37.
    out.push_back(pts.back());
    return out;
}

}  // namespace pictures
