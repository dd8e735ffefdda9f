// Pictures of the linear motion and free fall demonstrator, drawn with QPainter.
#pragma once

#include <QImage>

namespace pictures {

// A ball button: the numbered ball in its colour beside the run's name, on a
// transparent ground; `width` x 17 pixels. ball is 1, 2 or 3.
QImage drawBallButton(int ball, int width);
// The speed symbols of the vector panel, 17 x 17: v with subscript x or y.
QImage drawVelocitySymbol(char axis);
// The ground strip under the balls, 1018 x 46 (shown stretched).
QImage drawFreefallGround();
// The demonstrator's window icon: the three balls and a dotted arc, size x size.
QImage drawFreefallIcon(int size);

}  // namespace pictures
