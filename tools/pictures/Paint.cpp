/*
 * Drawing helpers shared by the pictures: colour arithmetic, gradient and path builders, and
 * per-pixel shading. Shaders are called with logical coordinates, either over a whole image
 * (shadeAll) or inside one shape (fillShaded), and the results are composited source-over on
 * premultiplied pixels. Layer keeps an alpha mask at device resolution. Shapes are added to it in
 * logical units, and it is then painted through a brush or blurred into a soft shadow; softFill
 * builds a one-off layer for a single shape. Text becomes paths, so it can be filled and shaded
 * like any other shape.
 */
#include "pictures/Paint.h"

#include <QFontDatabase>
#include <QPainterPathStroker>
#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

namespace pictures {

QColor hex(std::uint32_t rgb, double alpha) {
    // Unpacks 0xRRGGBB by shifting; 0x336699 gives red 0x33/255 = 0.2.
    return QColor::fromRgbF(float(((rgb >> 16) & 0xFF) / 255.0), float(((rgb >> 8) & 0xFF) / 255.0),
                            float((rgb & 0xFF) / 255.0), float(clamp01(alpha)));
}

QColor mix(const QColor& a, const QColor& b, double t) {
    // Each channel, alpha included, is interpolated on its own through lerp.
    return QColor::fromRgbF(float(lerp(a.redF(), b.redF(), t)), float(lerp(a.greenF(), b.greenF(), t)),
                            float(lerp(a.blueF(), b.blueF(), t)), float(lerp(a.alphaF(), b.alphaF(), t)));
}

// Only RGB is multiplied and clamped, so f below 1 darkens and f above 1 brightens until a channel
// saturates; alpha is unchanged.
QColor scaled(const QColor& c, double f) {
    return QColor::fromRgbF(float(clamp01(c.redF() * f)), float(clamp01(c.greenF() * f)), float(clamp01(c.blueF() * f)),
                            c.alphaF());
}

// Evaluates stops the way a gradient would, assuming they are sorted by position. Before the first
// stop it returns the first colour, and past the last stop the last colour. With stops (0, red)
// and (1, blue), t = 0.5 gives their midpoint mix.
QColor gradientAt(const QGradientStops& stops, double t) {
    if (stops.isEmpty()) return {};
    if (t <= stops.front().first) return stops.front().second;
    for (qsizetype i = 1; i < stops.size(); ++i)
        if (t <= stops[i].first) {
            double span = stops[i].first - stops[i - 1].first;
            // Two stops at the same position give a zero span; the later colour is taken instead
            // of dividing by zero.
            return mix(stops[i - 1].second, stops[i].second, span > 0 ? (t - stops[i - 1].first) / span : 1.0);
        }
    return stops.back().second;
}

QLinearGradient linear(QPointF from, QPointF to, const QGradientStops& stops) {
    QLinearGradient g(from, to);
    g.setStops(stops);
    return g;
}

QRadialGradient radial(QPointF centre, double radius, const QGradientStops& stops) {
    QRadialGradient g(centre, radius);
    g.setStops(stops);
    return g;
}

QImage canvas(double w, double h, double scale, const QColor& fill) {
    // The pixel size is the logical size times scale, rounded: 750 x 694 at 1.5 gives 1125 x 1041.
    QImage img(int(std::lround(w * scale)), int(std::lround(h * scale)), QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// After this, drawing uses logical units. The pen is cleared so that fills draw without outlines.
void begin(QPainter& p, QImage& img, double scale) {
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setPen(Qt::NoPen);
    p.scale(scale, scale);
}

namespace {

QRgb premultiplied(const QColor& c) { return qPremultiply(c.rgba()); }

// Source-over of a premultiplied pixel.
QRgb over(QRgb dst, QRgb src) {
    // Premultiplied source-over is src + dst * (255 - a) / 255, with +127 for rounding. For a =
    // 128 and a dst channel of 200, the dst part becomes 25527 / 255 = 100.
    const int a = qAlpha(src);
    if (a == 255) return src;
    if (a == 0) return dst;
    auto ch = [&](int s, int d) { return s + (d * (255 - a) + 127) / 255; };
    return qRgba(ch(qRed(src), qRed(dst)), ch(qGreen(src), qGreen(dst)), ch(qBlue(src), qBlue(dst)), ch(a, qAlpha(dst)));
}

QRect deviceRect(const QPainter& p, const QRectF& logical, double pad) {
    // Maps the logical box to device pixels, pads it, snaps it outward to whole pixels and clips
    // it to the device.
    QRect r = p.transform().mapRect(logical).adjusted(-pad, -pad, pad, pad).toAlignedRect();
    return r.intersected(QRect(0, 0, p.device()->width(), p.device()->height()));
}

// The square root of the determinant is the uniform scale; scale(2, 2) has determinant 4 and gives
// 2.
double deviceScale(const QPainter& p) { return std::sqrt(std::fabs(p.transform().determinant())); }

// Three box blurs in each direction, about a Gaussian; zero outside.
void boxBlur(std::vector<float>& v, int w, int h, int radius) {
    // Each pass runs horizontally into tmp, then vertically back into v, using a running sum over
    // a window of 2r+1 samples.
    if (radius <= 0) return;
    std::vector<float> tmp(v.size());
    const float norm = 1.0f / float(2 * radius + 1);
    auto at = [&](const std::vector<float>& a, int x, int y) {
        return (x < 0 || y < 0 || x >= w || y >= h) ? 0.0f : a[std::size_t(y) * w + x];
    };
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            double sum = 0;
            // Primes the window centred on x = 0; the samples left of the image read as zero.
            for (int x = -radius; x <= radius; ++x) sum += at(v, x, y);
            for (int x = 0; x < w; ++x) {
                tmp[std::size_t(y) * w + x] = float(sum) * norm;
                // Slides the window: the entering sample is added and the leaving one subtracted,
                // so each pixel costs O(1) whatever the radius.
                sum += at(v, x + radius + 1, y) - at(v, x - radius, y);
            }
        }
        for (int x = 0; x < w; ++x) {
            double sum = 0;
            for (int y = -radius; y <= radius; ++y) sum += at(tmp, x, y);
            for (int y = 0; y < h; ++y) {
                v[std::size_t(y) * w + x] = float(sum) * norm;
                sum += at(tmp, x, y + radius + 1) - at(tmp, x, y - radius);
            }
        }
    }
}

}  // namespace

void shadeAll(QImage& img, double scale, const Shader& shade) {
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        // Samples each pixel centre in logical units and composites the result over what is
        // already there. The row is read as QRgb, so img must be a 32-bit premultiplied format,
        // such as one from canvas.
        for (int x = 0; x < img.width(); ++x)
            row[x] = over(row[x], premultiplied(shade((x + 0.5) / scale, (y + 0.5) / scale)));
    }
}

