// Design of the demonstrator window: every control with its design values. Geometry is
// in twips of the container's client area (Left, Top, Width, Height; lines X1, Y1, X2,
// Y2). Within a container the graphical controls paint in the order they are added, so
// each region adds what lies underneath first.

#include <string>

#include "freefall/projectile.h"
#include "ui/DesignBuilders.h"

namespace freefall {

namespace {

using ui::Control;
using ui::Kind;

using namespace ui::colours;
constexpr ui::Colour Lavender = 0x00FFC0C0;  // the window's and the panels' background

const ui::Font Tiny{"Arial", 6.75f};
const ui::Font Small{"Arial", 8.25f};
const ui::Font SmallBold{"Arial", 8.25f, true};

// The demonstrator's own kinds of control on top of the shared ones; its lines are black.
class Builder : public ui::DesignBuilder {
public:
    using DesignBuilder::DesignBuilder;

    // A transparent label, as the scales and readouts are.
    Control& text(const char* name, float left, float top, float width, float height, const std::string& caption,
                  const ui::Font& font, int index = -1) {
        return ui::transparent(label(name, left, top, width, height, caption, font, index));
    }
    // A ball's number: centred on the ball's colour.
    Control& number(const char* name, float left, float top, const char* digit, ui::Colour back, ui::Colour fore) {
        Control& c = label(name, left, top, 150, 150, digit, Tiny);
        c.setAlignment(ui::Alignment::Center);
        c.setBackColor(back);
        c.setForeColor(fore);
        return c;
    }
    Control& solid(const char* name, ui::ShapeType type, float left, float top, float width, float height,
                   ui::Colour fill) {
        Control& c = shape(name, type, left, top, width, height);
        c.setFillStyle(ui::FillStyle::Solid);
        c.setFillColor(fill);
        return c;
    }
    Control& disc(const char* name, float left, float top, float size, ui::Colour fill) {
        return solid(name, ui::ShapeType::Circle, left, top, size, size, fill);
    }
    Control& line(const char* name, float x1, float y1, float x2, float y2, float width = 1, int index = -1) {
        return DesignBuilder::line(name, x1, y1, x2, y2, Black, width, index);
    }
    Control& dotted(const char* name, float x1, float y1, float x2, float y2) {
        Control& c = line(name, x1, y1, x2, y2);
        c.setBorderStyle(ui::BorderStyle::Dot);
        return c;
    }
};

using ui::hidden;

void designWindow(ui::Form& w) {
    w.setCaption("Linear Motion and Free Fall");
    w.setClientSizeTw(7155, 5085);
    w.setBorder(ui::FormBorder::FixedSingle);
    w.setMaxButton(false);
    w.setMinButton(true);
    w.setBackColor(Lavender);
    w.setIcon(w.app().designPicture("pictures/freefall-icon.png"));
}

// The balls, their track and starting rig, the ground and the two scales.
void designScene(ui::Form& w) {
    Builder b(w, w);
    b.image("Image1", -2000, 4000, 10500, 255, "freefall-ground.png", true);
    b.solid("Shape4", ui::ShapeType::Rectangle, 480, 360, 6495, 135, Grey);
    b.solid("Shape8", ui::ShapeType::Rectangle, 6840, 480, 135, 3735, Grey);
    b.solid("Shape9", ui::ShapeType::Rectangle, 360, 720, 135, 3495, Grey);
    b.solid("Shape5", ui::ShapeType::Rectangle, 240, 100, 255, 630, ui::sys::ScrollBars);
    b.disc("Shape6", 240, 690, 100, Black);
    b.line("Line6", 360, 240, 440, 240, 4).setBorderColor(ui::sys::ActiveTitle);
    b.line("Line5", 360, 600, 440, 600, 4).setBorderColor(ui::sys::ActiveTitle);
    b.line("Line3", 260, 750, 750, 750, 3);
    b.line("Line4", 0, 720, 300, 720, 3);
    b.dotted("Line1", 360, 600, 480, 600);
    hidden(b.dotted("Line2", 600, 360, 600, 480));

    hidden(b.line("Line7", 1200, 480, 1200, 540, 2, 0));
    Control& distance = hidden(b.text("Label8", 1080, 600, 255, 150, "", Tiny, 0));
    distance.setAlignment(ui::Alignment::Center);
    hidden(b.line("Line9", 6300, 750, 6360, 750, 2, 0));
    hidden(b.text("Label4", 6420, 600, 435, 170, "0", Small, 0));
    hidden(b.text("Label9", 6620, 590, 150, 180, "m", w.font()));

    b.disc("Shape1", 480, 120, 255, Yellow);
    b.number("Label1", 540, 160, "1", Yellow, Black);
    b.disc("Shape2", 0, 480, 255, Blue);
    b.number("Label2", 60, 520, "2", Blue, White);
    b.disc("Shape3", 480, 480, 255, Red);
    b.number("Label3", 540, 520, "3", Red, White);

    b.button(Kind::CommandButton, "cmdStop", 3560, 3840, 495, 255, "Stop");
    b.timer("tmrStart", 50);
}

// The stopwatch: numbers round the hub, the hand, the caption.
void designStopwatch(ui::Form& w) {
    Control& watch = hidden(Builder(w, w).panel("Picture1", 3300, 2700, 1035, 1150));
    watch.setBackColor(Lavender);
    Builder b(w, watch);
    Control& number = hidden(b.text("Label6", 920, 240, 165, 165, "", SmallBold, 0));
    number.setAlignment(ui::Alignment::Center);
    hidden(b.line("Line8", 500, 500, 500, 230));
    b.disc("Shape7", 450, 450, 100, Black);
    b.text("Label5", 195, 550, 615, 150, "seconds", Tiny).setAlignment(ui::Alignment::Center);
}

// The velocity vectors: the horizontal, vertical and resultant vectors from the origin
// (500, 780), their arrowheads, the parallelogram, readouts and badges.
void designVectors(ui::Form& w) {
    Control& panel = Builder(w, w).panel("Picture3", 600, 1320, 2235, 2535);
    panel.setBackColor(Lavender);
    Builder b(w, panel);
    b.text("Label10", 120, 120, 1815, 255, "Velocity Vectors", SmallBold).setAlignment(ui::Alignment::Center);
    hidden(b.dotted("Line21", 1420, 780, 1420, 820));
    hidden(b.dotted("Line22", 500, 1140, 1360, 1140));
    hidden(b.line("Line10", 500, 780, 1360, 780));
    hidden(b.line("Line15", 1340, 780, 1280, 720, 2));
    hidden(b.line("Line16", 1340, 780, 1280, 840, 2));
    hidden(b.line("Line12", 500, 1140, 500, 780));
    hidden(b.line("Line19", 500, 1140, 560, 1080, 2));
    hidden(b.line("Line20", 500, 1140, 440, 1080, 2));
    hidden(b.line("Line11", 1340, 1140, 500, 780));
    hidden(b.line("Line17", 1340, 1140, 1240, 1000, 2));
    hidden(b.line("Line18", 1360, 1140, 1200, 1160, 2));
    hidden(b.image("Image2", 575, 480, 255, 255, "velocity-x.png", false));
    // 90 twips wider than the 615 that the readout was laid out with: "= 70 m/s" needs
    // them in the sans face this machine draws Arial with.
    hidden(b.text("Label12", 800, 460, 705, 255, "= 70 m/s", Small));
    hidden(b.image("Image3", 0, 1200, 255, 255, "velocity-y.png", false));
    hidden(b.text("Label14", 210, 1200, 1000, 255, "", Small));
    hidden(b.disc("Shape10", 370, 650, 255, Yellow));
    hidden(b.number("Label15", 440, 690, "1", Yellow, Black));
    hidden(b.disc("Shape11", 840, 2160, 255, Blue));
    hidden(b.number("Label16", 920, 2200, "2", Blue, White));
    hidden(b.disc("Shape12", 1320, 2160, 255, Red));
    hidden(b.number("Label17", 1380, 2200, "3", Red, White));
}

// The button bar along the bottom.
void designButtons(ui::Form& w) {
    Control& bar = Builder(w, w).panel("Picture2", 0, 4200, 7215, 855, ui::BorderStyle::Transparent);
    // The face colour of the buttons it carries, as a picture box on a dialog gets it, not
    // the white of a picture box's own default.
    bar.setBackColor(ui::sys::ButtonFace);
    Builder b(w, bar);
    Control& prompt = hidden(b.label("Label7", 4605, 0, 1455, 255, "Click Reset", ui::Font{"MS Sans Serif", 12, true}));
    prompt.setForeColor(Red);
    prompt.setBackStyle(ui::BackStyle::Transparent);
    b.button(Kind::Button3D, "cmdBall1", 120, 400, 1335, 315, "").setPicture(b.picture("ball-linear-motion.png"));
    b.button(Kind::Button3D, "cmdBall2", 1700, 400, 1335, 315, "").setPicture(b.picture("ball-free-fall.png"));
    b.button(Kind::Button3D, "cmdBall3", 3280, 400, 1215, 315, "").setPicture(b.picture("ball-combined.png"));
    b.button(Kind::CommandButton, "cmdReset", 4740, 400, 975, 315, "Reset").setEnabled(false);
    b.button(Kind::CommandButton, "cmdCancel", 6000, 400, 975, 315, "Cancel");
}

}  // namespace

void projectile::design() {
    designWindow(*this);
    designScene(*this);
    designStopwatch(*this);
    designVectors(*this);
    designButtons(*this);
}

}  // namespace freefall
