// Design of the main window: every control with its design values, region by region.
// Geometry is in twips of the container's client area (Left, Top, Width, Height; lines
// X1, Y1, X2, Y2). Within a container, controls are added bottom first: graphical
// controls paint in the order added, below the windowed ones, which also stack in order.

#include <string>

#include "game/KorvaneControls.h"

namespace game {

namespace {

using ui::Control;
using ui::Form;
using ui::Kind;

// Colours, &H00BBGGRR.
constexpr ui::Colour Black = 0x00000000;
constexpr ui::Colour White = 0x00FFFFFF;
constexpr ui::Colour Red = 0x000000FF;
constexpr ui::Colour Blue = 0x00FF0000;
constexpr ui::Colour Yellow = 0x0000FFFF;
constexpr ui::Colour Grey = 0x00808080;
constexpr ui::Colour LightGrey = 0x00E0E0E0;
constexpr ui::Colour PaleYellow = 0x0080FFFF;
constexpr ui::Colour GridGreen = 0x00008000;
constexpr ui::Colour RadarGreen = 0x0000FF00;
constexpr ui::Colour ScreenGrey = 0x00404040;
constexpr ui::Colour Haze = ui::rgb(214, 226, 228);  // continues the sky picture's lower edge
constexpr ui::Colour Brass = 0x0000A0C0;
constexpr ui::Colour Debris = 0x00204060;
constexpr ui::Colour HighlightText = 0x8000000E;
constexpr ui::Colour TooltipBack = 0x80000018;

const ui::Font WindowFont{"MS Sans Serif", 9.75f, true};
const ui::Font SmallBold{"MS Sans Serif", 8.25f, true};
const ui::Font Small{"MS Sans Serif", 8.25f, false};

ui::Picture picture(Form& w, const char* file) { return w.app().designPicture(std::string("pictures/") + file); }

Control& at(Control& c, float left, float top, float width, float height) {
    c.setGeometryTw(left, top, width, height);
    return c;
}

Control& label(Form& w, const char* name, Control& in, float left, float top, float width, float height,
               const std::string& caption, const ui::Font& font = WindowFont, int index = -1) {
    Control& c = at(w.add(Kind::Label, name, in, index), left, top, width, height);
    c.setCaption(caption);
    c.setFont(font);
    return c;
}

Control& line(Form& w, const char* name, Control& in, float x1, float y1, float x2, float y2,
              ui::Colour colour = Black, float width = 1, int index = -1) {
    Control& c = w.add(Kind::Line, name, in, index);
    c.setLineTw(x1, y1, x2, y2);
    c.setBorderColor(colour);
    c.setBorderWidth(width);
    return c;
}

Control& image(Form& w, const char* name, Control& in, float left, float top, float width, float height,
               const char* file) {
    Control& c = at(w.add(Kind::Image, name, in), left, top, width, height);
    c.setPicture(picture(w, file));
    c.setStretch(true);
    return c;
}

Control& shape(Form& w, const char* name, Control& in, ui::ShapeType kind, float left, float top, float width,
               float height, int index = -1) {
    Control& c = at(w.add(Kind::Shape, name, in, index), left, top, width, height);
    c.setShape(kind);
    return c;
}

Control& filled(Control& c, ui::Colour colour) {
    c.setFillStyle(ui::FillStyle::Solid);
    c.setFillColor(colour);
    c.setBorderColor(colour);
    return c;
}

Control& pictureBox(Form& w, const char* name, Control& in, float left, float top, float width, float height,
                    ui::BorderStyle border = ui::BorderStyle::Transparent) {
    Control& c = at(w.add(Kind::PictureBox, name, in), left, top, width, height);
    c.setBorderStyle(border);
    return c;
}

Control& button(Form& w, Kind kind, const char* name, Control& in, float left, float top, float width,
                float height, const std::string& caption, const ui::Font& font = WindowFont) {
    Control& c = at(w.add(kind, name, in), left, top, width, height);
    c.setCaption(caption);
    c.setFont(font);
    return c;
}

Control& bar(Form& w, Kind kind, const char* name, Control& in, float left, float top, float width, float height,
             int min, int max, int value, int smallChange, int largeChange) {
    Control& c = at(w.add(kind, name, in), left, top, width, height);
    c.setRange(min, max);
    c.setValue(value);
    c.setChanges(smallChange, largeChange);
    return c;
}

Control& timer(Form& w, const char* name, Control& in, int interval) {
    Control& c = w.add(Kind::Timer, name, in);
    c.setEnabled(false);  // before the interval, so that it never starts at design
    c.setInterval(interval);
    return c;
}

Control& hidden(Control& c) {
    c.setVisible(false);
    return c;
}

Control& transparent(Control& c) {
    c.setBackStyle(ui::BackStyle::Transparent);
    return c;
}

// ---- window ----

void designWindow(Form& w) {
    w.setCaption("Korvane");
    w.setClientSizeTw(15225, 10695);
    w.setBorder(ui::FormBorder::FixedSingle);
    w.setMaxButton(false);
    w.setMinButton(true);
    w.setBackColor(White);
    w.setFont(WindowFont);
    w.setIcon(picture(w, "icon-32.png"));
    w.setPicture(picture(w, "window-background.png"));
}

// ---- map area: radar drawings, place names, scale strips, readme box ----

// Kilometre strip along the terrain view's lower edge; the copies of Label3 and Line10
// are made by the terrain view's opening.
void designDistanceStrip(Form& w, Control& map) {
    Control& strip = hidden(pictureBox(w, "Picture6", map, 0, 9220, 15200, 340));
    strip.setBackColor(White);
    hidden(line(w, "Line8", strip, 500, 60, 480, 60, Red, 3));  // the shell's distance; X1 follows it
    Control& zero = hidden(label(w, "Label3", strip, 280, 130, 255, 255, "0", Small, 0));
    zero.setAlignment(ui::Alignment::Center);
    transparent(zero);
    hidden(line(w, "Line10", strip, 400, 0, 400, 120, Black, 1, 0));
    // "km" keeps to the right of its box, clear of the "33" that ends at 14949.
    Control& km = transparent(hidden(label(w, "Label8", strip, 14940, 120, 255, 195, "km", Small)));
    km.setAlignment(ui::Alignment::Right);
    // "Target" in the largest bold face its box holds, on the strip's white, which
    // hides the tick it lies over (the terrain view puts it above the ticks).
    Control& target = hidden(label(w, "Label11", strip, 4720, 0, 375, 165, "Target", ui::Font{"Arial", 6.0f, true}));
    target.setAlignment(ui::Alignment::Center);
    target.setBackColor(White);
}

// Height strip left of the terrain view; the copies of Label7 and Line11 are made by the
// terrain view's opening.
void designHeightStrip(Form& w, Control& map) {
    Control& strip = hidden(pictureBox(w, "Picture7", map, 0, 0, 380, 9255));
    strip.setBackColor(White);
    hidden(line(w, "Line9", strip, 350, 9105, 350, 9150, Red, 3));  // the shell's height; Y2 follows it
    Control& zero = hidden(label(w, "Label7", strip, 0, 9080, 320, 255, "0", Small, 0));
    zero.setAlignment(ui::Alignment::Right);
    transparent(zero);
    hidden(line(w, "Line11", strip, 300, 9200, 400, 9200, Black, 1, 0));
    transparent(label(w, "Label26", strip, 60, 120, 255, 195, "km", Small));
}

void designMap(Form& w) {
    Control& map = pictureBox(w, "Picture2", w, 0, 0, 15255, 9615);
    map.setBackColor(White);
    map.setPicture(picture(w, "terrain-map.bmp"));

    hidden(image(w, "Image2", map, 1280, 650, 615, 195, "mortar-label.png"));
    Control& valley = label(w, "Label28", map, 5880, 2640, 3855, 375, "Valley of the Winding River",
                            ui::Font{"MS Sans Serif", 13.5f, true});
    valley.setForeColor(HighlightText);
    hidden(transparent(valley));
    hidden(transparent(label(w, "Label29", map, 2400, 720, 1215, 255, "Sugarcone Peak", Small)));

    // Radar point R = (2760, 165) and gun point G = (1810, 1320) are read from Line6.
    Control& radarToGun = hidden(line(w, "Line6", map, 2760, 165, 1810, 1320, Red));
    radarToGun.setBorderStyle(ui::BorderStyle::Dot);
    hidden(line(w, "Line17", map, 1810, 1320, 1825, 1335, Red, 3));
    hidden(line(w, "Line3", map, 3000, 3000, 2250, 2000, Blue));
    hidden(line(w, "Line5", map, 2250, 2000, 1815, 1320, Blue));  // its end (X2, Y2) never moves
    hidden(line(w, "Line2", map, 1800, 2040, 2760, 165, Yellow));

    Control& spot = hidden(shape(w, "Shape2", map, ui::ShapeType::Oval, 1560, 1920, 495, 255));
    spot.setBorderColor(Yellow);
    spot.setBorderWidth(2);
    hidden(filled(shape(w, "Shape3", map, ui::ShapeType::Oval, 2925, 2960, 150, 80), Red));
    Control& range =
        hidden(label(w, "Label5", map, 2725, 3080, 690, 405, " Target at", ui::Font{"Arial", 6.75f, true}));
    range.setBackColor(LightGrey);
    range.setAlignment(ui::Alignment::Center);
    range.setWordWrap(true);

    timer(w, "tmrBounce", map, 0);
    timer(w, "tmrBounce2", map, 0);

    designDistanceStrip(w, map);
    designHeightStrip(w, map);

    // The readme box; its Close button lies over the box's lower right corner.
    Control& readme = hidden(at(w.add(Kind::RichTextBox, "txtReadme", map), 1000, 400, 8000, 6000));
    readme.setBackColor(TooltipBack);
    hidden(button(w, Kind::CommandButton, "cmdCloseReadme", map, 8000, 6000, 975, 375, "Close",
                  ui::Font{"Arial", 9.75f}));
}

// ---- terrain view: sky, mountain window, target, shells, marks, debris ----

void designSky(Form& w, Control& view) {
    Control& sky = pictureBox(w, "Picture10", view, 0, 480, 15000, 3800);
    sky.setBackColor(Haze);  // the sky picture's lower edge: no line where the stretched picture ends
    image(w, "Image9", sky, 0, 0, 15000, 3800, "sky.png");
}

// The magnified mountain. Its invisible outline is the collision model of the flight;
// the terrain view's opening sets every Y, Line27.X1 and Line35.X2 from the mountain's
// height. The design values below are those of the design height (3970).
void designMountain(Form& w, Control& view) {
    Control& window = pictureBox(w, "Picture11", view, 790, 4670, 3460, 3970);
    window.setBackColor(Haze);
    image(w, "Image1", window, 0, 0, 3460, 4000, "mountain.png");

    hidden(line(w, "Line27", window, 0, 4000, 600, 2779));
    hidden(line(w, "Line31", window, 570, 2779, 1110, 794));
    hidden(line(w, "Line32", window, 1080, 794, 1320, 476.4f));
    hidden(line(w, "Line33", window, 1320, 476.4f, 1560, 794));
    hidden(line(w, "Line34", window, 1560, 794, 2760, 2977.5f));
    hidden(line(w, "Line35", window, 2760, 2977.5f, 3460, 4000));

    // Impact mark: three rays meeting at (X2, Y2).
    hidden(line(w, "Line28", window, 1320, 900, 1320, 1000, Yellow, 2));
    hidden(line(w, "Line29", window, 1391, 929, 1320, 1000, Yellow, 2));
    hidden(line(w, "Line30", window, 1249, 929, 1320, 1000, Yellow, 2));

    hidden(filled(shape(w, "Shape1", window, ui::ShapeType::Circle, 0, 0, 75, 75, 1), Black));
}

void designTerrainView(Form& w) {
    Control& view = hidden(pictureBox(w, "Picture5", w, 400, 0, 15255, 9250));
    view.setBackColor(Haze);

    // The ground strip, at the picture's own size: it reaches 5 twips below the view.
    image(w, "Image4", view, 0, 8640, 15255, 615, "ground.png");
    Control& title = label(w, "Label24", view, 0, 0, 14800, 495, "Terrain Profile and Ballistic Simulator",
                           ui::Font{"Arial Black", 18, true, true});
    title.setBackColor(ui::sys::InactiveTitle);
    title.setForeColor(Yellow);
    title.setAlignment(ui::Alignment::Center);

    hidden(image(w, "Image5", view, 4380, 9065, 255, 135, "target.png"));
    // The burst stands on the ground from the target's left edge.
    hidden(image(w, "Image8", view, 4380, 8700, 450, 540, "burst.png"));
    hidden(line(w, "Line13", view, 825, 8655, 4250, 8655));  // the near-ground band: (X1, Y1) is data
    Control& guide = hidden(line(w, "Line24", view, 0, 9195, 720, 8640));
    guide.setBorderStyle(ui::BorderStyle::Dot);

    const float debrisHeights[] = {70, 70, 60, 40, 80};
    const char* debrisNames[] = {"shpExplode1", "shpExplode2", "shpExplode3", "shpExplode4", "shpExplode5"};
    for (int i = 0; i < 5; ++i)
        hidden(filled(shape(w, debrisNames[i], view, ui::ShapeType::Circle, 4400 + 50 * float(i), 9000, 50,
                            debrisHeights[i]),
                      Debris));

    // The terrain-view shell waits at the gun, on the ground line, as Reset leaves it.
    hidden(filled(shape(w, "Shape1", view, ui::ShapeType::Circle, 0, 9200, 75, 75, 0), Black));

    // Impact mark on the ground: three rays meeting at (X2, Y2).
    hidden(line(w, "Line37", view, 500, 9100, 500, 9200, Yellow, 2));
    hidden(line(w, "Line36", view, 571, 9129, 500, 9200, Yellow, 2));
    hidden(line(w, "Line38", view, 429, 9129, 500, 9200, Yellow, 2));

    designSky(w, view);
    designMountain(w, view);

    timer(w, "tmrShell", view, 17);
    timer(w, "Timer1", view, 400);
    timer(w, "tmrExplode", view, 100);
}

// ---- control strip: gun panel, radar screen, instruction line, score board, buttons ----

void designGunPanel(Form& w, Control& strip) {
    Control& panel = hidden(pictureBox(w, "Picture8", strip, 120, 50, 6100, 960));
    panel.setBackColor(LightGrey);

    // The elevation gauge: emblem, needle round the pivot (110, 530), muzzle flash.
    image(w, "Image3", panel, 0, 165, 480, 525, "gun-emblem.png");
    line(w, "Line16", panel, 200, 550, 400, 550, Black, 2);
    hidden(line(w, "Line12", panel, 500, 550, 400, 550, Yellow, 4));

    bar(w, Kind::VScrollBar, "VScroll1", panel, 780, 90, 255, 780, 290, 340, 340, 1, 10);
    Control& elevation = transparent(label(w, "Label1", panel, 1080, 360, 480, 255, "30"));
    elevation.setAlignment(ui::Alignment::Center);
    bar(w, Kind::VScrollBar, "VScroll2", panel, 1680, 90, 255, 780, 750, 250, 250, 10, 10);
    Control& velocity = transparent(label(w, "Label6", panel, 1980, 360, 480, 255, "250"));
    velocity.setAlignment(ui::Alignment::Center);

    // The shell picture, with the round number painted over it.
    image(w, "Image6", panel, 2500, 540, 165, 330, "shell.png");
    Control& round = transparent(label(w, "Label21", panel, 2500, 600, 165, 240, "1"));
    round.setAlignment(ui::Alignment::Center);
    // Round marker 0 is the bottom of the column; start-up loads the four above it.
    filled(shape(w, "Shape6", panel, ui::ShapeType::Circle, 2720, 700, 90, 90, 0), Brass);

    bar(w, Kind::HScrollBar, "HScroll1", panel, 3120, 180, 1335, 255, 1, 15, 15, 1, 3);
    Control& readout = transparent(label(w, "Label31", panel, 3120, 500, 1335, 420, "Real time to impact:",
                                         ui::Font{"Arial", 7.5f}));
    readout.setAlignment(ui::Alignment::Center);
    readout.setWordWrap(true);

    Control& drag = label(w, "Label15", panel, 4710, 300, 495, 255, "0", SmallBold);
    drag.setBackColor(White);
    drag.setBorderStyle(ui::BorderStyle::Solid);
    drag.setAlignment(ui::Alignment::Center);

    // The Fire image and the ring that lights while the pointer is on it.
    shape(w, "Shape5", panel, ui::ShapeType::Circle, 5435, 175, 510, 510).setBorderColor(Grey);
    image(w, "Image7", panel, 5475, 220, 420, 420, "fire-button.png");
}

void designRadarScreen(Form& w, Control& strip) {
    Control& screen = pictureBox(w, "Picture3", strip, 6320, 30, 1440, 975, ui::BorderStyle::Solid);
    screen.setBackColor(ScreenGrey);
    Control& title = transparent(label(w, "Label2", screen, 60, 30, 1260, 225, "Laser Radar", SmallBold));
    title.setForeColor(RadarGreen);
    title.setAlignment(ui::Alignment::Center);

    // The profile thumbnail (no picture until a sweep) with its grid; start-up loads the
    // other grid lines 90 twips apart.
    Control& profile = pictureBox(w, "Picture4", screen, 60, 285, 735, 550);
    profile.setBackColor(Black);
    line(w, "Line1", profile, 0, 60, 735, 60, GridGreen, 1, 0);
    line(w, "Line7", profile, 80, 0, 80, 550, GridGreen, 1, 0);

    button(w, Kind::Button3D, "cmdSearch", screen, 900, 285, 420, 255, "S");
    button(w, Kind::Button3D, "cmdMagnify", screen, 900, 580, 420, 255, "M").setEnabled(false);
}

// Column headings over the rounds fired, then the reachable maximum and the actual score.
void designScoreBoard(Form& w, Control& strip) {
    Control& heading =
        hidden(transparent(label(w, "Label12", strip, 11000, 45, 1860, 420, "  SHOTS      SCORE      FIRED",
                                 SmallBold)));
    heading.setWordWrap(true);
    hidden(transparent(label(w, "Label22", strip, 11820, 255, 1260, 210, " Max    Actual", SmallBold)));
    hidden(line(w, "Line19", strip, 11000, 540, 12960, 540));
    hidden(line(w, "Line20", strip, 11760, 60, 11760, 960));
    const struct {
        const char* name;
        float left;
        const char* caption;
    } values[] = {{"Label25", 11040, "0"}, {"Label23", 11810, "30"}, {"Label17", 12480, "0"}};
    for (const auto& v : values) {
        Control& c = hidden(transparent(label(w, v.name, strip, v.left, 660, 480, 285, v.caption)));
        c.setAlignment(ui::Alignment::Center);
    }
}

void designControlStrip(Form& w) {
    Control& strip = pictureBox(w, "Picture1", w, 0, 9600, 15255, 1095, ui::BorderStyle::Solid);
    strip.setBackColor(ui::sys::ButtonFace);

    hidden(image(w, "Image11", strip, 120, 0, 255, 60, "panel-marker.png"));
    Control& instruction = transparent(label(w, "Label4", strip, 7860, 90, 2940, 900,
                                             " To start Laser Radar Target          Aquisition, click Search (S)",
                                             SmallBold));
    instruction.setWordWrap(true);
    designScoreBoard(w, strip);

    designGunPanel(w, strip);
    hidden(button(w, Kind::Button3D, "cmdAdvanced", strip, 4830, 660, 495, 255, "OFF"));  // over the gun panel
    designRadarScreen(w, strip);

    button(w, Kind::CommandButton, "cmdReset", strip, 13160, 120, 960, 300, "Reset").setEnabled(false);
    button(w, Kind::CommandButton, "cmdSound", strip, 13160, 585, 960, 300, "Sound ON", Small);
    button(w, Kind::CommandButton, "cmdHelp", strip, 14280, 120, 840, 300, "Help");
    button(w, Kind::CommandButton, "cmdCancel", strip, 14280, 585, 840, 300, "Cancel");
}

// ---- Help menu: never a menu bar, only popped up by the Help button ----

void designHelpMenu(Form& w) {
    Control& help = w.add(Kind::Menu, "mnuHelp");
    help.setCaption("Help");
    help.setVisible(false);
    const struct {
        const char* name;
        const char* caption;
    } items[] = {
        {"mnuIntro", "Introduction"}, {"mnuScenario", "Scenario"}, {"mnuRules", "Rules of the Game"},
        {"mnuDivider", "-"},          {"mnuPhysics", "Analysis"},  {"mnuCodeSegment", "Code"},
        {"mnuMasters", "Masters"},    {"mnuDivider2", "-"},        {"mnuAbout", "About Korvane"},
        {"mnuPrint", "Printing"},     {"mnuReadme", "Readme"},     {"mnuUninstall", "Uninstall"},
    };
    for (const auto& item : items) w.add(Kind::Menu, item.name, help).setCaption(item.caption);
}

}  // namespace

void KorvaneControls::design() {
    designWindow(*this);
    designMap(*this);
    designTerrainView(*this);  // over the map
    designControlStrip(*this);
    designHelpMenu(*this);
}

}  // namespace game
