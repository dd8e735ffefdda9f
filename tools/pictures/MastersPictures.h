// Pictures of the Masters list window, drawn with QPainter.
#pragma once

#include <QImage>

namespace pictures {

// The window's background, 750 x 694: a shield with a cyan field and a green border on
// a red ground, with flames rising in the two lower corners.
QImage drawMastersShield();

}  // namespace pictures
