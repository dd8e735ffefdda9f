// Pictures of the linear motion and free fall demonstrator, drawn with QPainter.
#pragma once

#include <QImage>

namespace pictures {

// Sizes are in logical pixels; `scale` is the pixels per logical pixel (1, or 2 for
// the high-density copy).

// A ball button: the numbered ball in its colour beside the run's name, on a
// transparent ground; `width` x 17. ball is 1, 2 or 3.
QImage drawBallButton(int ball, int width, double scale);
// The speed symbols of the vector panel, 17 x 17: v with subscript x or y.
QImage drawVelocitySymbol(char axis, double scale);
// The ground strip under the balls, 700 x 17 as the window shows it.
QImage drawFreefallGround(double scale);
// The demonstrator's window icon: the three balls and a dotted arc, size x size.
QImage drawFreefallIcon(int size);

}  // namespace pictures
