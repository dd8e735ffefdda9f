#include "qtview/Painting.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <vector>

#include "qtview/Look.h"

namespace qtview {

namespace {

constexpr double BorderPx = 2;  // a bordered picture box's or label's 3-D border

QRectF rectOf(const ui::Control& c) { return QRectF(px(c.leftTw()), px(c.topTw()), px(c.widthTw()), px(c.heightTw())); }

// Dash patterns in pen widths, as the classic engine draws its 1-pixel styled lines.
QPen styledPen(const QColor& colour, double width, ui::BorderStyle style) {
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    // Styles other than solid apply to 1-pixel lines only; wider lines draw solid.
    if (width <= 1.0) {
        switch (style) {
        case ui::BorderStyle::Dash: pen.setDashPattern({6, 3}); break;
        case ui::BorderStyle::Dot: pen.setDashPattern({1, 2}); break;
        case ui::BorderStyle::DashDot: pen.setDashPattern({6, 3, 1, 3}); break;
        case ui::BorderStyle::DashDotDot: pen.setDashPattern({6, 3, 1, 3, 1, 3}); break;
        default: break;
        }
    }
    if (pen.style() == Qt::SolidLine) pen.setCapStyle(Qt::SquareCap);
    return pen;
}

// A coordinate on the pixel grid so that a straight line of this width stays sharp.
double snap(double v, double width) {
    const int w = std::max(1, int(std::lround(width)));
    return w % 2 == 1 ? std::floor(v) + 0.5 : std::round(v);
}

void paintLine(QPainter& p, const ui::Control& c) {
    if (c.borderStyle() == ui::BorderStyle::Transparent) return;
    const double w = std::max(1.0f, c.borderWidth());
    double x1 = px(c.x1Tw()), y1 = px(c.y1Tw()), x2 = px(c.x2Tw()), y2 = px(c.y2Tw());
    QPen pen = styledPen(toQColor(c.borderColor()), w, c.borderStyle());
    const bool straight = x1 == x2 || y1 == y2;
    if (straight) {
        // Axis-aligned lines are drawn without antialiasing on whole pixels.
        if (y1 == y2) y1 = y2 = snap(y1, w);
        if (x1 == x2) x1 = x2 = snap(x1, w);
        // Flat ends: the line covers exactly the pixels from one end to the other.
        pen.setCapStyle(Qt::FlatCap);
    }
    p.setRenderHint(QPainter::Antialiasing, !straight);
    p.setBrush(Qt::NoBrush);
    const QLineF line(x1, y1, x2, y2);
    if (pen.style() == Qt::SolidLine || line.length() == 0) {
        p.setPen(pen);
        p.drawLine(line);
        return;
    }
    // Dashes laid out from the line's start, each drawn as a short solid line. The
    // painter's own dashing starts its pattern where the clip cuts the line, so a
    // repaint of a part of the line would shift the dashes there by a pixel.
    const QList<qreal> pattern = pen.dashPattern();
    std::vector<QLineF> dashes;
    const double length = line.length();
    double at = 0;
    for (std::size_t i = 0; at < length; i = (i + 1) % std::size_t(pattern.size())) {
        const double next = std::min(length, at + pattern[qsizetype(i)] * w);
        if (i % 2 == 0) dashes.emplace_back(line.pointAt(at / length), line.pointAt(next / length));
        at = next;
    }
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLines(dashes.data(), int(dashes.size()));
}

void paintShape(QPainter& p, const ui::Control& c) {
    QRectF r = rectOf(c);
    const ui::ShapeType type = c.shape();
    const bool square = type == ui::ShapeType::Square || type == ui::ShapeType::Circle ||
                        type == ui::ShapeType::RoundedSquare;
    if (square) {
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    const bool hasBorder = c.borderStyle() != ui::BorderStyle::Transparent;
    const double w = hasBorder ? std::max(1.0f, c.borderWidth()) : 0.0;
    QBrush brush = Qt::NoBrush;
    if (c.fillStyle() == ui::FillStyle::Solid)
        brush = QBrush(toQColor(c.fillColor()));
    else if (c.backStyle() == ui::BackStyle::Opaque)
        brush = QBrush(toQColor(c.backColor()));
    // The border lies inside the shape's box.
    const QRectF inner = r.adjusted(w / 2, w / 2, -w / 2, -w / 2);
    if (inner.width() < 0 || inner.height() < 0) return;
    p.setPen(hasBorder ? styledPen(toQColor(c.borderColor()), w, c.borderStyle()) : QPen(Qt::NoPen));
    p.setBrush(brush);
    switch (type) {
    case ui::ShapeType::Oval:
    case ui::ShapeType::Circle:
        p.setRenderHint(QPainter::Antialiasing, true);
        p.drawEllipse(inner);
        break;
    case ui::ShapeType::RoundedRectangle:
    case ui::ShapeType::RoundedSquare: {
        p.setRenderHint(QPainter::Antialiasing, true);
        const double radius = std::min(r.width(), r.height()) / 6;
        p.drawRoundedRect(inner, radius, radius);
        break;
    }
    case ui::ShapeType::Rectangle:
    case ui::ShapeType::Square:
        p.setRenderHint(QPainter::Antialiasing, false);
        if (hasBorder) {
            // Aliased outlines cover the pixels right and below the path: keep them inside.
            p.drawRect(QRectF(std::round(r.left()) + w / 2, std::round(r.top()) + w / 2,
                              std::round(r.width()) - w, std::round(r.height()) - w));
        } else {
            p.fillRect(QRectF(std::round(r.left()), std::round(r.top()), std::round(r.width()), std::round(r.height())), brush);
        }
        break;
    }
}

// The label's font, narrowed a touch where a line of its text overruns the label by a
// pixel or two: the substitute faces run slightly wider than the ones the windows were
// laid out with, and such a line would otherwise wrap and lose its last word below the
// label's bottom edge. Text that is truly too long still wraps as laid out.
QFont fittedFont(QFont font, const QString& text, const QRectF& r, int flags) {
    constexpr double MaxOverrunPx = 2.0;
    constexpr int MinStretch = 95;
    double widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, QFontMetricsF(font).horizontalAdvance(line));
    // The layout wants about a pixel more than the advance of a line.
    if (widest < r.width() - 1.5 || widest > r.width() + MaxOverrunPx) return font;
    const QRectF tall(0, 0, r.width(), 1e6);
    const double oneLineEach = QFontMetricsF(font).boundingRect(tall, flags & ~Qt::TextWordWrap, text).height();
    const auto wraps = [&](const QFont& f) { return QFontMetricsF(f).boundingRect(tall, flags, text).height() > oneLineEach; };
    if (!wraps(font)) return font;
    for (int stretch = 99; stretch >= MinStretch; --stretch) {
        QFont narrower = font;
        narrower.setStretch(stretch);
        if (!wraps(narrower)) return narrower;
    }
    return font;
}

void paintLabel(QPainter& p, const ui::Control& c) {
    QRectF r = rectOf(c);
    if (c.backStyle() == ui::BackStyle::Opaque) p.fillRect(r, toQColor(c.backColor()));
    if (c.borderStyle() != ui::BorderStyle::Transparent) {
        drawSunkenEdge(p, r);
        r.adjust(BorderPx, BorderPx, -BorderPx, -BorderPx);
    }
    const QString text = captionText(c.caption());
    if (text.isEmpty()) return;
    int flags = Qt::AlignTop | Qt::TextWordWrap;
    switch (c.alignment()) {
    case ui::Alignment::Left: flags |= Qt::AlignLeft; break;
    case ui::Alignment::Right: flags |= Qt::AlignRight; break;
    case ui::Alignment::Center: flags |= Qt::AlignHCenter; break;
    }
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.setFont(fittedFont(toQFont(c.font()), text, r, flags));
    drawCaption(p, r, flags, text, c.enabled(), c.foreColor());
    p.restore();
}

// One pixel-wide frame of `q`: top and left in `topLeft`, bottom and right in `bottomRight`.
void drawEdge(QPainter& p, const QRect& q, ui::Colour topLeft, ui::Colour bottomRight) {
    const QColor tl = toQColor(topLeft), br = toQColor(bottomRight);
    p.fillRect(QRect(q.left(), q.top(), q.width(), 1), tl);
    p.fillRect(QRect(q.left(), q.top(), 1, q.height()), tl);
    p.fillRect(QRect(q.left(), q.bottom(), q.width(), 1), br);
    p.fillRect(QRect(q.right(), q.top(), 1, q.height()), br);
}

void paintImage(QPainter& p, const ui::Control& c) {
    const QPixmap pm = pixmapOf(c.picture());
    if (pm.isNull()) return;
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (c.stretch())
        p.drawPixmap(rectOf(c), pm, QRectF(pm.rect()));
    else
        p.drawPixmap(QPointF(px(c.leftTw()), px(c.topTw())), pm);
}

}  // namespace

bool isGraphical(ui::Kind k) {
    return k == ui::Kind::Label || k == ui::Kind::Shape || k == ui::Kind::Line || k == ui::Kind::Image;
}

QPointF clientOrigin(const ui::Control& container) {
    if (container.kind() == ui::Kind::PictureBox && container.borderStyle() != ui::BorderStyle::Transparent)
        return {BorderPx, BorderPx};
    return {0, 0};
}

void drawSunkenEdge(QPainter& p, const QRectF& rf) {
    const QRect r = rf.toAlignedRect();
    if (r.width() < 2 || r.height() < 2) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    drawEdge(p, r, ui::sys::ButtonShadow, ui::sys::ButtonHighlight);
    drawEdge(p, r.adjusted(1, 1, -1, -1), ui::sys::DarkShadow3D, ui::sys::Light3D);
    p.restore();
}

void drawRaisedEdge(QPainter& p, const QRectF& rf, bool thick) {
    const QRect r = rf.toAlignedRect();
    if (r.width() < 2 || r.height() < 2) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    if (thick) {
        drawEdge(p, r, ui::sys::Light3D, ui::sys::DarkShadow3D);
        drawEdge(p, r.adjusted(1, 1, -1, -1), ui::sys::ButtonHighlight, ui::sys::ButtonShadow);
    } else {
        drawEdge(p, r, ui::sys::ButtonHighlight, ui::sys::ButtonShadow);
    }
    p.restore();
}

void drawFocusFrame(QPainter& p, const QRect& r) {
    if (r.width() < 2 || r.height() < 2) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(QColor(Qt::black), 0);
    pen.setDashPattern({1, 1});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
}

void drawCaption(QPainter& p, const QRectF& r, int flags, const QString& text, bool enabled, ui::Colour colour) {
    if (enabled) {
        p.setPen(toQColor(colour));
        p.drawText(r, flags, text);
        return;
    }
    p.setPen(toQColor(ui::sys::ButtonHighlight));
    p.drawText(r.translated(1, 1), flags, text);
    p.setPen(toQColor(ui::sys::GrayText));
    p.drawText(r, flags, text);
}

QRectF pointRect(const ui::PlottedPoint& pt) {
    const double w = std::max(1.0f, pt.width);
    return QRectF(px(pt.x) - w / 2, px(pt.y) - w / 2, w, w);
}

void paintGraphical(QPainter& p, const ui::Control& c) {
    switch (c.kind()) {
    case ui::Kind::Label: paintLabel(p, c); break;
    case ui::Kind::Shape: paintShape(p, c); break;
    case ui::Kind::Line: paintLine(p, c); break;
    case ui::Kind::Image: paintImage(p, c); break;
    default: break;
    }
}

QRectF graphicalBounds(const ui::Control& c) {
    if (!c.visible()) return {};
    switch (c.kind()) {
    case ui::Kind::Line: {
        if (c.borderStyle() == ui::BorderStyle::Transparent) return {};
        const double m = std::max(1.0f, c.borderWidth()) / 2 + 2;
        return QRectF(QPointF(px(c.x1Tw()), px(c.y1Tw())), QPointF(px(c.x2Tw()), px(c.y2Tw())))
            .normalized()
            .adjusted(-m, -m, m, m);
    }
    case ui::Kind::Image: {
        QRectF r = rectOf(c);
        if (!c.stretch()) {
            const QPixmap pm = pixmapOf(c.picture());
            r = r.united(QRectF(r.topLeft(), QSizeF(pm.deviceIndependentSize())));
        }
        return r.adjusted(-1, -1, 1, 1);
    }
    case ui::Kind::Label:
    case ui::Kind::Shape:
        return rectOf(c).adjusted(-1, -1, 1, 1);
    default:
        return {};
    }
}

QRegion lineBand(const QLineF& line, double width) {
    // Across the line the pen reaches width / 2, which is at most 0.71 width along an
    // axis; square ends add width / 2 along the line; 2 pixels for antialiasing and for
    // snapping straight lines to the pixel grid.
    const double m = 0.75 * width + 2;
    constexpr double Stretch = 16;  // pixels of the longer axis per rectangle
    const double along = std::max(std::abs(line.dx()), std::abs(line.dy()));
    const int n = std::max(1, int(std::ceil(along / Stretch)));
    QRegion band;
    for (int i = 0; i < n; ++i) {
        const QRectF piece = QRectF(line.pointAt(double(i) / n), line.pointAt(double(i + 1) / n)).normalized();
        band += piece.adjusted(-m, -m, m, m).toAlignedRect();
    }
    return band;
}

QRegion graphicalArea(const ui::Control& c, const QPointF& origin) {
    if (c.kind() == ui::Kind::Line) {
        if (!c.visible() || c.borderStyle() == ui::BorderStyle::Transparent) return {};
        const QLineF line(px(c.x1Tw()), px(c.y1Tw()), px(c.x2Tw()), px(c.y2Tw()));
        return lineBand(line.translated(origin), std::max(1.0f, c.borderWidth()));
    }
    const QRectF r = graphicalBounds(c);
    return r.isEmpty() ? QRegion() : QRegion(r.translated(origin).toAlignedRect());
}

void paintContainer(QPainter& p, const ui::Control& c, const QSizeF& widgetSize, const QRegion& exposed) {
    const QRectF outer(QPointF(0, 0), widgetSize);
    const QPointF origin = clientOrigin(c);
    const QRectF client = origin == QPointF(0, 0) ? outer : outer.adjusted(origin.x(), origin.y(), -origin.x(), -origin.y());
    // The picture at its natural size from the top left of the client area. An opaque
    // picture that covers the client area hides the background: no need to fill it.
    const QPixmap pm = pixmapOf(c.picture());
    const QSizeF pmSize = pm.deviceIndependentSize();
    const bool covered = !pm.isNull() && !pm.hasAlphaChannel() && pmSize.width() >= client.width() &&
                         pmSize.height() >= client.height();
    if (!covered) p.fillRect(outer, toQColor(c.backColor()));
    if (c.kind() == ui::Kind::PictureBox && origin != QPointF(0, 0)) drawSunkenEdge(p, outer);

    p.save();
    p.setClipRect(client, Qt::IntersectClip);
    p.translate(origin);
    const QRegion region = exposed.translated(-origin.toPoint());  // in client coordinates
    const QRectF area = region.boundingRect();

    if (c.kind() == ui::Kind::Panel3D) {
        drawRaisedEdge(p, QRectF(0, 0, client.width(), client.height()), false);
        const QString text = captionText(c.caption());
        if (!text.isEmpty()) {
            p.setFont(toQFont(c.font()));
            p.setPen(toQColor(c.foreColor()));
            p.drawText(QRectF(2, 2, client.width() - 4, client.height() - 4),
                       Qt::AlignCenter | Qt::TextWordWrap, text);
        }
    }

    if (!pm.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // One plain rectangle of the exposed region at a time: the raster engine copies
        // the picture straight into a rectangle, but blends it scanline by scanline
        // (spread over worker threads) into a clip of many rectangles.
        if (region.rectCount() <= 1) {
            p.drawPixmap(QPointF(0, 0), pm);
        } else {
            // (The device's own clip, the region being painted, holds under any clip set here.)
            const QRectF clientArea(QPointF(0, 0), client.size());
            for (const QRect& r : region) {
                p.setClipRect(clientArea & QRectF(r), Qt::ReplaceClip);
                p.drawPixmap(QPointF(0, 0), pm);
            }
            p.setClipRect(clientArea, Qt::ReplaceClip);
        }
    }

    // Plotted points: squares of their drawing width, centred; neighbours of one colour
    // and size go to the painter together.
    const auto& pts = c.points();
    if (!pts.empty()) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        std::vector<QRectF> batch;
        batch.reserve(std::min<std::size_t>(pts.size(), 4096));
        ui::Colour colour = pts.front().colour;
        auto flush = [&] {
            if (batch.empty()) return;
            p.setBrush(toQColor(colour));
            p.drawRects(batch.data(), int(batch.size()));
            batch.clear();
        };
        for (const ui::PlottedPoint& pt : pts) {
            const QRectF r = pointRect(pt);
            if (!r.intersects(area)) continue;
            if (pt.colour != colour) {
                flush();
                colour = pt.colour;
            }
            batch.push_back(r);
        }
        flush();
    }

    // Graphical controls in z-order, lowest first.
    for (const auto& child : c.children()) {
        if (!child->visible() || !isGraphical(child->kind())) continue;
        if (!region.intersects(graphicalBounds(*child).toAlignedRect())) continue;
        p.save();
        paintGraphical(p, *child);
        p.restore();
    }
    p.restore();
}

}  // namespace qtview
