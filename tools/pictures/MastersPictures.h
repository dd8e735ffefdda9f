// Pictures of the Masters list window, drawn with QPainter.
#pragma once

#include <QImage>

namespace pictures {

// The window's background, 750 x 694 logical pixels at `scale` pixels each: a shield
// with a cyan field and a green border on a red ground, with flames rising in the two
// lower corners.
QImage drawMastersShield(double scale);

}  // namespace pictures
