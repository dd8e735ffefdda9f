// Points and polylines in a picture's logical units, as the terrain and the
// pictures build them before handing them to the painter.
#pragma once

#include <QPointF>
#include <QPolygonF>
#include <vector>

namespace pictures {

struct Vec2 {
    double x = 0, y = 0;
    operator QPointF() const { return {x, y}; }
};
inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, double s) { return {a.x * s, a.y * s}; }

using Path = std::vector<Vec2>;

QPolygonF toPolygon(const Path& p);
// A smooth curve through the points (Catmull-Rom), sampled `perSpan` times per span.
Path smoothCurve(const Path& points, int perSpan = 12);

}  // namespace pictures
