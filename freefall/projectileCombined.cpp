// Ball 3: the two motions combined. It takes ball 1's horizontal place and ball 2's
// height, leaves a dotted trail, and completes the vector panel with the resultant
// velocity and the parallelogram that builds it.

#include <cmath>

#include "common/Pi.h"
#include "common/Single.h"
#include "freefall/projectile.h"
#include "ui/LineEnds.h"

namespace freefall {

using common::Pi;
using common::sng;
using ui::setLine;

namespace {
// Entry 6 of the 16-colour console palette: dark yellow.
constexpr ui::Colour TrailColour = ui::rgb(128, 128, 0);
}  // namespace

void projectile::StepProjectile() {
    Line5->setX1(420);
    Line5->setX2(560);
    Shape3->setVisible(true);
    Label3->setVisible(true);
    Line2->setVisible(true);
    // Ball 3 where ball 1 is across and ball 2 is down.
    Shape3->setLeft(Shape1->left());
    Shape3->setTop(Shape2->top());
    Label3->setLeft(Label1->left());
    Label3->setTop(Label2->top());
    // The horizontal guide from ball 3's right edge to ball 2's.
    Line1->setX1(sng(double(Shape3->left()) + double(Shape3->width())));
    Line1->setX2(sng(double(Shape2->left()) + double(Shape2->width())));
    // One trail point per tick.
    setDrawWidth(2);
    pset(sng(double(Shape3->left()) - 20), sng(double(Shape3->top()) + 60), TrailColour);
    // The vertical guide from ball 1's bottom down to ball 3's top.
    Line2->setX1(sng(double(Shape1->left()) + double(Shape1->width()) / 2));
    Line2->setX2(Line2->x1());
    Line2->setY1(sng(double(Shape1->top()) + double(Shape1->width())));
    Line2->setY2(Shape3->top());

    for (ui::Ref* c : {&Line10, &Line11, &Line12, &Line15, &Line16, &Line17, &Line18, &Line19, &Line20, &Line21,
                       &Line22, &Shape12, &Label17})
        (*c)->setVisible(true);
    Shape12->move(370, 650);
    Label17->move(440, 690);

    // The resultant runs from the origin to the corner of the two components.
    const double drop = double(Shape3->top()) - 480;
    Line12->setY1(sng(double(Line12->y2()) + 0.26 * drop));
    Line11->setX1(Line10->x2());
    Line11->setY1(sng(double(Line12->y2()) + 0.26 * drop));
    ArrowAngle = sng(std::atan((double(Line11->y1()) - double(Line10->y1())) /
                               (double(Line10->x2()) - double(Line10->x1()))));
    ArrowAngleComplement = sng(Pi / 2 - double(ArrowAngle));

    // Arrowhead of the horizontal vector: point 60 beyond the shaft's end.
    {
        const double x = Line10->x2(), y = Line10->y2();
        setLine(*Line15, x + 60, y, x, y - 60);
        setLine(*Line16, x + 60, y, x, y + 60);
    }
    // Arrowhead of the resultant: point 60 beyond the head along its direction, barbs 60
    // to either side of the head, square to the shaft.
    {
        const double x = Line11->x1(), y = Line11->y1();
        const double a = ArrowAngle, c = ArrowAngleComplement;
        setLine(*Line17, x + 60 * std::cos(a), y + 60 * std::sin(a), x + 60 * std::sin(a), y - 60 * std::cos(a));
        setLine(*Line18, x + 60 * std::cos(a), y + 60 * std::sin(a), x - 60 * std::cos(c), y + 60 * std::sin(c));
    }
    // Arrowhead of the vertical vector, as the free-fall step draws it.
    SetVerticalArrowhead();
    // The parallelogram's far sides, at the height of the resultant's point.
    Line21->setY2(Line17->y1());
    Line22->setY1(Line17->y1());
    Line22->setY2(Line17->y1());
}

}  // namespace freefall
