/*
 * Gives each control kind a readable name and sorts kinds into containers and windowed kinds, so
 * callers can tell which controls own a real widget in the view and which their container paints.
 */
#include "ui/Types.h"

namespace ui {

const char* kindName(Kind k) {
    switch (k) {
    case Kind::Form: return "window";
    case Kind::Label: return "label";
    case Kind::PictureBox: return "picture box";
    case Kind::Image: return "image";
    case Kind::Shape: return "shape";
    case Kind::Line: return "line";
    case Kind::CommandButton: return "command button";
    case Kind::Button3D: return "3-D button";
    case Kind::Panel3D: return "3-D panel";
    case Kind::HScrollBar: return "horizontal scroll bar";
    case Kind::VScrollBar: return "vertical scroll bar";
    case Kind::Slider: return "slider";
    case Kind::TextBox: return "text box";
    case Kind::ListBox: return "list box";
    case Kind::RichTextBox: return "rich text box";
    case Kind::Timer: return "timer";
    case Kind::Menu: return "menu";
    }
    // Reached only for a value outside the listed enumerators, since each enumerator returns
    // above.
    return "control";
}

// Form is a container but is not counted as windowed below.
bool isContainerKind(Kind k) { return k == Kind::Form || k == Kind::PictureBox || k == Kind::Panel3D; }

bool isWindowedKind(Kind k) {
    switch (k) {
    case Kind::PictureBox:
    case Kind::CommandButton:
    case Kind::Button3D:
    case Kind::Panel3D:
    case Kind::HScrollBar:
    case Kind::VScrollBar:
    case Kind::Slider:
    case Kind::TextBox:
    case Kind::ListBox:
    case Kind::RichTextBox:
        return true;
    // Form, Label, Image, Shape, Line, Timer and Menu land here.
    default:
        return false;
    }
}

}  // namespace ui
