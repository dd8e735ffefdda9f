/*
 * Implements the builder's helpers: each adds a control through the window's add() into the
 * builder's container, places it in twips and then applies the design values it was given. The
 * window does the registering, so a duplicate name and index, or a container that cannot hold
 * controls, ends in the Error that add() throws. hidden() and transparent() change a control and
 * return that same control, so they can wrap a builder call.
 */
#include "ui/DesignBuilders.h"

#include "ui/App.h"

namespace ui {

// The geometry goes in through setGeometryTw, so a user scale on the container has no effect on
// design values.
Control& DesignBuilder::at(Kind kind, const std::string& name, float left, float top, float width, float height,
                           int index) {
    Control& c = w_.add(kind, name, in_, index);
    c.setGeometryTw(left, top, width, height);
    return c;
}

Control& DesignBuilder::label(const std::string& name, float left, float top, float width, float height,
                              const std::string& caption, const Font& font, int index) {
    Control& c = at(Kind::Label, name, left, top, width, height, index);
    c.setCaption(caption);
    c.setFont(font);
    return c;
}

// Falls back to the window's current font, read when this call runs.
Control& DesignBuilder::label(const std::string& name, float left, float top, float width, float height,
                              const std::string& caption) {
    return label(name, left, top, width, height, caption, w_.font());
}

// Lines are placed by their end points through setLineTw rather than at(), because a line keeps
// X1..Y2 instead of a box.
Control& DesignBuilder::line(const std::string& name, float x1, float y1, float x2, float y2, Colour colour,
                             float width, int index) {
    Control& c = w_.add(Kind::Line, name, in_, index);
    c.setLineTw(x1, y1, x2, y2);
    c.setBorderColor(colour);
    c.setBorderWidth(width);
    return c;
}

Control& DesignBuilder::shape(const std::string& name, ShapeType type, float left, float top, float width,
                              float height, int index) {
    Control& c = at(Kind::Shape, name, left, top, width, height, index);
    c.setShape(type);
    return c;
}

Control& DesignBuilder::image(const std::string& name, float left, float top, float width, float height,
                              const std::string& file, bool stretch) {
    Control& c = at(Kind::Image, name, left, top, width, height);
    c.setPicture(picture(file));
    c.setStretch(stretch);
    return c;
}

Control& DesignBuilder::panel(const std::string& name, float left, float top, float width, float height,
                              BorderStyle border) {
    Control& c = at(Kind::PictureBox, name, left, top, width, height);
    c.setBorderStyle(border);
    return c;
}

Control& DesignBuilder::button(Kind kind, const std::string& name, float left, float top, float width,
                               float height, const std::string& caption, const Font& font) {
    Control& c = at(kind, name, left, top, width, height);
    c.setCaption(caption);
    c.setFont(font);
    return c;
}

Control& DesignBuilder::button(Kind kind, const std::string& name, float left, float top, float width,
                               float height, const std::string& caption) {
    return button(kind, name, left, top, width, height, caption, w_.font());
}

// setRange comes before setValue because setValue refuses a value outside Min..Max. With the
// default range 0..32767, a design of Min -10 and Value -5 would be refused if the order were
// swapped.
Control& DesignBuilder::bar(Kind kind, const std::string& name, float left, float top, float width, float height,
                            int min, int max, int value, int smallChange, int largeChange) {
    Control& c = at(kind, name, left, top, width, height);
    c.setRange(min, max);
    c.setValue(value);
    c.setChanges(smallChange, largeChange);
    return c;
}

Control& DesignBuilder::timer(const std::string& name, int interval) {
    Control& c = w_.add(Kind::Timer, name, in_);
    c.setEnabled(false);  // before the interval, so that it never starts at design
    c.setInterval(interval);
    return c;
}

// Prefixes the folder, so a file given as "a.bmp" is asked of the application as "pictures/a.bmp".
Picture DesignBuilder::picture(const std::string& file) const {
    return w_.app().designPicture("pictures/" + file);
}

// Returns its argument, so a call such as hidden(b.label(...)) still yields the control.
Control& hidden(Control& c) {
    c.setVisible(false);
    return c;
}

Control& transparent(Control& c) {
    c.setBackStyle(BackStyle::Transparent);
    return c;
}

}  // namespace ui
