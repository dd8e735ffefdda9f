#pragma once
// The controls of the main window: its design (KorvaneDesign.cpp) and a named reference
// to every control that the window's handlers use. The window class derives from this.

#include "ui/App.h"
#include "ui/Form.h"

namespace game {

class KorvaneControls : public ui::Form {
public:
    explicit KorvaneControls(ui::App& app) : ui::Form(app, "Korvane") {}

    // ---- map and radar area (Picture2) ----
    ui::Ref Picture2{this, "Picture2"};
    ui::Ref Image2{this, "Image2"};    // "Mortar" with its arrow to the gun
    ui::Ref Label28{this, "Label28"};  // place names
    ui::Ref Label29{this, "Label29"};
    ui::Ref Line6{this, "Line6"};      // radar point to gun point, never moved
    ui::Ref Line17{this, "Line17"};    // gun marker
    ui::Ref Line3{this, "Line3"};      // the drawn gun-to-target line
    ui::Ref Line5{this, "Line5"};
    ui::Ref Line2{this, "Line2"};      // radar beam
    ui::Ref Shape2{this, "Shape2"};    // radar spot
    ui::Ref Shape3{this, "Shape3"};    // target mark
    ui::Ref Label5{this, "Label5"};    // target range
    ui::Ref tmrBounce{this, "tmrBounce"};
    ui::Ref tmrBounce2{this, "tmrBounce2"};
    // kilometre strip
    ui::Ref Picture6{this, "Picture6"};
    ui::Ref Line8{this, "Line8"};
    ui::ArrayRef Label3{this, "Label3"};
    ui::ArrayRef Line10{this, "Line10"};
    ui::Ref Label8{this, "Label8"};
    ui::Ref Label11{this, "Label11"};
    // height strip
    ui::Ref Picture7{this, "Picture7"};
    ui::Ref Line9{this, "Line9"};
    ui::ArrayRef Label7{this, "Label7"};
    ui::ArrayRef Line11{this, "Line11"};
    ui::Ref Label26{this, "Label26"};
    // readme box
    ui::Ref txtReadme{this, "txtReadme"};
    ui::Ref cmdCloseReadme{this, "cmdCloseReadme"};

    // ---- terrain view (Picture5) ----
    ui::Ref Picture5{this, "Picture5"};
    ui::Ref Image4{this, "Image4"};    // ground strip
    ui::Ref Label24{this, "Label24"};  // title of the view
    ui::Ref Image5{this, "Image5"};    // target
    ui::Ref Image8{this, "Image8"};    // burst
    ui::Ref Line13{this, "Line13"};    // near-ground band, invisible
    ui::Ref Line24{this, "Line24"};    // barrel guide
    ui::Ref Line36{this, "Line36"};    // impact mark on the terrain view
    ui::Ref Line37{this, "Line37"};
    ui::Ref Line38{this, "Line38"};
    ui::Ref shpExplode1{this, "shpExplode1"};
    ui::Ref shpExplode2{this, "shpExplode2"};
    ui::Ref shpExplode3{this, "shpExplode3"};
    ui::Ref shpExplode4{this, "shpExplode4"};
    ui::Ref shpExplode5{this, "shpExplode5"};
    ui::ArrayRef Shape1{this, "Shape1"};  // (0) in Picture5, (1) in Picture11
    ui::Ref Picture10{this, "Picture10"};  // sky
    ui::Ref Image9{this, "Image9"};
    ui::Ref Picture11{this, "Picture11"};  // magnified mountain
    ui::Ref Image1{this, "Image1"};
    ui::Ref Line27{this, "Line27"};  // mountain outline, invisible
    ui::Ref Line31{this, "Line31"};
    ui::Ref Line32{this, "Line32"};
    ui::Ref Line33{this, "Line33"};
    ui::Ref Line34{this, "Line34"};
    ui::Ref Line35{this, "Line35"};
    ui::Ref Line28{this, "Line28"};  // impact mark on the mountain
    ui::Ref Line29{this, "Line29"};
    ui::Ref Line30{this, "Line30"};
    ui::Ref tmrShell{this, "tmrShell"};
    ui::Ref Timer1{this, "Timer1"};
    ui::Ref tmrExplode{this, "tmrExplode"};

