// The main window's design: layout sanity, the design values the game's arithmetic reads
// back from the controls, and the state the window starts in.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/KorvaneControls.h"
#include "testing/TestHost.h"

namespace {

using ui::Control;
using ui::Kind;

// Fixture shared by every test below: each test gets a fresh host, and w is the Korvane form taken
// from that host's app. The host member must stay declared above w, because members are built in
// declaration order and w's initializer reads host.
class KorvaneDesignTest : public ::testing::Test {
protected:
    // Loading before each test puts every control at its design values. Each test then reads that
    // starting state and not one left over from another test.
    void SetUp() override { w.load(); }

    // Shorthand for looking up a single control by name in the loaded window. Array elements go
    // through w.element(name, index) instead.
    Control& c(const std::string& name) { return w.control(name); }

    testhost::TestHost host;
    game::KorvaneControls& w = host.app().form<game::KorvaneControls>();
};

// Builds the name the expectation tables use. A control with index below zero is named alone, as
// "Picture2", and an array element gets its index in brackets, as "Label3(0)". Entries in the
// overhang and overlap sets must follow this form or they never match.
std::string key(const Control& c) {
    return c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")";
}

// Edges of a control in twips, with right and bottom taken as left plus width and top plus height.
struct Box {
    float left, top, right, bottom;
};

// A line has endpoints in either order, so min and max turn them into a rectangle. For example,
// Line24 from (0, 9195) to (720, 8640) becomes the box 0, 8640, 720, 9195. Any other control spans
// from left and top by width and height, so Picture2 gives 0, 0, 15255, 9615.
Box box(const Control& c) {
    if (c.kind() == Kind::Line)
        return {std::min(c.x1Tw(), c.x2Tw()), std::min(c.y1Tw(), c.y2Tw()), std::max(c.x1Tw(), c.x2Tw()),
                std::max(c.y1Tw(), c.y2Tw())};
    return {c.leftTw(), c.topTw(), c.leftTw() + c.widthTw(), c.topTw() + c.heightTw()};
}

// Timers and menus take no room on the window, so both geometry tests skip them.
bool hasPlace(const Control& c) { return c.kind() != Kind::Timer && c.kind() != Kind::Menu; }

// Visits the tree depth first, each child before its own children. The container passed in is not
// itself visited, which is why the overlap test calls check(w) separately.
void forEachControl(const Control& container, const std::function<void(const Control&)>& f) {
    for (const auto& child : container.children()) {
        f(*child);
        forEachControl(*child, f);
    }
}

// Every placed control must lie within its parent's client area, unless it is listed as an
// overhang. A listed one must really stick out, so moving it inside is reported too.
TEST_F(KorvaneDesignTest, EveryControlLiesInsideItsContainerSaveTheKnownOverhangs) {
    // Overhangs the game's geometry is built on; each must really overhang.
    const std::set<std::string> overhangs = {
        "Picture2", "Picture1",  // 15255 wide in a 15225-wide window
        "Picture5",              // from x 400, as wide as the map
        "Image1", "Line27", "Line35",  // the mountain and its outline's feet reach below its window
        "Label3(0)", "Label7(0)", "Line11(0)",  // scale labels and ticks overhang their narrow strips
        "Shape1(0)",  // the terrain-view shell waits at the gun, on the ground line 9200
        "Image4",     // the ground strip, at its picture's own size, reaches 5 twips below the view
    };
    // Collects the listed overhangs actually met. The final comparison then also fails when a
    // listed name no longer exists in the form.
    std::set<std::string> seen;
    forEachControl(w, [&](const Control& c) {
        if (!hasPlace(c)) return;
        // Every visited control is a child of something, so dereferencing the parent is sound
        // here. The top window itself is never passed in.
        const Control& in = *c.parent();
        const Box b = box(c);
        // The test is against the client area, not the outer size. Picture2's right edge of 15255
        // exceeds the window's client width of 15225, so it counts as outside.
        const bool inside =
            b.left >= 0 && b.top >= 0 && b.right <= in.clientWidthTw() && b.bottom <= in.clientHeightTw();
        if (overhangs.count(key(c)) != 0) {
            EXPECT_FALSE(inside) << key(c) << " no longer overhangs " << key(in);
            seen.insert(key(c));
        } else {
            EXPECT_TRUE(inside) << key(c) << " (" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom
                                << ") leaves the client area of " << key(in) << " (" << in.clientWidthTw() << " x "
                                << in.clientHeightTw() << ")";
        }
    });
    // Fails if any expected overhang was never seen.
    EXPECT_EQ(seen, overhangs);
}

// Only sibling pairs with at least one windowed control are checked. Each pair that overlaps must
// be listed, in the order earlier child then later child.
TEST_F(KorvaneDesignTest, WindowedControlsCoverOnlyWhatTheyAreMeantTo) {
    // Windowed controls lie above their graphical siblings and over earlier windowed ones.
    // Pairs that overlap on purpose, the upper one second where both are windowed.
    const std::set<std::pair<std::string, std::string>> intended = {
        {"Picture2", "Picture5"},   // the terrain view covers the map
        {"Picture2", "Picture1"},   // 15 twips where the strip meets the map
        {"Picture6", "Picture7"},   // the strips' corner
        {"Picture8", "cmdAdvanced"},  // the drag button on the gun panel
        {"txtReadme", "cmdCloseReadme"},
        {"Image11", "Picture8"},    // the marker's lower edge under the panel
        {"Label24", "Picture10"},   // the title's lower edge under the sky
    };
    // The readme box is laid over the map and may hide any drawing on it.
    const std::set<std::string> overlays = {"txtReadme", "cmdCloseReadme"};
    // True when one control of the pair is the readme overlay and the other is graphical. Such
    // pairs are skipped whatever their geometry.
    auto overlaysDrawing = [&](const Control& a, const Control& b) {
        return (overlays.count(key(a)) != 0 && !ui::isWindowedKind(b.kind())) ||
               (overlays.count(key(b)) != 0 && !ui::isWindowedKind(a.kind()));
    };
    std::set<std::pair<std::string, std::string>> seen;
    // Compares each pair of direct children once, with i before j. The pair key therefore records
    // which control comes first among the container's children.
    auto check = [&](const Control& container) {
        const auto& kids = container.children();
        for (std::size_t i = 0; i < kids.size(); ++i)
            for (std::size_t j = i + 1; j < kids.size(); ++j) {
                const Control& a = *kids[i];
                const Control& b = *kids[j];
                // Skips pairs where either control has no place, where both are graphical, or
                // where the readme overlay meets a drawing.
                if (!hasPlace(a) || !hasPlace(b) || !(ui::isWindowedKind(a.kind()) || ui::isWindowedKind(b.kind())) ||
                    overlaysDrawing(a, b))
                    continue;
                const Box p = box(a), q = box(b);
                // The comparisons are strict, so boxes that only touch do not overlap. Picture1
                // starts at top 9600 while Picture2 ends at 9615, so they share 15 twips and are
                // reported.
                if (!(p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom)) continue;
                const auto pair = std::make_pair(key(a), key(b));
                if (intended.count(pair) != 0) {
                    seen.insert(pair);
                } else {
                    // When the reversed pair is the one listed, the overlap is intended but the
                    // two controls stand in the wrong order among their siblings.
                    ADD_FAILURE() << key(a) << " and " << key(b) << " overlap in " << key(container)
                                  << (intended.count({key(b), key(a)}) ? " in the wrong order" : "");
                }
            }
    };
    // forEachControl skips its root, so the window's own children are checked here first. Every
    // deeper container is then checked on the next line.
    check(w);
    forEachControl(w, check);
    // Catches intended overlaps that no longer happen.
    EXPECT_EQ(seen, intended);
}

TEST_F(KorvaneDesignTest, GraphicalControlsPaintInTheirIntendedOrder) {
    // Returns the control's index among its parent's children. Comparing two indexes only means
    // something when both controls share a parent. A control absent from that list would yield the
    // list's size.
    auto position = [](Control& c) {
        const auto& kids = c.parent()->children();
        return std::find_if(kids.begin(), kids.end(), [&](const auto& k) { return k.get() == &c; }) - kids.begin();
    };
    EXPECT_LT(position(c("Image6")), position(c("Label21")));  // the round number on the shell
    EXPECT_LT(position(c("Shape5")), position(c("Image7")));   // the ring behind the Fire image
    EXPECT_LT(position(c("Image3")), position(c("Line16")));   // the needle on the gun emblem
    EXPECT_LT(position(c("Image1")), position(w.element("Shape1", 1)));  // the shell over the mountain
    EXPECT_LT(position(c("Image4")), position(c("Image5")));   // the target on the ground
}

// Design values that the handlers read back or build on.
TEST_F(KorvaneDesignTest, HoldsTheGeometryTheGameComputesWith) {
    // NaN marks a value the test does not care about. NaN never compares equal, so the loop checks
    // with isnan rather than comparing.
    const float any = NAN;
    struct Row {
        const char* name;
        int index;
        // Columns mean Left, Top, Width, Height for most controls, and X1, Y1, X2, Y2 for lines.
        float a, b, c, d;  // Left, Top, Width, Height; for lines X1, Y1, X2, Y2
    };
    const Row rows[] = {
        {"Picture2", -1, 0, 0, 15255, 9615},
        {"Picture5", -1, 400, 0, 15255, 9250},
        {"Picture1", -1, 0, 9600, 15255, 1095},
        {"Picture8", -1, 120, 50, 6100, 960},
        {"Picture6", -1, 0, 9220, 15200, 340},
        {"Picture7", -1, 0, 0, 380, 9255},
        {"Picture10", -1, 0, 480, 15000, 3800},
        {"Image9", -1, 0, 0, 15000, 3800},
        {"Picture11", -1, 790, 4670, 3460, 3970},
        {"Image1", -1, 0, 0, 3460, 4000},
        {"Picture4", -1, any, any, 735, 550},
        {"Line6", -1, 2760, 165, 1810, 1320},
        {"Line2", -1, 1800, 2040, 2760, 165},
        {"Line5", -1, any, any, 1815, 1320},
        {"Line17", -1, 1810, 1320, 1825, 1335},
        {"Shape2", -1, 1560, 1920, 495, 255},
        {"Shape3", -1, any, any, 150, 80},
        {"Label5", -1, any, any, 690, 405},
        {"Image2", -1, 1280, 650, 615, 195},
        {"Label24", -1, 0, 0, 14800, 495},
        {"Image5", -1, any, 9065, 255, 135},
        {"Label11", -1, any, 0, 375, 165},
        {"Label3", 0, 280, 130, 255, 255},
        {"Line10", 0, 400, 0, 400, 120},
        {"Label8", -1, 14940, 120, any, any},
        {"Label7", 0, 0, 9080, 320, 255},
        {"Line11", 0, 300, 9200, 400, 9200},
        {"Label26", -1, 60, 120, any, any},
        {"Line8", -1, any, any, 480, any},
        {"Line9", -1, any, 9105, any, any},
        {"Line13", -1, 825, 8655, any, any},
        {"Line24", -1, 0, 9195, 720, 8640},
        {"Line16", -1, 200, 550, 400, 550},
        {"Label31", -1, 3120, 500, 1335, 420},
        {"Image6", -1, 2500, 540, 165, 330},
        {"Image7", -1, 5475, 220, 420, 420},
        {"Shape5", -1, 5435, 175, 510, 510},
        {"Shape6", 0, 2720, 700, any, any},
        {"Image11", -1, 120, 0, 255, 60},
        {"cmdAdvanced", -1, 4830, 660, 495, 255},
        {"cmdSound", -1, 13160, 585, 960, 300},
        {"cmdHelp", -1, 14280, 120, 840, 300},
        {"Label28", -1, 5880, 2640, 3855, 375},
        {"Label29", -1, 2400, 720, 1215, 255},
        {"Shape1", 0, any, any, 75, 75},
        {"Shape1", 1, any, any, 75, 75},
        {"shpExplode1", -1, any, 9000, any, 70},
        {"shpExplode2", -1, any, 9000, any, 70},
        {"shpExplode3", -1, any, 9000, any, 60},
        {"shpExplode4", -1, any, 9000, any, 40},
        {"shpExplode5", -1, any, 9000, any, 80},
        // The mountain outline's X values that the terrain view keeps from design.
        {"Line27", -1, any, any, 600, any},
        {"Line31", -1, 570, any, 1110, any},
        {"Line32", -1, 1080, any, 1320, any},
        {"Line33", -1, 1320, any, 1560, any},
        {"Line34", -1, 1560, any, 2760, any},
        {"Line35", -1, 2760, any, any, any},
    };
    for (const Row& r : rows) {
        // A negative index picks a lone control by name. Any other index picks that element of a
        // control array, as with Shape1 0 and 1.
        Control& k = r.index < 0 ? c(r.name) : w.element(r.name, r.index);
        const bool isLine = k.kind() == Kind::Line;
        // Picks endpoints for lines and the rectangle for everything else, in the same column
        // order as a row. Line6's row therefore expects X1 2760, Y1 165, X2 1810 and Y2 1320.
        const float got[] = {isLine ? k.x1Tw() : k.leftTw(), isLine ? k.y1Tw() : k.topTw(),
                             isLine ? k.x2Tw() : k.widthTw(), isLine ? k.y2Tw() : k.heightTw()};
        const float want[] = {r.a, r.b, r.c, r.d};
        for (int i = 0; i < 4; ++i) {
            // Only columns that hold a number are compared.
            if (!std::isnan(want[i])) {
                // Exact float equality holds because every design value here is a whole number of
                // twips. The message names the control and the column from 0 to 3.
                EXPECT_EQ(got[i], want[i]) << key(k) << " value " << i;
            }
        }
    }
    // The two Shape1 elements live in different containers: element 0 on the map and element 1 in
    // Picture11.
    EXPECT_EQ(w.element("Shape1", 0).parent(), &c("Picture5"));
    EXPECT_EQ(w.element("Shape1", 1).parent(), &c("Picture11"));
    // The client area of 15225 by 10695 is what the overhang test measures against. Picture2 and
    // Picture1 are 30 twips wider than this.
    EXPECT_EQ(w.clientWidthTw(), 15225);
    EXPECT_EQ(w.clientHeightTw(), 10695);
}

TEST_F(KorvaneDesignTest, BarsAndTimersStartAsTheGameExpects) {
    struct BarRow {
        const char* name;
        int min, max, value, small, large;
    };
    // Each row holds the expected Min, Max, starting Value, SmallChange and LargeChange of a
    // vertical bar. For VScroll2, Min is above Max, and its value starts at the Max end.
    for (const BarRow& b : {BarRow{"VScroll1", 290, 340, 340, 1, 10}, BarRow{"VScroll2", 750, 250, 250, 10, 10}}) {
        Control& k = c(b.name);
        EXPECT_EQ(k.min(), b.min) << b.name;
        EXPECT_EQ(k.max(), b.max) << b.name;
        EXPECT_EQ(k.value(), b.value) << b.name;
        EXPECT_EQ(k.smallChange(), b.small) << b.name;
        EXPECT_EQ(k.largeChange(), b.large) << b.name;
    }
    EXPECT_EQ(c("HScroll1").min(), 1);
    EXPECT_EQ(c("HScroll1").max(), 15);
    EXPECT_EQ(c("HScroll1").value(), 15);

    // Every listed timer starts disabled. tmrExplode already holds an interval of 100, while both
    // bounce timers hold 0.
    for (const char* t : {"tmrBounce", "tmrBounce2", "tmrShell", "Timer1", "tmrExplode"})
        EXPECT_FALSE(c(t).enabled()) << t;
    EXPECT_EQ(c("tmrBounce").interval(), 0);
    EXPECT_EQ(c("tmrBounce2").interval(), 0);
    EXPECT_EQ(c("tmrExplode").interval(), 100);
    EXPECT_EQ(c("tmrExplode").parent(), &c("Picture5"));
    // Nothing is scheduled after loading, so no timer is armed, whether or not it is listed above.
    EXPECT_FALSE(host.app().scheduler().nextDue().has_value()) << "a timer runs after loading";
}

TEST_F(KorvaneDesignTest, CaptionsHoldTheGameStateOfANewGame) {
    // Captions are compared byte for byte. The runs of blanks inside Label4, Label12 and Label22
    // must stay exactly as they are.
    const std::map<std::string, std::string> captions = {
        {"Label1", "30"},
        {"Label6", "250"},
        {"Label15", "0"},
        {"Label17", "0"},
        {"Label21", "1"},
        {"Label23", "30"},
        {"Label25", "0"},
        {"Label31", "Real time to impact:"},
        {"Label4", " To start Laser Radar Target          Aquisition, click Search (S)"},
        {"Label24", "Terrain Profile and Ballistic Simulator"},
        {"Label5", " Target at"},
        {"Label12", "  SHOTS      SCORE      FIRED"},
        {"Label22", " Max    Actual"},
        {"Label11", "Target"},
        {"Label8", "km"},
        {"Label26", "km"},
        {"Label28", "Valley of the Winding River"},
        {"Label29", "Sugarcone Peak"},
        {"cmdSearch", "S"},
        {"cmdMagnify", "M"},
        {"cmdAdvanced", "OFF"},
        {"cmdReset", "Reset"},
        {"cmdSound", "Sound ON"},
        {"cmdHelp", "Help"},
        {"cmdCancel", "Cancel"},
        {"cmdCloseReadme", "Close"},
    };
    // Each mismatch names the control whose caption differs.
    for (const auto& [name, caption] : captions) EXPECT_EQ(c(name).caption(), caption) << name;
    EXPECT_EQ(w.element("Label3", 0).caption(), "0");
    EXPECT_EQ(w.element("Label7", 0).caption(), "0");
    // The window's title and its frame: no maximize button and a fixed single border.
    EXPECT_EQ(w.caption(), "Korvane");
    EXPECT_FALSE(w.maxButton());
    EXPECT_EQ(w.border(), ui::FormBorder::FixedSingle);
}

TEST_F(KorvaneDesignTest, StartsReadyForASearch) {
    const char* shown[] = {"Picture2", "Picture1", "Picture3", "Picture4", "cmdSearch", "cmdMagnify", "cmdReset",
                           "cmdSound", "cmdHelp", "cmdCancel", "Label4", "Image6", "Label21"};
    // Everything here must start hidden, including the readme overlay, the explosion shapes and
    // the Help menu.
    const char* hiddenAtStart[] = {
        "Picture5", "Picture6", "Picture7", "Picture8", "cmdAdvanced", "Image11", "Label12", "Label22", "Label25",
        "Label23", "Label17", "Line19", "Line20", "Label5", "Label28", "Label29", "txtReadme", "cmdCloseReadme",
        "Shape2", "Shape3", "Line2", "Line3", "Line5", "Line6", "Line17", "Image2", "Image5", "Image8", "Label11",
        "Label8", "Line8", "Line9", "Line12", "Line13", "Line24", "Line27", "Line28", "Line29", "Line30", "Line31",
        "Line32", "Line33", "Line34", "Line35", "Line36", "Line37", "Line38", "shpExplode1", "shpExplode2", "shpExplode3", "shpExplode4", "shpExplode5",
        "mnuHelp"};
    for (const char* n : shown) EXPECT_TRUE(c(n).visible()) << n;
    for (const char* n : hiddenAtStart) EXPECT_FALSE(c(n).visible()) << n;
    EXPECT_TRUE(w.element("Shape6", 0).visible());
    // Element 0 of each scale array starts hidden, while element 0 of Shape6 starts shown.
    for (const char* a : {"Label3", "Line10", "Label7", "Line11"}) EXPECT_FALSE(w.element(a, 0).visible()) << a;

    EXPECT_TRUE(c("cmdSearch").enabled());
    EXPECT_FALSE(c("cmdMagnify").enabled());
    EXPECT_FALSE(c("cmdReset").enabled());
    // Picture4 starts with no picture loaded.
    EXPECT_TRUE(c("Picture4").picture().empty());
}

TEST_F(KorvaneDesignTest, HelpMenuHoldsItsItemsInOrder) {
    std::vector<std::pair<std::string, std::string>> items;
    // Items are read in child order, so a reordering in the design fails the comparison. The
    // dividers appear with caption "-".
    for (const auto& item : c("mnuHelp").children()) items.emplace_back(item->name(), item->caption());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"mnuIntro", "Introduction"}, {"mnuScenario", "Scenario"}, {"mnuRules", "Rules of the Game"},
        {"mnuDivider", "-"},          {"mnuPhysics", "Analysis"},  {"mnuCodeSegment", "Code"},
        {"mnuMasters", "Masters"},    {"mnuDivider2", "-"},        {"mnuAbout", "About Korvane"},
        {"mnuPrint", "Printing"},     {"mnuReadme", "Readme"},     {"mnuUninstall", "Uninstall"},
    };
    EXPECT_EQ(items, expected);
}

