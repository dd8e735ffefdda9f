/*
 * Implements the raster canvas by turning shapes into anti-aliased coverage in a Mask and then
 * blending that coverage onto an Image. The shape builders write through Mask::raise, so at each
 * pixel the larger value wins. The mask operations blur, multiply or cut those coverages. The
 * paint, paintAll, composite and dropShadow functions call Image::blend for each pixel they touch.
 * The path helpers produce the vertex lists that addPolygon and addPolyline consume. Gradient
 * Paints are closures that map a pixel centre to a colour through gradientAt. The usual order is
 * to build a Mask, optionally blur or cut it, paint it, and then composite or downsample the
 * Image.
 */
#include "raster/Canvas.h"

#include <algorithm>
#include <cmath>

namespace raster {

// Takes bits 16–23 as red, 8–15 as green and 0–7 as blue, each divided by 255. For example,
// 0x336699 gives r=0.2, g=0.4, b=0.6. Bits above 23 are ignored.
Rgba hex(std::uint32_t rgb, float alpha) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

// Interpolates all four channels, including alpha, linearly. t is not clamped, so values outside
// 0..1 extrapolate.
Rgba mix(const Rgba& a, const Rgba& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Multiplies only RGB and does not clamp the result; blend clamps the source colour channels when
// the colour is painted.
Rgba scaled(const Rgba& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

Rgba withAlpha(const Rgba& c, float alpha) { return {c.r, c.g, c.b, alpha}; }

// Pixels are stored row-major at index y*width+x, all set to fill. The size product is taken in
// size_t rather than int.
Image::Image(int width, int height, Rgba fill)
    : w_(width), h_(height), px_(static_cast<std::size_t>(width) * height, fill) {}

// Source-over in straight alpha. The effective source alpha a is c.a*coverage, clamped to 0..1,
// and the output alpha is a + d.a(1-a). Each colour is the alpha-weighted sum divided by the
// output alpha, which keeps it unpremultiplied. For example, red at a=0.5 over opaque blue gives
// outA=1, r=0.5 and b=0.5.
void Image::blend(int x, int y, const Rgba& c, float coverage) {
    // Coordinates outside the image are skipped, which lets offset paints and shadows run off the
    // edges.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    // Zero effective alpha leaves the pixel untouched, so blending a fully transparent colour does
    // nothing.
    if (a <= 0.0f) return;
    Rgba& d = at(x, y);
    float outA = a + d.a * (1.0f - a);
    // Guards the divisions below; the pixel becomes transparent black.
    if (outA <= 1e-6f) {
        d = {0, 0, 0, 0};
        return;
    }
    // This is the share of the destination colour that survives after the source covers a fraction
    // a.
    float keep = d.a * (1.0f - a);
    d.r = (std::clamp(c.r, 0.0f, 1.0f) * a + d.r * keep) / outA;
    d.g = (std::clamp(c.g, 0.0f, 1.0f) * a + d.g * keep) / outA;
    d.b = (std::clamp(c.b, 0.0f, 1.0f) * a + d.b * keep) / outA;
    d.a = outA;
}

// ---------------------------------------------------------------------------
// Polygon scan conversion: 16 sub-scanlines per row, exact horizontal
// coverage of each span.

namespace {

// Sets the number of sample lines per pixel row, each worth 1/16 of a row. Vertical coverage is
// therefore quantised to sixteenths, while horizontal coverage is exact.
constexpr int kSubRows = 16;

void addSpan(std::vector<float>& acc, int x0, double a, double b, float weight) {
    int n = static_cast<int>(acc.size());
    a -= x0;
    b -= x0;
    if (b <= 0 || a >= n) return;
    a = std::max(a, 0.0);
    b = std::min(b, static_cast<double>(n));
    int ia = static_cast<int>(std::floor(a));
    int ib = static_cast<int>(std::floor(b));
    // When both ends fall in one cell, only the span length counts.
    if (ia == ib) {
        acc[ia] += static_cast<float>((b - a) * weight);
        return;
    }
    acc[ia] += static_cast<float>((ia + 1 - a) * weight);
    for (int i = ia + 1; i < ib && i < n; ++i) acc[i] += weight;
    // When b was clipped to exactly n, ib equals n and there is no partial last cell.
    if (ib < n) acc[ib] += static_cast<float>((b - ib) * weight);
}

}  // namespace

// Scan-converts all contours together so that their windings combine. For each pixel row in the
// clipped bounding box, it casts kSubRows horizontal sample lines and collects directed edge
// crossings. It then sorts the crossings by x and fills the spans where the running winding is
// non-zero, accumulating coverage per column. Finally it raises each column's coverage, scaled by
// value, into the mask.
void addPolygons(Mask& m, const std::vector<Path>& contours, float value) {
    double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
    for (const Path& c : contours)
        for (const Vec2& p : c) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    // With no points the bounds keep their starting extremes, so minX > maxX means the input is
    // empty.
    if (minX > maxX) return;
    // Bounds are widened with floor and ceil and clipped to the mask; a shape that lies wholly off
    // the mask returns at the check below.
    int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    int x1 = std::min(m.width() - 1, static_cast<int>(std::ceil(maxX)));
    int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    int y1 = std::min(m.height() - 1, static_cast<int>(std::ceil(maxY)));
    if (x0 > x1 || y0 > y1) return;

    // Records one edge crossing of a sample line: its x, and +1 for an edge heading toward larger
    // y or -1 otherwise.
    struct Cross {
        double x;
        int dir;
    };
    std::vector<Cross> crossings;
    std::vector<float> acc(static_cast<std::size_t>(x1 - x0 + 1));
    const float w = 1.0f / kSubRows;
    for (int row = y0; row <= y1; ++row) {
        std::fill(acc.begin(), acc.end(), 0.0f);
        bool any = false;
        for (int s = 0; s < kSubRows; ++s) {
            // Sample lines sit at the centres of sixteen equal slices; for example, row 3 samples
            // y = 3.03125, 3.09375, …, 3.96875.
            double sy = row + (s + 0.5) / kSubRows;
            crossings.clear();
            for (const Path& c : contours) {
                std::size_t n = c.size();
                // Each contour closes implicitly, because the modulo links its last vertex back to
                // the first.
                for (std::size_t i = 0; i < n; ++i) {
                    const Vec2& a = c[i];
                    const Vec2& b = c[(i + 1) % n];
                    // A horizontal edge never crosses a horizontal sample line.
                    if (a.y == b.y) continue;
                    bool down = b.y > a.y;
                    double lo = down ? a.y : b.y, hi = down ? b.y : a.y;
                    // The half-open range [lo, hi) means that where the outline passes straight
                    // through a vertex, only one of its two edges records the crossing.
                    if (sy < lo || sy >= hi) continue;
                    double t = (sy - a.y) / (b.y - a.y);
                    crossings.push_back({a.x + t * (b.x - a.x), down ? 1 : -1});
                }
            }
            // Fewer than two crossings cannot bound a span.
            if (crossings.size() < 2) continue;
            std::sort(crossings.begin(), crossings.end(), [](const Cross& p, const Cross& q) { return p.x < q.x; });
            int winding = 0;
            // The winding after crossing i holds for the gap up to crossing i+1, and a non-zero
            // value means inside. Two nested contours wound the same way give 2 in the middle,
            // which is filled. Wound oppositely, they give 0, which makes a hole.
            for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
                winding += crossings[i].dir;
                if (winding != 0) {
                    addSpan(acc, x0, crossings[i].x, crossings[i + 1].x, w);
                    any = true;
                }
            }
        }
        // Skips rows where no sample line filled anything.
        if (!any) continue;
        for (int x = x0; x <= x1; ++x) {
            // Spans on one sample line are disjoint and the sixteen weights sum to 1, so the cap
            // only absorbs float rounding.
            float v = std::min(1.0f, acc[x - x0]) * value;
            if (v > 0) m.raise(x, row, v);
        }
    }
}

// Wraps the single contour in a one-element vector.
void addPolygon(Mask& m, const Path& contour, float value) { addPolygons(m, {contour}, value); }

// Takes coverage from the distance d of each pixel centre to the centre, with a one-pixel linear
// ramp across the edge. The box is padded by one pixel beyond the radius to hold that ramp and is
// clipped to the mask.
void addCircle(Mask& m, Vec2 c, double r, float value) {
    int x0 = std::max(0, static_cast<int>(std::floor(c.x - r - 1)));
    int x1 = std::min(m.width() - 1, static_cast<int>(std::ceil(c.x + r + 1)));
    int y0 = std::max(0, static_cast<int>(std::floor(c.y - r - 1)));
    int y1 = std::min(m.height() - 1, static_cast<int>(std::ceil(c.y + r + 1)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double d = std::hypot(x + 0.5 - c.x, y + 0.5 - c.y);
            // For example, with r=3, a pixel centre at d=2.5 gets 1, at d=3 gets 0.5 and at d=3.5
            // gets 0. With r=0.25, the next line scales the centre pixel's 0.75 down to 0.375.
            double cov = clamp01(r + 0.5 - d);
            if (r < 0.5) cov *= r * 2;  // tiny dots fade instead of vanishing
            if (cov > 0) m.raise(x, y, static_cast<float>(cov) * value);
        }
}

// Uses the same ramp as addCircle, but measured on the distance from the circle of radius r rather
// than from the centre.
void addRing(Mask& m, Vec2 c, double r, double width, float value) {
    double hw = width / 2;
    int x0 = std::max(0, static_cast<int>(std::floor(c.x - r - hw - 1)));
    int x1 = std::min(m.width() - 1, static_cast<int>(std::ceil(c.x + r + hw + 1)));
    int y0 = std::max(0, static_cast<int>(std::floor(c.y - r - hw - 1)));
    int y1 = std::min(m.height() - 1, static_cast<int>(std::ceil(c.y + r + hw + 1)));
    // Rings thinner than one pixel are drawn one pixel wide with coverage scaled by the width; for
    // example, width 0.4 gives hw 0.5 at 40% strength.
    double alpha = width < 1 ? width : 1.0;
    hw = std::max(hw, 0.5);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double d = std::fabs(std::hypot(x + 0.5 - c.x, y + 0.5 - c.y) - r);
            double cov = clamp01(hw + 0.5 - d) * alpha;
            if (cov > 0) m.raise(x, y, static_cast<float>(cov) * value);
        }
}

// Samples at equal steps of the parameter rather than of arc length, then rotates each point by
// ang about the centre. t=2π is left out because polygons close implicitly.
Path ellipsePath(Vec2 c, double rx, double ry, double ang, int segments) {
    Path p;
    p.reserve(segments);
    double ca = std::cos(ang), sa = std::sin(ang);
    for (int i = 0; i < segments; ++i) {
        double t = 2 * kPi * i / segments;
        double ex = rx * std::cos(t), ey = ry * std::sin(t);
        p.push_back({c.x + ex * ca - ey * sa, c.y + ex * sa + ey * ca});
    }
    return p;
}

void addEllipse(Mask& m, Vec2 c, double rx, double ry, double ang, float value) {
    // The segment count is twice rx+ry, held between 24 and 256; for example, rx=20 and ry=10 give
    // 60.
    int seg = std::clamp(static_cast<int>((rx + ry) * 2), 24, 256);
    addPolygon(m, ellipsePath(c, rx, ry, ang, seg), value);
}

// Returns an open path of segments+1 points from a0 to a1, with both ends included and no
// rotation. When a1 < a0, the path runs the other way.
Path arcPath(Vec2 c, double rx, double ry, double a0, double a1, int segments) {
    Path p;
    for (int i = 0; i <= segments; ++i) {
        double t = a0 + (a1 - a0) * i / segments;
        p.push_back({c.x + rx * std::cos(t), c.y + ry * std::sin(t)});
    }
    return p;
}

// The vertex order sets the winding sign, which matters when the rectangle is combined with other
// contours in addPolygons.
Path rectPath(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// Builds four quarter arcs of 9 points each, 36 points in all. Each arc sweeps π/2 from its start
// angle, and the straight sides are the gaps between one arc's end and the next arc's start.
Path roundRectPath(double x0, double y0, double x1, double y1, double r) {
    Path p;
    auto corner = [&](double cx, double cy, double a0) {
        for (int i = 0; i <= 8; ++i) {
            double t = a0 + kPi / 2 * i / 8;
            p.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
        }
    };
    // Corner centres are inset by r, and the start angles -π/2, 0, π/2 and π make each arc pick up
    // where the previous one ended.
    corner(x1 - r, y0 + r, -kPi / 2);
    corner(x1 - r, y1 - r, 0);
    corner(x0 + r, y1 - r, kPi / 2);
    corner(x0 + r, y0 + r, kPi);
    return p;
}

// Translates by -origin, scales uniformly, rotates by ang and then translates to offset, so origin
// lands on offset. For example, with origin (1,1), scale 2, ang 0 and offset (10,0), the point
// (2,1) maps to (12,0).
Path transformed(const Path& p, Vec2 origin, double scale, double ang, Vec2 offset) {
    Path out;
    out.reserve(p.size());
    double ca = std::cos(ang), sa = std::sin(ang);
    for (const Vec2& v : p) {
        double x = (v.x - origin.x) * scale, y = (v.y - origin.y) * scale;
        out.push_back({offset.x + x * ca - y * sa, offset.y + x * sa + y * ca});
    }
    return out;
}

// Builds a Catmull-Rom spline through every point. Each span pts[i]..pts[i+1] is sampled perSpan
// times at t=s/perSpan, and the end points serve as their own outer neighbours. The output has
// (n-1)*perSpan+1 points.
Path smoothCurve(const Path& pts, int perSpan) {
    // Two or fewer points are returned unchanged.
    if (pts.size() < 3) return pts;
    Path out;
    std::size_t n = pts.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        Vec2 p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1], p3 = pts[i + 2 < n ? i + 2 : n - 1];
        for (int s = 0; s < perSpan; ++s) {
            double t = static_cast<double>(s) / perSpan, t2 = t * t, t3 = t2 * t;
            auto cr = [&](double a, double b, double c, double d) {
                // At t=0 this yields b exactly, so each span's samples start on its control point.
                return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            out.push_back({cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    // t=1 is never sampled in the loop, so the final point is appended here.
    out.push_back(pts.back());
    return out;
}

void addLine(Mask& m, Vec2 a, Vec2 b, double width, float value) { addPolyline(m, {a, b}, width, value); }

// Strokes each segment as a capsule. For each pixel in the segment's padded box, the distance to
// the segment, using the projection t clamped to 0..1, feeds the same ramp as addCircle. Because
// segments combine through raise, joins and caps come out round and overlaps do not build up.
void addPolyline(Mask& m, const Path& pts, double width, float value) {
    if (pts.empty()) return;
    double alpha = width < 1 ? width : 1.0;
    double hw = std::max(width / 2, 0.5);
    for (std::size_t i = 0; i < pts.size(); ++i) {
        Vec2 a = pts[i];
        Vec2 b = i + 1 < pts.size() ? pts[i + 1] : pts[i];
        // A single point is drawn as a dot with b equal to a. In longer paths the last index has
        // no following segment, so the loop ends there.
        if (i + 1 == pts.size() && pts.size() > 1) break;
        int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - hw - 1)));
        int x1 = std::min(m.width() - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + hw + 1)));
        int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - hw - 1)));
        int y1 = std::min(m.height() - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + hw + 1)));
        Vec2 ab = b - a;
        double len2 = ab.x * ab.x + ab.y * ab.y;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                Vec2 p{x + 0.5, y + 0.5};
                Vec2 ap = p - a;
                // A zero-length segment uses t=0, which is the distance to a.
                double t = len2 > 0 ? clamp01((ap.x * ab.x + ap.y * ab.y) / len2) : 0.0;
                double d = std::hypot(ap.x - ab.x * t, ap.y - ab.y * t);
                double cov = clamp01(hw + 0.5 - d) * alpha;
                if (cov > 0) m.raise(x, y, static_cast<float>(cov) * value);
            }
    }
}

