#pragma once
// The one integration step of a projectile under gravity and drag.
//
// The game runs it on its program-wide flight variables, the trajectory simulator on
// its window's fields, so the step works through references to wherever they live.

#include <string_view>

namespace common {

// The nine single-precision values a step reads and writes, by reference.
struct BallisticState {
    float& vx;     // m/s, downrange
    float& vy;     // m/s, upward
    float& x;      // m downrange from the gun
    float& y;      // m above the gun's level (negative below)
    float& t;      // s since launch
    float& drag;   // drag term D, m/s^2
    float& ax;     // m/s^2
    float& ay;     // m/s^2
    float& speed;  // m/s after the step
};

// One step of dt seconds. `dragCaption` is the drag coefficient k as text, parsed
// leniently at every call ("0", "" or "abc" mean no drag). Each line is worked out in
// double precision from the stored singles and stored as single, in this order: D,
// ax, ay, vx, vy, speed, x, y, t. D is built on vx alone and enters both ax and ay.
void ballisticStep(BallisticState s, float dt, std::string_view dragCaption);

// The same step split after the new x, for a caller that may stop there (the
// simulator's scrub): the first part runs D through x, the second y and t. The two in
// a row are exactly ballisticStep.
void ballisticStepThroughX(BallisticState s, float dt, std::string_view dragCaption);
void ballisticStepRest(BallisticState s, float dt);

}  // namespace common