TEST_F(KorvaneDesignTest, EveryNamedReferenceFindsItsControl) {
    // A misspelt name in the design or in a reference only shows when a handler runs.
    std::vector<const ui::Ref*> refs = {
        &w.Picture2, &w.Image2, &w.Label28, &w.Label29, &w.Line6, &w.Line17, &w.Line3, &w.Line5, &w.Line2,
        &w.Shape2, &w.Shape3, &w.Label5, &w.tmrBounce, &w.tmrBounce2, &w.Picture6, &w.Line8, &w.Label8,
        &w.Label11, &w.Picture7, &w.Line9, &w.Label26, &w.txtReadme, &w.cmdCloseReadme, &w.Picture5, &w.Image4,
        &w.Label24, &w.Image5, &w.Image8, &w.Line13, &w.Line24, &w.Line36, &w.Line37, &w.Line38, &w.shpExplode1,
        &w.shpExplode2, &w.shpExplode3, &w.shpExplode4, &w.shpExplode5, &w.Picture10, &w.Image9, &w.Picture11,
        &w.Image1, &w.Line27, &w.Line31, &w.Line32, &w.Line33, &w.Line34, &w.Line35, &w.Line28, &w.Line29,
        &w.Line30, &w.tmrShell, &w.Timer1, &w.tmrExplode, &w.Picture1, &w.Image11, &w.Label4, &w.cmdReset,
        &w.cmdSound, &w.cmdHelp, &w.cmdCancel, &w.cmdAdvanced, &w.Picture3, &w.Label2, &w.Picture4, &w.cmdSearch,
        &w.cmdMagnify, &w.Label12, &w.Label22, &w.Label25, &w.Label23, &w.Label17, &w.Line19, &w.Line20,
        &w.Picture8, &w.Image3, &w.Line16, &w.Line12, &w.VScroll1, &w.Label1, &w.VScroll2, &w.Label6, &w.Image6,
        &w.Label21, &w.HScroll1, &w.Label31, &w.Label15, &w.Shape5, &w.Image7, &w.mnuHelp, &w.mnuIntro,
        &w.mnuScenario, &w.mnuRules, &w.mnuDivider, &w.mnuPhysics, &w.mnuCodeSegment, &w.mnuMasters,
        &w.mnuDivider2, &w.mnuAbout, &w.mnuPrint, &w.mnuReadme, &w.mnuUninstall};
    // Each reference is resolved once. The test expects a lookup that finds no control to throw,
    // and the failure names the reference.
    for (const ui::Ref* r : refs) EXPECT_NO_THROW((void)r->get()) << r->name();
    // For arrays only element 0 is required. Shape1 must also have element 1, the copy inside
    // Picture11.
    for (const ui::ArrayRef* a : {&w.Label3, &w.Line10, &w.Label7, &w.Line11, &w.Shape1, &w.Line1, &w.Line7, &w.Shape6})
        EXPECT_TRUE(a->exists(0)) << a->name();
    EXPECT_TRUE(w.Shape1.exists(1));
}

}  // namespace
