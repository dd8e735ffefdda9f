#pragma once
// Builds a window's design: adds the controls of one container, in the order given, with
// their design values. Geometry is in twips of the container's client area (Left, Top,
// Width, Height; lines X1, Y1, X2, Y2). Within a container the graphical controls paint
// in the order they are added, below the windowed ones, which also stack in order.

#include <string>

#include "ui/Form.h"

namespace ui {

class DesignBuilder {
public:
    DesignBuilder(Form& w, Control& in) : w_(w), in_(in) {}

    Form& form() const { return w_; }

    // Any control, placed; index >= 0 makes it element `index` of a control array.
    Control& at(Kind kind, const std::string& name, float left, float top, float width, float height,
                int index = -1);
    // A label with its caption, in `font` or else in the window's font.
    Control& label(const std::string& name, float left, float top, float width, float height,
                   const std::string& caption, const Font& font, int index = -1);
    Control& label(const std::string& name, float left, float top, float width, float height,
                   const std::string& caption);
    Control& line(const std::string& name, float x1, float y1, float x2, float y2, Colour colour = rgb(0, 0, 0),
                  float width = 1, int index = -1);
    Control& shape(const std::string& name, ShapeType type, float left, float top, float width, float height,
                   int index = -1);
    // An image control showing a file of the pictures folder, stretched to its box or not.
    Control& image(const std::string& name, float left, float top, float width, float height,
                   const std::string& file, bool stretch);
    Control& panel(const std::string& name, float left, float top, float width, float height,
                   BorderStyle border = BorderStyle::Solid);
    // A button of `kind` with its caption, in `font` or else in the window's font.
    Control& button(Kind kind, const std::string& name, float left, float top, float width, float height,
                    const std::string& caption, const Font& font);
    Control& button(Kind kind, const std::string& name, float left, float top, float width, float height,
                    const std::string& caption);
    // A scroll bar or slider of `kind` with its range, value and steps.
    Control& bar(Kind kind, const std::string& name, float left, float top, float width, float height, int min,
                 int max, int value, int smallChange, int largeChange);
    // A timer with its interval, disabled: none runs while the design is built.
    Control& timer(const std::string& name, int interval);

    // A file of the pictures folder as a design picture.
    Picture picture(const std::string& file) const;

private:
    Form& w_;
    Control& in_;
};

Control& hidden(Control& c);
Control& transparent(Control& c);

}  // namespace ui