// ---------------------------------------------------------------------------

Mask blurred(const Mask& m, int radius) {
    // Runs three passes of a separable box filter of width 2*radius+1, first horizontal and then
    // vertical. Pixels outside the mask read as 0 through sample, so edges fade. A radius of 0 or
    // less returns a copy.
    if (radius <= 0) return m;
    Mask a = m, b(m.width(), m.height());
    int w = m.width(), h = m.height();
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {  // horizontal: a -> b
            double sum = 0;
            // Keeps a running sum, primed with the window around x=0. Each step adds the pixel
            // entering on the right and drops the one leaving on the left, so a row costs the same
            // whatever the radius.
            for (int x = -radius; x <= radius; ++x) sum += a.sample(x, y);
            for (int x = 0; x < w; ++x) {
                b.at(x, y) = static_cast<float>(sum / (2 * radius + 1));
                sum += a.sample(x + radius + 1, y) - a.sample(x - radius, y);
            }
        }
        for (int x = 0; x < w; ++x) {  // vertical: b -> a
            double sum = 0;
            for (int y = -radius; y <= radius; ++y) sum += b.sample(x, y);
            for (int y = 0; y < h; ++y) {
                a.at(x, y) = static_cast<float>(sum / (2 * radius + 1));
                sum += b.sample(x, y + radius + 1) - b.sample(x, y - radius);
            }
        }
    }
    return a;
}

