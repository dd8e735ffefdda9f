// The trajectory simulator's pictures: two glyphs laid over its bar titles and the four
// symbols of its velocity-vector diagram, transparent around the strokes. Sizes are
// in logical pixels; `scale` is the pixels per logical pixel (1, or 2 for the
// high-density copy).
#pragma once

#include <QImage>

namespace pictures {

QImage drawThetaGlyph(double scale);        // theta over the elevation title, 8 x 8
QImage drawLaunchSpeedGlyph(double scale);  // v with subscript 0 over the velocity title, 17 x 17
QImage drawPlusVySymbol(double scale);      // +vy at the top of the vertical axis, 17 x 17
QImage drawMinusVySymbol(double scale);     // -vy at its foot, 17 x 17
QImage drawVxSymbol(double scale);          // vx at the end of the horizontal axis, 17 x 17
QImage drawResultantSymbol(double scale);   // v beside the resultant's tip, 10 x 10

}  // namespace pictures
