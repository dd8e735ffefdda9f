#pragma once
// Plain value types shared by the window model and its view.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "common/FileError.h"

namespace ui {

// A colour as the windows store it: &H00BBGGRR for an RGB colour, or
// &H800000nn for system colour nn, resolved by the view.
using Colour = std::uint32_t;

constexpr Colour rgb(int r, int g, int b) {
    return Colour(r & 0xFF) | (Colour(g & 0xFF) << 8) | (Colour(b & 0xFF) << 16);
}
constexpr bool isSystemColour(Colour c) { return (c & 0xFF000000u) == 0x80000000u; }

// System colours the windows name.
namespace sys {
constexpr Colour ScrollBars = 0x80000000u;
constexpr Colour Desktop = 0x80000001u;
constexpr Colour ActiveTitle = 0x80000002u;
constexpr Colour InactiveTitle = 0x80000003u;
constexpr Colour MenuBar = 0x80000004u;
constexpr Colour WindowBackground = 0x80000005u;
constexpr Colour WindowFrame = 0x80000006u;
constexpr Colour MenuText = 0x80000007u;
constexpr Colour WindowText = 0x80000008u;
constexpr Colour TitleText = 0x80000009u;
constexpr Colour ButtonFace = 0x8000000Fu;
constexpr Colour ButtonShadow = 0x80000010u;
constexpr Colour GrayText = 0x80000011u;
constexpr Colour ButtonText = 0x80000012u;
constexpr Colour InactiveTitleText = 0x80000013u;
constexpr Colour ButtonHighlight = 0x80000014u;
constexpr Colour DarkShadow3D = 0x80000015u;
constexpr Colour Light3D = 0x80000016u;
}  // namespace sys

// The plain colours that more than one window's design uses.
namespace colours {
constexpr Colour Black = 0x00000000;
constexpr Colour White = 0x00FFFFFF;
constexpr Colour Red = 0x000000FF;
constexpr Colour Blue = 0x00FF0000;
constexpr Colour Yellow = 0x0000FFFF;
constexpr Colour Grey = 0x00808080;
constexpr Colour LightGrey = 0x00E0E0E0;
}  // namespace colours

// The control kinds of the window model.
enum class Kind {
    Form,
    Label,
    PictureBox,
    Image,
    Shape,
    Line,
    CommandButton,
    Button3D,
    Panel3D,
    HScrollBar,
    VScrollBar,
    Slider,
    TextBox,
    ListBox,
    RichTextBox,
    Timer,
    Menu,
};
const char* kindName(Kind k);
bool isContainerKind(Kind k);
// Windowed controls are real widgets in the view; the others are painted by their container.
bool isWindowedKind(Kind k);

enum class ShapeType { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

// Line and shape border styles; picture boxes and labels use only 0 (none) and 1 (fixed single).
enum class BorderStyle { Transparent = 0, Solid = 1, Dash = 2, Dot = 3, DashDot = 4, DashDotDot = 5, InsideSolid = 6 };

enum class FillStyle { Solid = 0, Transparent = 1 };
enum class BackStyle { Transparent = 0, Opaque = 1 };
enum class Alignment { Left = 0, Right = 1, Center = 2 };

struct Font {
    std::string name = "MS Sans Serif";
    float size = 8.25f;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

// A point plotted on a container, kept until the container is cleared. Twips, client area.
struct PlottedPoint {
    float x = 0;
    float y = 0;
    Colour colour = 0;
    float width = 1;  // drawing width in pixels
};

// Misuse of the model: names the control and the fault.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using common::FileError;

// Twips per logical pixel of the view.
constexpr int TwipsPerPixel = 15;

}  // namespace ui
