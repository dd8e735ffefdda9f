// A small software raster canvas for drawing the game's pictures.
//
// Colours are straight (not premultiplied) RGBA floats in 0..1. Shapes are
// first rasterised into a coverage Mask (anti-aliased, combined by maximum so
// that overlapping parts of one shape never double up) and then painted onto
// an Image with a flat colour or a paint function (gradients, textures).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace raster {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB with an optional alpha.
Rgba hex(std::uint32_t rgb, float alpha = 1.0f);
Rgba mix(const Rgba& a, const Rgba& b, float t);
Rgba scaled(const Rgba& c, float factor);  // brightness, alpha kept
Rgba withAlpha(const Rgba& c, float alpha);

struct Vec2 {
    double x = 0, y = 0;
};
inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, double s) { return {a.x * s, a.y * s}; }

using Path = std::vector<Vec2>;

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba fill = {0, 0, 0, 0});
    int width() const { return w_; }
    int height() const { return h_; }
    Rgba& at(int x, int y) { return px_[static_cast<std::size_t>(y) * w_ + x]; }
    const Rgba& at(int x, int y) const { return px_[static_cast<std::size_t>(y) * w_ + x]; }
    // Source-over blend of c, weighted by coverage, at one pixel (clipped).
    void blend(int x, int y, const Rgba& c, float coverage = 1.0f);

private:
    int w_ = 0, h_ = 0;
    std::vector<Rgba> px_;
};

class Mask {
public:
    Mask() = default;
    Mask(int width, int height) : w_(width), h_(height), v_(static_cast<std::size_t>(width) * height, 0.0f) {}
    int width() const { return w_; }
    int height() const { return h_; }
    float& at(int x, int y) { return v_[static_cast<std::size_t>(y) * w_ + x]; }
    float at(int x, int y) const { return v_[static_cast<std::size_t>(y) * w_ + x]; }
    float sample(int x, int y) const { return (x < 0 || y < 0 || x >= w_ || y >= h_) ? 0.0f : at(x, y); }
    void raise(int x, int y, float v) {  // max-combine, clipped
        if (x >= 0 && y >= 0 && x < w_ && y < h_ && v > at(x, y)) at(x, y) = v > 1 ? 1 : v;
    }
    void clear() { std::fill(v_.begin(), v_.end(), 0.0f); }

private:
    int w_ = 0, h_ = 0;
    std::vector<float> v_;
};

using Paint = std::function<Rgba(double x, double y)>;

// --- shapes into masks (pixel centres at x + 0.5, y + 0.5) -----------------
// Filled polygon(s), non-zero winding; several contours make holes when
// wound the other way.
void addPolygon(Mask& m, const Path& contour, float value = 1.0f);
void addPolygons(Mask& m, const std::vector<Path>& contours, float value = 1.0f);
void addCircle(Mask& m, Vec2 centre, double radius, float value = 1.0f);
void addRing(Mask& m, Vec2 centre, double radius, double width, float value = 1.0f);
void addEllipse(Mask& m, Vec2 centre, double rx, double ry, double angleRad = 0.0, float value = 1.0f);
// Stroked open polyline with round joins and caps; widths under one pixel
// are drawn one pixel wide with proportionally lower coverage.
void addPolyline(Mask& m, const Path& points, double width, float value = 1.0f);
void addLine(Mask& m, Vec2 a, Vec2 b, double width, float value = 1.0f);

// Helpers that build paths.
Path ellipsePath(Vec2 centre, double rx, double ry, double angleRad = 0.0, int segments = 96);
Path arcPath(Vec2 centre, double rx, double ry, double a0, double a1, int segments = 48);
Path rectPath(double x0, double y0, double x1, double y1);
Path roundRectPath(double x0, double y0, double x1, double y1, double radius);
Path transformed(const Path& p, Vec2 origin, double scale, double angleRad, Vec2 offset);
// A smooth curve through the points (Catmull-Rom), sampled `perSpan` times per span.
Path smoothCurve(const Path& points, int perSpan = 12);

// --- mask operations -------------------------------------------------------
Mask blurred(const Mask& m, int radius);  // three box passes, about Gaussian
void multiply(Mask& m, const Mask& by);
void subtract(Mask& m, const Mask& cut);

// --- painting --------------------------------------------------------------
void paint(Image& img, const Mask& m, const Rgba& c, int dx = 0, int dy = 0);
void paint(Image& img, const Mask& m, const Paint& p, int dx = 0, int dy = 0);
void paintAll(Image& img, const Paint& p);  // every pixel, source-over
// Multiplies the image's alpha by the mask (cut-outs).
void keepInside(Image& img, const Mask& m);
// Draws src over dst with its top-left corner at (x, y).
void composite(Image& dst, const Image& src, int x, int y, float opacity = 1.0f);
// Box-filter reduction by an integer factor, in premultiplied alpha.
Image downsample(const Image& src, int factor);
// Soft drop shadow of the mask, offset and blurred, in colour c.
void dropShadow(Image& img, const Mask& m, int dx, int dy, int blur, const Rgba& c);

// --- gradients ---------------------------------------------------------------
struct Stop {
    float at;
    Rgba colour;
};
Rgba gradientAt(const std::vector<Stop>& stops, float t);
Paint linearGradient(Vec2 from, Vec2 to, std::vector<Stop> stops);
Paint radialGradient(Vec2 centre, double radius, std::vector<Stop> stops);
Paint radialGradient(Vec2 centre, double rx, double ry, std::vector<Stop> stops);

// Small numeric helpers.
inline double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline double smoothstep(double e0, double e1, double v) {
    double t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
inline double lerp(double a, double b, double t) { return a + (b - a) * t; }
constexpr double kPi = 3.14159265358979323846;

}  // namespace raster
