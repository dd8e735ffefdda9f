// Design of the main window: every control with its design values, region by region.
// Geometry is in twips of the container's client area (Left, Top, Width, Height; lines
// X1, Y1, X2, Y2). Within a container, controls are added bottom first: graphical
// controls paint in the order added, below the windowed ones, which also stack in order.

#include <string>

#include "game/KorvaneControls.h"
#include "ui/DesignBuilders.h"

namespace game {

namespace {

using ui::Control;
using ui::Form;
using ui::Kind;

// Colours, &H00BBGGRR: the shared ones and the main window's own.
using namespace ui::colours;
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

Control& filled(Control& c, ui::Colour colour) {
    c.setFillStyle(ui::FillStyle::Solid);
    c.setFillColor(colour);
    c.setBorderColor(colour);
    return c;
}

using ui::hidden;
using ui::transparent;

// ---- window ----

void designWindow(Form& w) {
    ui::DesignBuilder inForm(w, w);
    w.setCaption("Korvane");
    w.setClientSizeTw(15225, 10695);
    w.setBorder(ui::FormBorder::FixedSingle);
    w.setMaxButton(false);
    w.setMinButton(true);
    w.setBackColor(White);
    w.setFont(WindowFont);
    w.setIcon(inForm.picture("icon-32.png"));
    w.setPicture(inForm.picture("window-background.png"));
}

// ---- map area: radar drawings, place names, scale strips, readme box ----

// Kilometre strip along the terrain view's lower edge; the copies of Label3 and Line10
// are made by the terrain view's opening.
void designDistanceStrip(Form& w, Control& map) {
    ui::DesignBuilder inMap(w, map);
    Control& strip = hidden(inMap.panel("Picture6", 0, 9220, 15200, 340, ui::BorderStyle::Transparent));
    ui::DesignBuilder inStrip(w, strip);
    strip.setBackColor(White);
    hidden(inStrip.line("Line8", 500, 60, 480, 60, Red, 3));  // the shell's distance; X1 follows it
    Control& zero = hidden(inStrip.label("Label3", 280, 130, 255, 255, "0", Small, 0));
    zero.setAlignment(ui::Alignment::Center);
    transparent(zero);
    hidden(inStrip.line("Line10", 400, 0, 400, 120, Black, 1, 0));
    // "km" keeps to the right of its box, clear of the "33" that ends at 14949.
    Control& km = transparent(hidden(inStrip.label("Label8", 14940, 120, 255, 195, "km", Small)));
    km.setAlignment(ui::Alignment::Right);
    // "Target" in the largest bold face its box holds, on the strip's white, which
    // hides the tick it lies over (the terrain view puts it above the ticks).
    Control& target = hidden(inStrip.label("Label11", 4720, 0, 375, 165, "Target", ui::Font{"Arial", 6.0f, true}));
    target.setAlignment(ui::Alignment::Center);
    target.setBackColor(White);
}

// Height strip left of the terrain view; the copies of Label7 and Line11 are made by the
// terrain view's opening.
void designHeightStrip(Form& w, Control& map) {
    ui::DesignBuilder inMap(w, map);
    Control& strip = hidden(inMap.panel("Picture7", 0, 0, 380, 9255, ui::BorderStyle::Transparent));
    ui::DesignBuilder inStrip(w, strip);
    strip.setBackColor(White);
    hidden(inStrip.line("Line9", 350, 9105, 350, 9150, Red, 3));  // the shell's height; Y2 follows it
    Control& zero = hidden(inStrip.label("Label7", 0, 9080, 320, 255, "0", Small, 0));
    zero.setAlignment(ui::Alignment::Right);
    transparent(zero);
    hidden(inStrip.line("Line11", 300, 9200, 400, 9200, Black, 1, 0));
    transparent(inStrip.label("Label26", 60, 120, 255, 195, "km", Small));
}

void designMap(Form& w) {
    ui::DesignBuilder inForm(w, w);
    Control& map = inForm.panel("Picture2", 0, 0, 15255, 9615, ui::BorderStyle::Transparent);
    ui::DesignBuilder inMap(w, map);
    map.setBackColor(White);
    map.setPicture(inForm.picture("terrain-map.bmp"));

    hidden(inMap.image("Image2", 1280, 650, 615, 195, "mortar-label.png", true));
    Control& valley = inMap.label("Label28", 5880, 2640, 3855, 375, "Valley of the Winding River",
                                  ui::Font{"MS Sans Serif", 13.5f, true});
    valley.setForeColor(HighlightText);
    hidden(transparent(valley));
    hidden(transparent(inMap.label("Label29", 2400, 720, 1215, 255, "Sugarcone Peak", Small)));

    // Radar point R = (2760, 165) and gun point G = (1810, 1320) are read from Line6.
    Control& radarToGun = hidden(inMap.line("Line6", 2760, 165, 1810, 1320, Red));
    radarToGun.setBorderStyle(ui::BorderStyle::Dot);
    hidden(inMap.line("Line17", 1810, 1320, 1825, 1335, Red, 3));
    hidden(inMap.line("Line3", 3000, 3000, 2250, 2000, Blue));
    hidden(inMap.line("Line5", 2250, 2000, 1815, 1320, Blue));  // its end (X2, Y2) never moves
    hidden(inMap.line("Line2", 1800, 2040, 2760, 165, Yellow));

    Control& spot = hidden(inMap.shape("Shape2", ui::ShapeType::Oval, 1560, 1920, 495, 255));
    spot.setBorderColor(Yellow);
    spot.setBorderWidth(2);
    hidden(filled(inMap.shape("Shape3", ui::ShapeType::Oval, 2925, 2960, 150, 80), Red));
    Control& range =
        hidden(inMap.label("Label5", 2725, 3080, 690, 405, " Target at", ui::Font{"Arial", 6.75f, true}));
    range.setBackColor(LightGrey);
    range.setAlignment(ui::Alignment::Center);

    inMap.timer("tmrBounce", 0);
    inMap.timer("tmrBounce2", 0);

    designDistanceStrip(w, map);
    designHeightStrip(w, map);

    // The readme box; its Close button lies over the box's lower right corner.
    Control& readme = hidden(inMap.at(Kind::RichTextBox, "txtReadme", 1000, 400, 8000, 6000));
    readme.setBackColor(TooltipBack);
    hidden(inMap.button(Kind::CommandButton, "cmdCloseReadme", 8000, 6000, 975, 375, "Close",
                        ui::Font{"Arial", 9.75f}));
}

// ---- terrain view: sky, mountain window, target, shells, marks, debris ----

void designSky(Form& w, Control& view) {
    ui::DesignBuilder inView(w, view);
    Control& sky = inView.panel("Picture10", 0, 480, 15000, 3800, ui::BorderStyle::Transparent);
    ui::DesignBuilder inSky(w, sky);
    sky.setBackColor(Haze);  // the sky picture's lower edge: no line where the stretched picture ends
    inSky.image("Image9", 0, 0, 15000, 3800, "sky.png", true);
}

// The magnified mountain. Its invisible outline is the collision model of the flight;
// the terrain view's opening sets every Y, Line27.X1 and Line35.X2 from the mountain's
// height. The design values below are those of the design height (3970).
void designMountain(Form& w, Control& view) {
    ui::DesignBuilder inView(w, view);
    Control& window = inView.panel("Picture11", 790, 4670, 3460, 3970, ui::BorderStyle::Transparent);
    ui::DesignBuilder inWindow(w, window);
    window.setBackColor(Haze);
    inWindow.image("Image1", 0, 0, 3460, 4000, "mountain.png", true);

    hidden(inWindow.line("Line27", 0, 4000, 600, 2779));
    hidden(inWindow.line("Line31", 570, 2779, 1110, 794));
    hidden(inWindow.line("Line32", 1080, 794, 1320, 476.4f));
    hidden(inWindow.line("Line33", 1320, 476.4f, 1560, 794));
    hidden(inWindow.line("Line34", 1560, 794, 2760, 2977.5f));
    hidden(inWindow.line("Line35", 2760, 2977.5f, 3460, 4000));

    // Impact mark: three rays meeting at (X2, Y2).
    hidden(inWindow.line("Line28", 1320, 900, 1320, 1000, Yellow, 2));
    hidden(inWindow.line("Line29", 1391, 929, 1320, 1000, Yellow, 2));
    hidden(inWindow.line("Line30", 1249, 929, 1320, 1000, Yellow, 2));

    hidden(filled(inWindow.shape("Shape1", ui::ShapeType::Circle, 0, 0, 75, 75, 1), Black));
}

void designTerrainView(Form& w) {
    ui::DesignBuilder inForm(w, w);
    Control& view = hidden(inForm.panel("Picture5", 400, 0, 15255, 9250, ui::BorderStyle::Transparent));
    ui::DesignBuilder inView(w, view);
    view.setBackColor(Haze);

    // The ground strip, at the picture's own size: it reaches 5 twips below the view.
    inView.image("Image4", 0, 8640, 15255, 615, "ground.png", true);
    Control& title = inView.label("Label24", 0, 0, 14800, 495, "Terrain Profile and Ballistic Simulator",
                                  ui::Font{"Arial Black", 18, true, true});
    title.setBackColor(ui::sys::InactiveTitle);
    title.setForeColor(Yellow);
    title.setAlignment(ui::Alignment::Center);

    hidden(inView.image("Image5", 4380, 9065, 255, 135, "target.png", true));
    // The burst stands on the ground from the target's left edge.
    hidden(inView.image("Image8", 4380, 8700, 450, 540, "burst.png", true));
    hidden(inView.line("Line13", 825, 8655, 4250, 8655));  // the near-ground band: (X1, Y1) is data
    Control& guide = hidden(inView.line("Line24", 0, 9195, 720, 8640));
    guide.setBorderStyle(ui::BorderStyle::Dot);

    const float debrisHeights[] = {70, 70, 60, 40, 80};
    const char* debrisNames[] = {"shpExplode1", "shpExplode2", "shpExplode3", "shpExplode4", "shpExplode5"};
    for (int i = 0; i < 5; ++i)
        hidden(filled(inView.shape(debrisNames[i], ui::ShapeType::Circle, 4400 + 50 * float(i), 9000, 50,
                                   debrisHeights[i]),
                      Debris));

    // The terrain-view shell waits at the gun, on the ground line, as Reset leaves it.
    hidden(filled(inView.shape("Shape1", ui::ShapeType::Circle, 0, 9200, 75, 75, 0), Black));

    // Impact mark on the ground: three rays meeting at (X2, Y2).
    hidden(inView.line("Line37", 500, 9100, 500, 9200, Yellow, 2));
    hidden(inView.line("Line36", 571, 9129, 500, 9200, Yellow, 2));
    hidden(inView.line("Line38", 429, 9129, 500, 9200, Yellow, 2));

    designSky(w, view);
    designMountain(w, view);

    inView.timer("tmrShell", 17);
    inView.timer("Timer1", 400);
    inView.timer("tmrExplode", 100);
}

// ---- control strip: gun panel, radar screen, instruction line, score board, buttons ----

void designGunPanel(Form& w, Control& strip) {
    ui::DesignBuilder inStrip(w, strip);
    Control& panel = hidden(inStrip.panel("Picture8", 120, 50, 6100, 960, ui::BorderStyle::Transparent));
    ui::DesignBuilder inPanel(w, panel);
    panel.setBackColor(LightGrey);

    // The elevation gauge: emblem, needle round the pivot (110, 530), muzzle flash.
    inPanel.image("Image3", 0, 165, 480, 525, "gun-emblem.png", true);
    inPanel.line("Line16", 200, 550, 400, 550, Black, 2);
    hidden(inPanel.line("Line12", 500, 550, 400, 550, Yellow, 4));

    inPanel.bar(Kind::VScrollBar, "VScroll1", 780, 90, 255, 780, 290, 340, 340, 1, 10);
    Control& elevation = transparent(inPanel.label("Label1", 1080, 360, 480, 255, "30"));
    elevation.setAlignment(ui::Alignment::Center);
    inPanel.bar(Kind::VScrollBar, "VScroll2", 1680, 90, 255, 780, 750, 250, 250, 10, 10);
    Control& velocity = transparent(inPanel.label("Label6", 1980, 360, 480, 255, "250"));
    velocity.setAlignment(ui::Alignment::Center);

    // The shell picture, with the round number painted over it.
    inPanel.image("Image6", 2500, 540, 165, 330, "shell.png", true);
    Control& round = transparent(inPanel.label("Label21", 2500, 600, 165, 240, "1"));
    round.setAlignment(ui::Alignment::Center);
    // Round marker 0 is the bottom of the column; start-up loads the four above it.
    filled(inPanel.shape("Shape6", ui::ShapeType::Circle, 2720, 700, 90, 90, 0), Brass);

    inPanel.bar(Kind::HScrollBar, "HScroll1", 3120, 180, 1335, 255, 1, 15, 15, 1, 3);
    Control& readout = transparent(inPanel.label("Label31", 3120, 500, 1335, 420, "Real time to impact:",
                                                 ui::Font{"Arial", 7.5f}));
    readout.setAlignment(ui::Alignment::Center);

    Control& drag = inPanel.label("Label15", 4710, 300, 495, 255, "0", SmallBold);
    drag.setBackColor(White);
    drag.setBorderStyle(ui::BorderStyle::Solid);
    drag.setAlignment(ui::Alignment::Center);

    // The Fire image and the ring that lights while the pointer is on it.
    inPanel.shape("Shape5", ui::ShapeType::Circle, 5435, 175, 510, 510).setBorderColor(Grey);
    inPanel.image("Image7", 5475, 220, 420, 420, "fire-button.png", true);
}

void designRadarScreen(Form& w, Control& strip) {
    ui::DesignBuilder inStrip(w, strip);
    Control& screen = inStrip.panel("Picture3", 6320, 30, 1440, 975, ui::BorderStyle::Solid);
    ui::DesignBuilder inScreen(w, screen);
    screen.setBackColor(ScreenGrey);
    Control& title = transparent(inScreen.label("Label2", 60, 30, 1260, 225, "Laser Radar", SmallBold));
    title.setForeColor(RadarGreen);
    title.setAlignment(ui::Alignment::Center);

    // The profile thumbnail (no picture until a sweep) with its grid; start-up loads the
    // other grid lines 90 twips apart.
    Control& profile = inScreen.panel("Picture4", 60, 285, 735, 550, ui::BorderStyle::Transparent);
    ui::DesignBuilder inProfile(w, profile);
    profile.setBackColor(Black);
    inProfile.line("Line1", 0, 60, 735, 60, GridGreen, 1, 0);
    inProfile.line("Line7", 80, 0, 80, 550, GridGreen, 1, 0);

    inScreen.button(Kind::Button3D, "cmdSearch", 900, 285, 420, 255, "S");
    inScreen.button(Kind::Button3D, "cmdMagnify", 900, 580, 420, 255, "M").setEnabled(false);
}

// Column headings over the rounds fired, then the reachable maximum and the actual score.
void designScoreBoard(Form& w, Control& strip) {
    ui::DesignBuilder inStrip(w, strip);
    hidden(transparent(inStrip.label("Label12", 11000, 45, 1860, 420, "  SHOTS      SCORE      FIRED", SmallBold)));
    hidden(transparent(inStrip.label("Label22", 11820, 255, 1260, 210, " Max    Actual", SmallBold)));
    hidden(inStrip.line("Line19", 11000, 540, 12960, 540));
    hidden(inStrip.line("Line20", 11760, 60, 11760, 960));
    const struct {
        const char* name;
        float left;
        const char* caption;
    } values[] = {{"Label25", 11040, "0"}, {"Label23", 11810, "30"}, {"Label17", 12480, "0"}};
    for (const auto& v : values) {
        Control& c = hidden(transparent(inStrip.label(v.name, v.left, 660, 480, 285, v.caption)));
        c.setAlignment(ui::Alignment::Center);
    }
}

void designControlStrip(Form& w) {
    ui::DesignBuilder inForm(w, w);
    Control& strip = inForm.panel("Picture1", 0, 9600, 15255, 1095, ui::BorderStyle::Solid);
    ui::DesignBuilder inStrip(w, strip);
    strip.setBackColor(ui::sys::ButtonFace);

    hidden(inStrip.image("Image11", 120, 0, 255, 60, "panel-marker.png", true));
    transparent(inStrip.label("Label4", 7860, 90, 2940, 900,
                              " To start Laser Radar Target          Aquisition, click Search (S)", SmallBold));
    designScoreBoard(w, strip);

    designGunPanel(w, strip);
    hidden(inStrip.button(Kind::Button3D, "cmdAdvanced", 4830, 660, 495, 255, "OFF"));  // over the gun panel
    designRadarScreen(w, strip);

    inStrip.button(Kind::CommandButton, "cmdReset", 13160, 120, 960, 300, "Reset").setEnabled(false);
    inStrip.button(Kind::CommandButton, "cmdSound", 13160, 585, 960, 300, "Sound ON", Small);
    inStrip.button(Kind::CommandButton, "cmdHelp", 14280, 120, 840, 300, "Help");
    inStrip.button(Kind::CommandButton, "cmdCancel", 14280, 585, 840, 300, "Cancel");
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
