// The trajectory simulator's glyphs, drawn as strokes rather than with a font so that
// they look the same, byte for byte, on every machine. Letters are laid out on a grid
// of "em" units (1 em = the letter's height) and slanted a little, as italic symbols
// of physics are.

#include "pictures/TrajectoryPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace pictures {

namespace {

const QColor Ink(0, 0, 0);
const QColor InkX(0, 0, 192);  // the horizontal component's colour in the diagram
const QColor InkY(192, 0, 0);  // the vertical component's

// The small letters the symbols use, as open paths in a 1 x 1 box (y down, baseline 1).
QPainterPath letterV() {
    QPainterPath p;
    p.moveTo(0.0, 0.0);
    p.lineTo(0.45, 1.0);
    p.lineTo(0.9, 0.0);
    return p;
}
QPainterPath letterX() {
    QPainterPath p;
    p.moveTo(0.0, 0.0);
    p.lineTo(0.8, 1.0);
    p.moveTo(0.8, 0.0);
    p.lineTo(0.0, 1.0);
    return p;
}
QPainterPath letterY() {
    QPainterPath p;
    p.moveTo(0.0, 0.0);
    p.lineTo(0.45, 0.95);
    p.moveTo(0.9, 0.0);
    p.quadTo(0.45, 1.1, 0.25, 1.45);
    return p;
}
QPainterPath digitZero() {
    QPainterPath p;
    p.addEllipse(QRectF(0.0, 0.0, 0.65, 1.0));
    return p;
}
QPainterPath plus() {
    QPainterPath p;
    p.moveTo(0.0, 0.5);
    p.lineTo(0.8, 0.5);
    p.moveTo(0.4, 0.1);
    p.lineTo(0.4, 0.9);
    return p;
}
QPainterPath minus() {
    QPainterPath p;
    p.moveTo(0.0, 0.5);
    p.lineTo(0.8, 0.5);
    return p;
}
QPainterPath theta() {
    QPainterPath p;
    p.addEllipse(QRectF(0.1, 0.0, 0.8, 1.0));
    p.moveTo(0.1, 0.5);
    p.lineTo(0.9, 0.5);
    return p;
}

// One piece of a symbol: a path placed at (x, y) with a size in pixels.
struct Piece {
    QPainterPath path;
    double x, y, size;
};

QImage canvas(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Strokes the pieces with a slant of about 12 degrees about the baseline at `baseline`.
QImage strokeSymbol(int w, int h, double baseline, double pen, const QColor& ink, std::initializer_list<Piece> pieces) {
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QTransform slant = QTransform().translate(0, baseline).shear(-0.2, 0).translate(0, -baseline);
    for (const Piece& piece : pieces) {
        const QTransform place = QTransform().scale(piece.size, piece.size) * QTransform().translate(piece.x, piece.y);
        p.drawPath((place * slant).map(piece.path));
    }
    return img;
}

}  // namespace

QImage drawThetaGlyph() { return strokeSymbol(16, 16, 14, 1.6, Ink, {{theta(), 3.5, 2, 12}}); }

QImage drawLaunchSpeedGlyph() {
    return strokeSymbol(34, 34, 26, 2.4, Ink, {{letterV(), 5, 10, 15}, {digitZero(), 20, 19, 10}});
}

QImage drawPlusVySymbol() {
    return strokeSymbol(34, 34, 24, 2.2, InkY,
                        {{plus(), 1, 11, 11}, {letterV(), 12, 11, 13}, {letterY(), 25, 18, 7}});
}

QImage drawMinusVySymbol() {
    return strokeSymbol(34, 34, 24, 2.2, InkY,
                        {{minus(), 1, 11, 11}, {letterV(), 12, 11, 13}, {letterY(), 25, 18, 7}});
}

QImage drawVxSymbol() {
    return strokeSymbol(34, 34, 24, 2.2, InkX, {{letterV(), 6, 11, 13}, {letterX(), 21, 18, 7}});
}

QImage drawResultantSymbol() { return strokeSymbol(20, 20, 16, 2.2, Ink, {{letterV(), 4, 3, 13}}); }

}  // namespace pictures
