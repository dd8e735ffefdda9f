// The artillery shell used by the velocity gauge and the window icon: a
// fixed round (brass case, olive projectile, copper driving band, ogive nose
// and fuze), shaded as a cylinder lit from the upper left.
#pragma once

#include <QPainter>

#include "pictures/Geometry.h"

namespace pictures {

// Draws the shell with its tail centre at `tail`, pointing along `angle`
// (radians, 0 = right, -pi/2 = up), `length` long and `radius` wide.
void drawShellShape(QPainter& p, Vec2 tail, double angle, double length, double radius);

}  // namespace pictures
