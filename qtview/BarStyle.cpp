/*
 * Draws and hit-tests scroll bars with arrow buttons at both ends, a patterned track and a raised
 * thumb, leaving every other control to the Fusion style. layoutOf computes one BarLayout from the
 * slider option, and both subControlRect and drawComplexControl work from it, so the areas a click
 * hits match what is painted. Hit areas round the thumb's start to a whole pixel, while painting
 * keeps the fraction. hitTestComplexControl asks subControlRect for each part in turn. One
 * instance, a child of the application object, serves every bar.
 */
#include "qtview/BarStyle.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QPolygonF>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <algorithm>

#include "qtview/Look.h"
#include "qtview/Painting.h"

namespace qtview {

namespace {

// Where the parts of a bar lie, along its length; the thumb's start is fractional.
struct BarLayout {
    bool horizontal;
    QRect bounds;
    int arrow;      // length of each arrow button
    int thumb;      // length of the thumb
    double thumbAt; // start of the thumb, from the bar's start
    int length() const { return horizontal ? bounds.width() : bounds.height(); }
    int grooveStart() const { return arrow; }
    int grooveEnd() const { return length() - arrow; }
    // A span along the bar as a rectangle across its whole breadth.
    QRectF span(double from, double to) const {
        return horizontal ? QRectF(bounds.x() + from, bounds.y(), to - from, bounds.height())
                          : QRectF(bounds.x(), bounds.y() + from, bounds.width(), to - from);
    }
};

// Example: a horizontal bar 200 by 17 gets arrows of 17, a groove of 166 and a thumb of 17; at
// position 50 of 0 to 100 the thumb starts at 17 + 0.5 × 149 = 91.5. A 30-pixel bar gets arrows of
// 9 and a thumb of 6.
BarLayout layoutOf(const QStyleOptionSlider& o) {
    BarLayout l{o.orientation == Qt::Horizontal, o.rect, 0, 0, 0};
    const int length = l.length();
    const int breadth = l.horizontal ? o.rect.height() : o.rect.width();
    // Arrows square on a long bar, shorter on a short one, so the thumb keeps room to move.
    l.arrow = std::max(0, std::min({breadth, std::max(9, length / 5), length / 3}));
    const int groove = std::max(0, length - 2 * l.arrow);
    // The upper limit max(6, breadth) is never below the lower limit 6, which std::clamp requires.
    l.thumb = std::min(groove, std::clamp(groove / 4, 6, std::max(6, breadth)));
    const int range = o.maximum - o.minimum;
    // An empty or inverted range puts the thumb at the groove's start rather than dividing by
    // zero.
    const double fraction = range > 0 ? double(o.sliderPosition - o.minimum) / range : 0.0;
    // Clamping keeps a position outside the range from placing the thumb beyond the groove.
    l.thumbAt = l.arrow + std::clamp(fraction, 0.0, 1.0) * (groove - l.thumb);
    return l;
}

// A raised button face at a fractional place: dark outer edge, light and shadow inside.
void drawRaisedFace(QPainter& p, const QRectF& r) {
    // Each fill is inset from the last: the dark colour remains as the right and bottom outer
    // line, the highlight as the top and left line, the shadow as the inner right and bottom line.
    p.fillRect(r, toQColor(ui::sys::DarkShadow3D));
    p.fillRect(r.adjusted(0, 0, -1, -1), toQColor(ui::sys::ButtonHighlight));
    p.fillRect(r.adjusted(1, 1, -1, -1), toQColor(ui::sys::ButtonShadow));
    p.fillRect(r.adjusted(1, 1, -2, -2), toQColor(ui::sys::ButtonFace));
}

void drawArrow(QPainter& p, const QRectF& r, Qt::ArrowType dir, bool pressed, bool enabled) {
    if (pressed) {
        p.fillRect(r, toQColor(ui::sys::ButtonShadow));
        p.fillRect(r.adjusted(1, 1, -1, -1), toQColor(ui::sys::ButtonFace));
    } else {
        drawRaisedFace(p, r);
    }
    // The triangle's half-width is about a third of the shorter side, at least 2: 5.78 on a
    // 17-pixel button.
    const double size = std::max(2.0, std::min(r.width(), r.height()) * 0.34);
    // A pressed arrow draws a flat face and moves its triangle one pixel right and down.
    QPointF c = r.center() + (pressed ? QPointF(1, 1) : QPointF(0, 0));
    QPolygonF tri;
    switch (dir) {
    case Qt::UpArrow: tri << c + QPointF(-size, size / 2) << c + QPointF(size, size / 2) << c + QPointF(0, -size / 2); break;
    case Qt::DownArrow: tri << c + QPointF(-size, -size / 2) << c + QPointF(size, -size / 2) << c + QPointF(0, size / 2); break;
    case Qt::LeftArrow: tri << c + QPointF(size / 2, -size) << c + QPointF(size / 2, size) << c + QPointF(-size / 2, 0); break;
    default: tri << c + QPointF(-size / 2, -size) << c + QPointF(-size / 2, size) << c + QPointF(size / 2, 0); break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(toQColor(enabled ? ui::sys::ButtonText : ui::sys::GrayText));
    p.drawPolygon(tri);
}

}  // namespace

// The Fusion style is the base that every part and metric not overridden here falls through to.
BarStyle::BarStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

BarStyle* BarStyle::shared() {
    // One for every bar, alive as long as the application object.
    static QPointer<BarStyle> style;
    if (style.isNull()) {
        style = new BarStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style.data();
}

int BarStyle::pixelMetric(PixelMetric m, const QStyleOption* opt, const QWidget* w) const {
    // The same least thumb length that layoutOf uses.
    if (m == PM_ScrollBarSliderMin) return 6;
    return QProxyStyle::pixelMetric(m, opt, w);
}

int BarStyle::styleHint(StyleHint hint, const QStyleOption* opt, const QWidget* w, QStyleHintReturn* ret) const {
    // A click on the track pages towards it; only a drag moves the thumb to the mouse.
    if (hint == SH_ScrollBar_LeftClickAbsolutePosition || hint == SH_ScrollBar_MiddleClickAbsolutePosition)
        return 0;
    // A right click on a bar opens no menu.
    if (hint == SH_ScrollBar_ContextMenu) return 0;
    return QProxyStyle::styleHint(hint, opt, w, ret);
}

QRect BarStyle::subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                               const QWidget* w) const {
    const auto* o = qstyleoption_cast<const QStyleOptionSlider*>(opt);
    if (cc != CC_ScrollBar || o == nullptr) return QProxyStyle::subControlRect(cc, opt, sc, w);
    const BarLayout l = layoutOf(*o);
    // Rounded because hit areas are whole pixels: a start of 91.5 becomes 92, giving a sub-page of
    // 17 to 92 and a thumb of 92 to 109.
    const int thumbStart = int(std::lround(l.thumbAt));
    switch (sc) {
    case SC_ScrollBarSubLine: return l.span(0, l.arrow).toRect();
    case SC_ScrollBarAddLine: return l.span(l.grooveEnd(), l.length()).toRect();
    case SC_ScrollBarGroove: return l.span(l.grooveStart(), l.grooveEnd()).toRect();
    case SC_ScrollBarSlider: return l.span(thumbStart, thumbStart + l.thumb).toRect();
    case SC_ScrollBarSubPage: return l.span(l.grooveStart(), thumbStart).toRect();
    case SC_ScrollBarAddPage: return l.span(thumbStart + l.thumb, l.grooveEnd()).toRect();
    default: return {};
    }
}

QStyle::SubControl BarStyle::hitTestComplexControl(ComplexControl cc, const QStyleOptionComplex* opt,
                                                   const QPoint& pos, const QWidget* w) const {
    if (cc != CC_ScrollBar) return QProxyStyle::hitTestComplexControl(cc, opt, pos, w);
    // The first area holding the point wins, the thumb before the arrows and page areas.
    for (SubControl sc : {SC_ScrollBarSlider, SC_ScrollBarSubLine, SC_ScrollBarAddLine, SC_ScrollBarSubPage,
                          SC_ScrollBarAddPage}) {
        if (subControlRect(cc, opt, sc, w).contains(pos)) return sc;
    }
    return SC_None;
}

void BarStyle::drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                                  const QWidget* w) const {
    const auto* o = qstyleoption_cast<const QStyleOptionSlider*>(opt);
    if (cc != CC_ScrollBar || o == nullptr) {
        QProxyStyle::drawComplexControl(cc, opt, p, w);
        return;
    }
    const BarLayout l = layoutOf(*o);
    const bool enabled = o->state & State_Enabled;
    const bool sunken = o->state & State_Sunken;
    // A part looks pressed only while the bar is sunken and that part is among the active ones.
    auto pressed = [&](SubControl sc) { return sunken && (o->activeSubControls & sc); };
    p->save();
    // Antialiasing lets the fractional edges of the thumb and page areas blend, so a sub-pixel
    // step still shows.
    p->setRenderHint(QPainter::Antialiasing, true);
    // The track: a shaded field, darker where a page click is held.
    const QRectF groove = l.span(l.grooveStart(), l.grooveEnd());
    p->fillRect(groove, QColor(178, 174, 166));
    // A dotted pattern laid over the flat fill gives the shaded track.
    p->fillRect(groove, QBrush(QColor(150, 146, 140), Qt::Dense4Pattern));
    // Painting uses the unrounded thumbAt, so the held page area meets the thumb where it is
    // drawn.
    if (pressed(SC_ScrollBarSubPage)) p->fillRect(l.span(l.grooveStart(), l.thumbAt), QColor(110, 108, 104));
    if (pressed(SC_ScrollBarAddPage))
        p->fillRect(l.span(l.thumbAt + l.thumb, l.grooveEnd()), QColor(110, 108, 104));
    // The thumb, where the bar stands.
    if (o->maximum > o->minimum && l.thumb > 0) drawRaisedFace(*p, l.span(l.thumbAt, l.thumbAt + l.thumb));
    drawArrow(*p, l.span(0, l.arrow), l.horizontal ? Qt::LeftArrow : Qt::UpArrow, pressed(SC_ScrollBarSubLine),
              enabled);
    drawArrow(*p, l.span(l.grooveEnd(), l.length()), l.horizontal ? Qt::RightArrow : Qt::DownArrow,
              pressed(SC_ScrollBarAddLine), enabled);
    // Restores the pen, brush and render hints saved above, so the caller's painter is left as it
    // was.
    p->restore();
}

}  // namespace qtview