void fillShaded(QPainter& p, const QPainterPath& shape, const Shader& shade) {
    // Bakes the shader only over the shape's device bounding box, padded by 1 pixel for the
    // antialiased edge.
    const QRect r = deviceRect(p, shape.boundingRect(), 1);
    if (r.isEmpty()) return;
    // Maps device pixel centres back to the logical coordinates the shader expects.
    const QTransform toLogical = p.transform().inverted();
    QImage tex(r.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < r.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(tex.scanLine(y));
        for (int x = 0; x < r.width(); ++x) {
            const QPointF at = toLogical.map(QPointF(r.x() + x + 0.5, r.y() + y + 0.5));
            row[x] = premultiplied(shade(at.x(), at.y()));
        }
    }
    QBrush brush(tex);
    // Shifts the brush so that texture pixel (0, 0) falls on the box's top-left in device space.
    brush.setTransform(QTransform::fromTranslate(r.x(), r.y()));
    const QPainterPath device = p.transform().map(shape);
    p.save();
    // The texture is in device pixels, so the shape is drawn in device space with no transform.
    p.resetTransform();
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawPath(device);
    p.restore();
}

QPainterPath polygon(const QPolygonF& points) {
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

QPainterPath polyline(const QPolygonF& points) {
    QPainterPath path;
    path.addPolygon(points);
    return path;
}

QPainterPath stroked(const QPainterPath& path, double width) {
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(Qt::RoundCap);
    s.setJoinStyle(Qt::RoundJoin);
    // Turns the stroke into a fillable outline; simplified merges the overlapping pieces so
    // translucent fills do not double up at joins.
    QPainterPath out = s.createStroke(path).simplified();
    return out;
}

QPainterPath line(QPointF a, QPointF b, double width) { return stroked(polyline(QPolygonF{a, b}), width); }

QPainterPath circle(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// Odd-even fill leaves only the band between the two circles: radius 10 and width 4 give the band
// from 8 to 12.
QPainterPath ring(QPointF centre, double radius, double width) {
    QPainterPath path;
    path.addEllipse(centre, radius + width / 2, radius + width / 2);
    path.addEllipse(centre, radius - width / 2, radius - width / 2);
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

QPainterPath ellipse(QPointF centre, double rx, double ry, double angleRad) {
    QPainterPath path;
    // Built at the origin so that placed rotates it about its own centre.
    path.addEllipse(QPointF(0, 0), rx, ry);
    return placed(path, angleRad, centre);
}

QPainterPath rect(double x0, double y0, double x1, double y1) {
    QPainterPath path;
    path.addRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)));
    return path;
}