// Reads by through sample, so it counts as 0 beyond its extent and zeroes those parts of m.
void multiply(Mask& m, const Mask& by) {
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x) m.at(x, y) *= by.sample(x, y);
}

// Floors the result at 0; for example, 0.8-0.5 gives 0.3, and 0.2-0.5 gives 0.
void subtract(Mask& m, const Mask& cut) {
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x) m.at(x, y) = std::max(0.0f, m.at(x, y) - cut.sample(x, y));
}

// Blends only positive coverage, at the position shifted by (dx, dy); blend clips anything that
// lands outside the image.
void paint(Image& img, const Mask& m, const Rgba& c, int dx, int dy) {
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x) {
            float v = m.at(x, y);
            if (v > 0) img.blend(x + dx, y + dy, c, v);
        }
}

// Evaluates the paint at the destination pixel centre, so gradients stay fixed to the image when
// the mask is offset.
void paint(Image& img, const Mask& m, const Paint& p, int dx, int dy) {
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x) {
            float v = m.at(x, y);
            if (v > 0) img.blend(x + dx, y + dy, p(x + dx + 0.5, y + dy + 0.5), v);
        }
}

// Blends at full coverage, so the paint's own alpha decides how much shows.
void paintAll(Image& img, const Paint& p) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.blend(x, y, p(x + 0.5, y + 0.5));
}

