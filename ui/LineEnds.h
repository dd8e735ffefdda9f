#pragma once
// Moving a line control's two ends at once, as the windows draw their arrowheads.

#include "common/Single.h"
#include "ui/Control.h"

namespace ui {

// Puts a line's ends at (x1, y1) and (x2, y2), in its container's units. The caller works
// the coordinates out in double precision; each is rounded to single as it is stored.
inline void setLine(Control& line, double x1, double y1, double x2, double y2) {
    line.setX1(common::sng(x1));
    line.setY1(common::sng(y1));
    line.setX2(common::sng(x2));
    line.setY2(common::sng(y2));
}

}  // namespace ui