QPainterPath roundRect(double x0, double y0, double x1, double y1, double radius) {
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)), radius, radius);
    return path;
}

QPainterPath placed(const QPainterPath& shape, double angleRad, QPointF offset) {
    QTransform t;
    t.translate(offset.x(), offset.y());
    // With QTransform, the later call acts first on points, so the shape is rotated and then moved
    // to offset.
    t.rotateRadians(angleRad);
    return t.map(shape);
}

Layer::Layer(QSize pixels, double scale) : mask_(pixels, QImage::Format_ARGB32_Premultiplied), scale_(scale) {
    // Only the mask's alpha is used; it starts at zero coverage.
    mask_.fill(Qt::transparent);
}

void Layer::add(const QPainterPath& shape, double value) {
    QPainter m(&mask_);
    m.setRenderHint(QPainter::Antialiasing, true);
    m.setPen(Qt::NoPen);
    // value sets this shape's coverage. Overlaps add source-over, so two 0.5 shapes give 0.75
    // where they meet.
    m.setBrush(QColor(255, 255, 255, int(std::lround(255 * clamp01(value)))));
    m.scale(scale_, scale_);
    m.drawPath(shape);
}

void Layer::add(const std::vector<QPainterPath>& shapes) {
    QPainter m(&mask_);
    m.setRenderHint(QPainter::Antialiasing, true);
    m.setPen(Qt::NoPen);
    m.setBrush(Qt::white);
    m.scale(scale_, scale_);
    for (const QPainterPath& shape : shapes) m.drawPath(shape);
}

// Drawn unscaled, so the picture must already be at the mask's pixel resolution.
void Layer::addImage(const QImage& picture) {
    QPainter m(&mask_);
    m.drawImage(0, 0, picture);
}

void Layer::paint(QPainter& onto, const QBrush& brush, double opacity, QPointF offset) const {
    // Works on a copy, so the mask is kept and can be painted again. SourceIn keeps the mask's
    // alpha and takes its colour from the brush, which is laid out in logical units.
    QImage out = mask_;
    {
        QPainter o(&out);
        o.setCompositionMode(QPainter::CompositionMode_SourceIn);
        o.scale(scale_, scale_);
        o.fillRect(QRectF(0, 0, out.width() / scale_, out.height() / scale_), brush);
    }
    onto.save();
    // The result is in device pixels, so it is drawn with no transform and the offset is scaled by
    // hand.
    onto.resetTransform();
    onto.setOpacity(opacity);
    onto.drawImage(offset * scale_, out);
    onto.restore();
}