    // ---- control strip (Picture1) ----
    ui::Ref Picture1{this, "Picture1"};
    ui::Ref Image11{this, "Image11"};  // marker above the gun panel
    ui::Ref Label4{this, "Label4"};    // instruction line
    ui::Ref cmdReset{this, "cmdReset"};
    ui::Ref cmdSound{this, "cmdSound"};
    ui::Ref cmdHelp{this, "cmdHelp"};
    ui::Ref cmdCancel{this, "cmdCancel"};
    ui::Ref cmdAdvanced{this, "cmdAdvanced"};  // drag button
    // radar screen
    ui::Ref Picture3{this, "Picture3"};
    ui::Ref Label2{this, "Label2"};
    ui::Ref Picture4{this, "Picture4"};  // terrain-profile thumbnail
    ui::ArrayRef Line1{this, "Line1"};   // horizontal grid lines
    ui::ArrayRef Line7{this, "Line7"};   // vertical grid lines
    ui::Ref cmdSearch{this, "cmdSearch"};
    ui::Ref cmdMagnify{this, "cmdMagnify"};
    // score board
    ui::Ref Label12{this, "Label12"};
    ui::Ref Label22{this, "Label22"};
    ui::Ref Label25{this, "Label25"};  // rounds fired
    ui::Ref Label23{this, "Label23"};  // highest score still reachable
    ui::Ref Label17{this, "Label17"};  // actual score
    ui::Ref Line19{this, "Line19"};
    ui::Ref Line20{this, "Line20"};

    // ---- gun panel (Picture8) ----
    ui::Ref Picture8{this, "Picture8"};
    ui::Ref Image3{this, "Image3"};  // gun emblem
    ui::Ref Line16{this, "Line16"};  // elevation needle
    ui::Ref Line12{this, "Line12"};  // muzzle flash
    ui::Ref VScroll1{this, "VScroll1"};  // elevation = 370 - value
    ui::Ref Label1{this, "Label1"};
    ui::Ref VScroll2{this, "VScroll2"};  // muzzle velocity
    ui::Ref Label6{this, "Label6"};
    ui::Ref Image6{this, "Image6"};    // shell picture, grows with the velocity
    ui::Ref Label21{this, "Label21"};  // round about to be fired
    ui::ArrayRef Shape6{this, "Shape6"};  // round markers
    ui::Ref HScroll1{this, "HScroll1"};  // flight-animation speed
    ui::Ref Label31{this, "Label31"};    // real time to impact
    ui::Ref Label15{this, "Label15"};    // drag coefficient
    ui::Ref Shape5{this, "Shape5"};      // ring round the Fire image
    ui::Ref Image7{this, "Image7"};      // Fire

    // ---- Help menu, popped up by the Help button ----
    ui::Ref mnuHelp{this, "mnuHelp"};
    ui::Ref mnuIntro{this, "mnuIntro"};
    ui::Ref mnuScenario{this, "mnuScenario"};
    ui::Ref mnuRules{this, "mnuRules"};
    ui::Ref mnuDivider{this, "mnuDivider"};
    ui::Ref mnuPhysics{this, "mnuPhysics"};
    ui::Ref mnuCodeSegment{this, "mnuCodeSegment"};
    ui::Ref mnuMasters{this, "mnuMasters"};
    ui::Ref mnuDivider2{this, "mnuDivider2"};
    ui::Ref mnuAbout{this, "mnuAbout"};
    ui::Ref mnuPrint{this, "mnuPrint"};
    ui::Ref mnuReadme{this, "mnuReadme"};
    ui::Ref mnuUninstall{this, "mnuUninstall"};

protected:
    void design() override;
};

}  // namespace game