// Pixels outside the mask's extent get alpha 0. Colour channels stay as they are, since they are
// straight.
void keepInside(Image& img, const Mask& m) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.at(x, y).a *= m.sample(x, y);
}

// Passes opacity as the coverage, so it multiplies each source pixel's alpha.
void composite(Image& dst, const Image& src, int ox, int oy, float opacity) {
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) dst.blend(x + ox, y + oy, src.at(x, y), opacity);
}

// Averages each f×f block with colours weighted by alpha, so clear pixels add no tint, while alpha
// is the plain mean. For example, with f=2, two opaque red and two clear pixels give red at alpha
// 0.5. Rows and columns that do not fill a whole block are dropped by the integer division.
Image downsample(const Image& src, int f) {
    Image out(src.width() / f, src.height() / f);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < f; ++j)
                for (int i = 0; i < f; ++i) {
                    const Rgba& c = src.at(x * f + i, y * f + j);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            Rgba& o = out.at(x, y);
            // A fully transparent block has no colour to average.
            if (a > 1e-9) o = {float(r / a), float(g / a), float(b / a), float(a / (f * f))};
            else o = {0, 0, 0, 0};
        }
    return out;
}

void dropShadow(Image& img, const Mask& m, int dx, int dy, int blur, const Rgba& c) {
    // The mask is blurred before being painted at the offset.
    paint(img, blurred(m, blur), c, dx, dy);
}

