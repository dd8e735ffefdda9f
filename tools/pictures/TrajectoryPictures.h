// The trajectory simulator's pictures: two glyphs laid over its bar titles and the four
// symbols of its velocity-vector diagram. All drawn at twice their size on screen,
// transparent around the strokes.
#pragma once

#include <QImage>

namespace pictures {

QImage drawThetaGlyph();        // theta over the elevation title, 16 x 16
QImage drawLaunchSpeedGlyph();  // v with subscript 0 over the velocity title, 34 x 34
QImage drawPlusVySymbol();      // +vy at the top of the vertical axis, 34 x 34
QImage drawMinusVySymbol();     // -vy at its foot, 34 x 34
QImage drawVxSymbol();          // vx at the end of the horizontal axis, 34 x 34
QImage drawResultantSymbol();   // v beside the resultant's tip, 20 x 20

}  // namespace pictures