std::vector<float> Layer::coverage(double radius) const {
    const int w = mask_.width(), h = mask_.height();
    std::vector<float> a(std::size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(mask_.constScanLine(y));
        for (int x = 0; x < w; ++x) a[std::size_t(y) * w + x] = qAlpha(row[x]) / 255.0f;
    }
    // The radius is converted to device pixels: 3 at scale 2 blurs by 6.
    boxBlur(a, w, h, int(std::lround(radius * scale_)));
    return a;
}

void Layer::paintBlurred(QPainter& onto, double radius, const QColor& c, QPointF offset, double gain) const {
    const int w = mask_.width(), h = mask_.height();
    const std::vector<float> a = coverage(radius);
    QImage out(mask_.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            QColor k = c;
            // gain boosts the blurred alpha before clamping: coverage 0.4 with gain 2 becomes 0.8,
            // which thickens the core.
            k.setAlphaF(float(c.alphaF() * clamp01(double(a[std::size_t(y) * w + x]) * gain)));
            row[x] = premultiplied(k);
        }
    }
    onto.save();
    onto.resetTransform();
    onto.drawImage(offset * scale_, out);
    onto.restore();
}

void softFill(QPainter& p, const QPainterPath& shape, double radius, const QColor& c, QPointF offset, double gain) {
    const double s = deviceScale(p);
    Layer layer(QSize(p.device()->width(), p.device()->height()), s);
    // The shape is mapped to device space, then divided by s, so the layer's own scale restores
    // the painter's full transform, translation and rotation included. Each call allocates and
    // blurs a mask the size of the whole device.
    layer.add(p.transform().map(shape) * QTransform::fromScale(1 / s, 1 / s));
    layer.paintBlurred(p, radius, c, offset, gain);
}

void blend(QImage& img, int x, int y, const QColor& c, double coverage) {
    // Pixels outside the image and coverage of zero or less are ignored; coverage multiplies the
    // colour's alpha.
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height() || coverage <= 0) return;
    QColor k = c;
    k.setAlphaF(float(clamp01(c.alphaF() * coverage)));
    auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    row[x] = over(row[x], premultiplied(k));
}

namespace {

QString pictureFamily(bool bold) {
    // The two families are resolved once, on the first call. If a font file fails to load or names
    // no family, the family name is used instead.
    static const QString families[2] = {
        [] {
            int id = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf");
            QStringList f = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
            return f.isEmpty() ? QStringLiteral("Liberation Sans") : f.front();
        }(),
        [] {
            int id = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf");
            QStringList f = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
            return f.isEmpty() ? QStringLiteral("Liberation Sans") : f.front();
        }()};
    return families[bold ? 1 : 0];
}

}  // namespace

QPainterPath textPath(const QString& text, double pixelSize, bool bold, QPointF origin, double spacing) {
    // Laid out at a large fixed size and scaled, so fractional sizes come out exact.
    constexpr int kEm = 200;
    // Laid out at 200 pixels and then scaled by pixelSize / 200, so 13 gives a factor of 0.065.
    // origin is where the baseline starts, and spacing is a percentage where 100 is normal.
    QFont font(pictureFamily(bold));
    font.setPixelSize(kEm);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setLetterSpacing(QFont::PercentageSpacing, spacing);
    QPainterPath path;
    path.addText(QPointF(0, 0), font, text);
    QTransform t;
    t.translate(origin.x(), origin.y());
    t.scale(pixelSize / kEm, pixelSize / kEm);
    return t.map(path);
}

QPainterPath textCentred(const QString& text, double pixelSize, bool bold, QPointF centre, double spacing) {
    QPainterPath path = textPath(text, pixelSize, bold, QPointF(0, 0), spacing);
    // Centres the box around the glyph outlines, not the font's line box, so the visible ink sits
    // on centre.
    return path.translated(centre - path.boundingRect().center());
}

}  // namespace pictures
