// Small helpers the picture generators share on top of QPainter: colours and
// gradients evaluated per pixel, canvases drawn at a chosen pixel density,
// shapes as painter paths, per-pixel shading inside a shape, soft (blurred)
// shapes for shadows and glows, and text from a fixed font file.
//
// Every picture is drawn in its own logical units; a canvas of `scale`
// device pixels per unit gives the same picture at another pixel size.
#pragma once

#include <QColor>
#include <QFont>
#include <QGradient>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <cstdint>
#include <functional>
#include <vector>

namespace pictures {

constexpr double kPi = 3.14159265358979323846;

inline double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline double smoothstep(double e0, double e1, double v) {
    double t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
inline double lerp(double a, double b, double t) { return a + (b - a) * t; }

// ---- colours ----------------------------------------------------------------
// 0xRRGGBB with an optional alpha.
QColor hex(std::uint32_t rgb, double alpha = 1.0);
QColor mix(const QColor& a, const QColor& b, double t);
QColor scaled(const QColor& c, double factor);  // brightness; alpha kept
QColor gradientAt(const QGradientStops& stops, double t);
QLinearGradient linear(QPointF from, QPointF to, const QGradientStops& stops);
QRadialGradient radial(QPointF centre, double radius, const QGradientStops& stops);

// ---- canvases ---------------------------------------------------------------
// A transparent (or filled) image of w x h logical units at `scale` pixels per unit.
QImage canvas(double w, double h, double scale, const QColor& fill = Qt::transparent);
// Opens an anti-aliased painter on the canvas in its logical units.
void begin(QPainter& p, QImage& img, double scale);

using Shader = std::function<QColor(double x, double y)>;
// Paints every pixel of the image (source over) with shade() taken at the
// pixel's centre in logical units.
void shadeAll(QImage& img, double scale, const Shader& shade);
// Fills the shape with colours from shade(), anti-aliased at its edge.
void fillShaded(QPainter& p, const QPainterPath& shape, const Shader& shade);

// ---- shapes -----------------------------------------------------------------
QPainterPath polygon(const QPolygonF& points);
QPainterPath polyline(const QPolygonF& points);  // open
// The area a pen of `width` covers along the path: round caps and joins, one
// shape, so a translucent colour never doubles where the path crosses itself.
QPainterPath stroked(const QPainterPath& path, double width);
QPainterPath line(QPointF a, QPointF b, double width);
QPainterPath circle(QPointF centre, double radius);
QPainterPath ring(QPointF centre, double radius, double width);  // centred on radius
QPainterPath ellipse(QPointF centre, double rx, double ry, double angleRad = 0.0);
QPainterPath rect(double x0, double y0, double x1, double y1);
QPainterPath roundRect(double x0, double y0, double x1, double y1, double radius);
// The shape turned by angleRad about the origin and moved by offset.
QPainterPath placed(const QPainterPath& shape, double angleRad, QPointF offset);

// ---- layers -----------------------------------------------------------------
// A coverage mask the size of a canvas: shapes added to it combine without
// doubling up where they overlap, and the whole is then painted once with a
// colour or a brush, or blurred for shadows, glows and halos.
class Layer {
public:
    Layer(const QImage& like, double scale) : Layer(like.size(), scale) {}
    Layer(QSize pixels, double scale);
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;
    void add(const QPainterPath& shape, double value = 1.0);
    // Many small shapes, each drawn on its own: much faster than one path of them all.
    void add(const std::vector<QPainterPath>& shapes);
    void addImage(const QImage& picture);  // its alpha, pixel for pixel
    // The coverage of every device pixel (row by row), blurred by about
    // `radius` logical units.
    std::vector<float> coverage(double radius = 0) const;
    // Paints the mask with the brush (in logical units) at the given opacity.
    void paint(QPainter& onto, const QBrush& brush, double opacity = 1.0, QPointF offset = {}) const;
    // Paints the mask blurred by about `radius` logical units, its coverage
    // multiplied by `gain` (clamped to 1), moved by `offset`.
    void paintBlurred(QPainter& onto, double radius, const QColor& c, QPointF offset = {}, double gain = 1.0) const;

private:
    QImage mask_;
    double scale_;
};

// A drop shadow or glow of one shape.
void softFill(QPainter& p, const QPainterPath& shape, double radius, const QColor& c, QPointF offset = {},
              double gain = 1.0);
// Source-over of one colour at one pixel of a canvas, weighted by coverage.
void blend(QImage& img, int x, int y, const QColor& c, double coverage = 1.0);

// ---- text ---------------------------------------------------------------------
// The outline of the text in Liberation Sans, loaded from its file where installed
// so that the pictures do not depend on the desktop's font choice. `pixelSize` is
// the em size in logical units; `spacing` the letter spacing in percent (100 = normal).
QPainterPath textPath(const QString& text, double pixelSize, bool bold, QPointF origin, double spacing = 100);
// The same, centred on `centre` by its ink.
QPainterPath textCentred(const QString& text, double pixelSize, bool bold, QPointF centre, double spacing = 100);

}  // namespace pictures