// ---------------------------------------------------------------------------

Rgba gradientAt(const std::vector<Stop>& stops, float t) {
    // Expects stops in ascending order of at. A t before the first stop or after the last takes
    // that stop's colour, and no stops give the default Rgba, opaque black. For example, with
    // stops at 0 and 0.5, t=0.25 mixes them at u=0.5.
    if (stops.empty()) return {};
    if (t <= stops.front().at) return stops.front().colour;
    for (std::size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].at) {
            float span = stops[i].at - stops[i - 1].at;
            // Two stops at the same position give u=1, a hard edge.
            float u = span > 0 ? (t - stops[i - 1].at) / span : 1.0f;
            return mix(stops[i - 1].colour, stops[i].colour, u);
        }
    return stops.back().colour;
}

// t is the projection onto from→to divided by its squared length, so it is 0 at from, 1 at to, and
// constant across the gradient line. For example, from (0,0) to (10,0), the point (5,3) gives
// t=0.5. The stops are captured by value.
Paint linearGradient(Vec2 from, Vec2 to, std::vector<Stop> stops) {
    Vec2 d = to - from;
    double len2 = d.x * d.x + d.y * d.y;
    return [=](double x, double y) {
        double t = len2 > 0 ? ((x - from.x) * d.x + (y - from.y) * d.y) / len2 : 0.0;
        return gradientAt(stops, static_cast<float>(t));
    };
}

Paint radialGradient(Vec2 c, double radius, std::vector<Stop> stops) { return radialGradient(c, radius, radius, std::move(stops)); }

// t is 0 at the centre and 1 on the ellipse with radii rx and ry.
Paint radialGradient(Vec2 c, double rx, double ry, std::vector<Stop> stops) {
    return [=](double x, double y) {
        double t = std::hypot((x - c.x) / rx, (y - c.y) / ry);
        return gradientAt(stops, static_cast<float>(t));
    };
}

}  // namespace raster
