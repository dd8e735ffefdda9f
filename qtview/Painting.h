#pragma once
// Drawing of a container's surface: background, picture, plotted points and its
// graphical controls (labels, shapes, lines, images), in logical pixels at 15 twips
// per pixel. Windowed controls are widgets of their own and are not drawn here.

#include <QLineF>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QRegion>

#include "ui/Control.h"

namespace qtview {

// Where the client area starts inside the container's widget: a bordered picture box
// keeps its 3-D border outside the client area.
QPointF clientOrigin(const ui::Control& container);

// Paints the surface of `container` (a form, picture box or 3-D panel) on a widget of the
// given size; what lies wholly outside `exposed` (widget coordinates) is skipped.
void paintContainer(QPainter& p, const ui::Control& container, const QSizeF& widgetSize, const QRegion& exposed);

// Paints one graphical control; the painter's origin is its container's client origin.
void paintGraphical(QPainter& p, const ui::Control& c);

// The area a graphical control covers, relative to its container's client origin, with
// a margin for antialiasing; empty when the control draws nothing.
QRectF graphicalBounds(const ui::Control& c);

// The pixels a graphical control may touch, in its container widget's coordinates (its
// client area starts at `origin`): a thin band along a line, which a moved line
// repaints instead of its whole bounding box; the bounds of anything else.
QRegion graphicalArea(const ui::Control& c, const QPointF& origin);

// The band of pixels a line of pen width `width` may touch, antialiasing and square
// ends included: rectangles along the line, each around a short stretch of it.
QRegion lineBand(const QLineF& line, double width);

// The square a plotted point covers, relative to the client origin.
QRectF pointRect(const ui::PlottedPoint& pt);

// Whether a control kind is drawn on its container's surface.
bool isGraphical(ui::Kind k);

// A caption in `colour` with the painter's font; while disabled it is etched instead: a
// light copy below right, then grey.
void drawCaption(QPainter& p, const QRectF& r, int flags, const QString& text, bool enabled, ui::Colour colour);

// The 3-D edges of the classic look.
void drawSunkenEdge(QPainter& p, const QRectF& r);
void drawRaisedEdge(QPainter& p, const QRectF& r, bool thick);
// The keyboard focus inside a button: a thin dotted rectangle, as a light classic
// desktop draws it (never a dark frame, which reads as the default button).
void drawFocusFrame(QPainter& p, const QRect& r);

}  // namespace qtview
