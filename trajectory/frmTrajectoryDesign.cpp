// Design of the trajectory simulator: every control with its design values. Geometry is
// in twips of the container's client area; graphical controls paint in the order they
// are added, windowed ones stack above them in order. The plot itself has no user scale
// at design: the preview, the scrub and Fire put it in force.

#include <string>

#include "trajectory/frmTrajectory.h"
#include "ui/DesignBuilders.h"

namespace trajectory {

namespace {

using ui::Control;
using ui::Kind;

using namespace ui::colours;
constexpr ui::Colour ComponentX = ui::rgb(0, 0, 192);  // the horizontal component, blue
constexpr ui::Colour ComponentY = ui::rgb(192, 0, 0);  // the vertical component, red

const ui::Font Plain{"MS Sans Serif", 8.25f, false};
const ui::Font Bold{"MS Sans Serif", 8.25f, true};

// The simulator's own kinds of control on top of the shared ones.
class Builder : public ui::DesignBuilder {
public:
    using DesignBuilder::DesignBuilder;

    Control& text(const char* name, float left, float top, float width, float height, const char* caption,
                  ui::Alignment align = ui::Alignment::Left, int index = -1) {
        Control& c = label(name, left, top, width, height, caption, Plain, index);
        c.setAlignment(align);
        return ui::transparent(c);
    }
    // A bordered, centred value label on white.
    Control& value(const char* name, float left, float top, float width, const char* caption) {
        Control& c = text(name, left, top, width, 255, caption, ui::Alignment::Center);
        c.setBorderStyle(ui::BorderStyle::Solid);
        c.setBackStyle(ui::BackStyle::Opaque);
        c.setBackColor(White);
        c.setForeColor(Black);
        return c;
    }
    // A small picture stretched over a run of blanks in a caption.
    Control& glyph(const char* name, float left, float top, float width, float height, const char* file) {
        return image(name, left, top, width, height, file, true);
    }
    // One of the three bars: 3000 twips long, starting at its minimum.
    Control& bar(const char* name, float left, float top, int min, int max, int small, int large) {
        return DesignBuilder::bar(Kind::HScrollBar, name, left, top, 3000, 255, min, max, min, small, large);
    }
    using DesignBuilder::bar;
    Control& button(const char* name, float left, float top, float width, float height, const char* caption) {
        return DesignBuilder::button(Kind::CommandButton, name, left, top, width, height, caption, Plain);
    }
};

using ui::hidden;

// The axes with their design ticks and labels; Form_Load adds the copies.
void designPlot(ui::Form& w) {
    Builder b(w, w);
    b.line("Line1", 1200, 770, 1200, 5160);
    b.line("Line2", 1200, 5160, 8660, 5160);
    b.line("Line3", 1140, 5160, 1200, 5160, Black, 1, 0);
    b.line("Line4", 1200, 5240, 1200, 5160, Black, 1, 0);
    b.text("Label2", 930, 5060, 180, 195, "0", ui::Alignment::Right, 0);
    b.text("Label1", 1110, 5280, 180, 195, "0", ui::Alignment::Center, 0);
    b.text("Label3", 360, 330, 1500, 240, "Height y (km)").setFont(Bold);
    b.text("Label4", 4200, 5500, 1800, 240, "Distance x (km)", ui::Alignment::Center).setFont(Bold);

    // The marker and its dotted drop lines to the axes.
    Control& marker = hidden(b.shape("Shape1", ui::ShapeType::Circle, 1440, 4640, 100, 100));
    marker.setFillStyle(ui::FillStyle::Solid);
    marker.setFillColor(Yellow);
    marker.setBorderColor(Black);
    hidden(b.line("Line8", 1440, 4800, 1440, 5160)).setBorderStyle(ui::BorderStyle::Dot);
    hidden(b.line("Line9", 1200, 4680, 1440, 4680)).setBorderStyle(ui::BorderStyle::Dot);
}

// The three bars with their titles, value captions and the two glyphs laid over the
// runs of blanks in the titles.
void designBars(ui::Form& w) {
    Builder b(w, w);
    b.text("Label7", 240, 6150, 2300, 240, "Elevation Angle    (deg)");
    b.glyph("Image6", 1395, 6180, 120, 120, "trajectory-theta.png");
    b.value("Label5", 2640, 6135, 600, "20");
    b.bar("HScroll1", 240, 6420, 350, 290, 1, 10);

    b.text("Label8", 240, 6780, 2300, 240, "Initial Velocity     (m/s)");
    b.glyph("Image1", 1215, 6735, 255, 255, "trajectory-v0.png");
    b.value("Label6", 2640, 6765, 600, "100");
    b.bar("HScroll2", 240, 7050, 100, 300, 10, 10);

    b.text("Label12", 240, 7410, 2300, 240, "Air Resistance (Drag)");
    b.value("Label11", 2640, 7395, 600, "0");
    b.bar("HScroll3", 240, 7680, 0, 10, 1, 1);
}

// Six readouts: a title right-aligned against its bordered value.
void designReadouts(ui::Form& w) {
    Builder b(w, w);
    struct Row {
        const char* title;
        const char* caption;
        const char* value;
    };
    static constexpr Row rows[] = {
        {"Label18", "Range (m):", "Label20"},
        {"Label19", "Height (m):", "Label21"},
        {"Label22", "Velocity in x-dir (m/s): ", "Label23"},
        {"Label24", "Velocity in y-dir (m/s):", "Label25"},
        {"Label26", "Velocity at Impact v (m/s):", "Label27"},
        {"Label28", "Time of Flight Ti (s):", "Label29"},
    };
    float top = 6150;
    for (const Row& r : rows) {
        b.text(r.title, 3480, top + 15, 2520, 240, r.caption, ui::Alignment::Right);
        b.value(r.value, 6090, top, 1200, "0");
        top += 300;
    }
}

void designControls(ui::Form& w) {
    Builder b(w, w);
    b.button("cmdFire", 7680, 6360, 500, 300, "Fire");
    b.button("cmdStop", 8320, 6360, 500, 300, "Stop").setEnabled(false);
    b.button("cmdCancel", 7680, 6840, 1130, 255, "Cancel");
    // Timer1 is created first: when its tick and the retune fall due together, the
    // tick runs first.
    b.timer("Timer1", 100);
    b.timer("tmrEvent", 1000).setEnabled(true);

    b.text("label9", 1080, 5520, 1800, 240, "Projectile Position").setFont(Bold);
    b.bar(Kind::Slider, "Slider1", 1080, 5760, 7695, 300, 0, 100, 0, 1, 5);
}

// The vector diagram: about 2 twips a unit (1.99615 across, 1.99624 down), origin at
// the top left; positions below in twips.
void designVectorBox(ui::Form& w) {
    Control& box = hidden(Builder(w, w).panel("picVector", 6360, 0, 2600, 2655, ui::BorderStyle::Transparent));
    box.setBackColor(LightGrey);
    box.setScaleWidth(2600 / 1.99615f);
    box.setScaleHeight(2655 / 1.99624f);

    Builder b(w, box);
    b.text("Label10", 0, 30, 2600, 240, "Velocity Vectors:  ", ui::Alignment::Center).setFont(Bold);
    b.line("Line28", 420, 240, 420, 2520).setBorderStyle(ui::BorderStyle::Dash);
    b.line("Line29", 2280, 1395, 480, 1395).setBorderStyle(ui::BorderStyle::Dash);
    b.glyph("Image2", 100, 200, 255, 255, "vector-plus-vy.png");
    b.glyph("Image3", 100, 2395, 255, 255, "vector-minus-vy.png");
    b.glyph("Image4", 2280, 1298, 255, 255, "vector-vx.png");

    b.line("Line5", 420, 1395, 1280, 1395, ComponentX);
    b.line("Line6", 420, 1395, 420, 1040, ComponentY);
    b.line("Line7", 1280, 1035, 420, 1395);
    b.line("Line10", 1300, 1395, 1280, 1375, ComponentX, 2);
    b.line("Line11", 1300, 1395, 1280, 1415, ComponentX, 2);
    b.line("Line12", 1300, 1030, 1290, 1015, Black, 2);
    b.line("Line13", 1300, 1030, 1270, 1050, Black, 2);
    b.line("Line14", 420, 1040, 440, 1060, ComponentY, 2);
    b.line("Line16", 400, 1060, 420, 1040, ComponentY, 2);
    b.glyph("Image5", 1440, 960, 150, 150, "vector-v.png");

    Control& origin = b.shape("Shape2", ui::ShapeType::Circle, 370, 1350, 105, 105);
    origin.setFillStyle(ui::FillStyle::Solid);
    origin.setFillColor(Yellow);
}

}  // namespace

void frmTrajectory::design() {
    setCaption("Trajectory Simulator");
    setClientSizeTw(8895, 8025);
    setGeometryTw(1200, 900, widthTw(), heightTw());
    setBorder(ui::FormBorder::FixedSingle);
    setMaxButton(false);
    setBackColor(LightGrey);
    setFont(Plain);
    resetScale();
    setDrawWidth(2);
    setIcon(app().designPicture("pictures/icon-32.png"));

    designPlot(*this);
    designBars(*this);
    designReadouts(*this);
    designControls(*this);
    designVectorBox(*this);
}

}  // namespace trajectory
