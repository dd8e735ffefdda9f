#include "common/Ballistics.h"

#include <cmath>

#include "common/Numbers.h"
#include "common/Single.h"

// Every line below widens its single operands to double before any operation, so no
// product or sum is formed in single precision; sng() is the store. The groupings are
// the fixed evaluation order: ((k * 0.001) * |v|) * vx, and (p + v * dt) + (a / 2) * dt^2.

namespace common {
namespace {

double magnitude(float a, float b) {
    const double da = a, db = b;
    return std::sqrt(da * da + db * db);  // squares of singles are exact in double
}

// The position update of one axis, with the velocity already updated.
float advance(float p, float v, float a, float dt) {
    const double d = dt;
    return sng((double(p) + double(v) * d) + (0.5 * double(a)) * (d * d));
}

}  // namespace

void ballisticStepThroughX(BallisticState s, float dt, std::string_view dragCaption) {
    const double k = val(dragCaption);
    s.drag = sng(((k * 0.001) * magnitude(s.vx, s.vy)) * double(s.vx));
    s.ax = sng(-double(s.drag));
    s.ay = sng(-9.8 - double(s.drag));
    s.vx = sng(double(s.vx) + double(s.ax) * double(dt));
    s.vy = sng(double(s.vy) + double(s.ay) * double(dt));
    s.speed = sng(magnitude(s.vx, s.vy));
    s.x = advance(s.x, s.vx, s.ax, dt);
}

void ballisticStepRest(BallisticState s, float dt) {
    s.y = advance(s.y, s.vy, s.ay, dt);
    s.t = sng(double(s.t) + double(dt));
}

void ballisticStep(BallisticState s, float dt, std::string_view dragCaption) {
    ballisticStepThroughX(s, dt, dragCaption);
    ballisticStepRest(s, dt);
}

}  // namespace common
