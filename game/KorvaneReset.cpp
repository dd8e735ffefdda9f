// Reset: from a hit, or from the end of a game, back to the search for a new target;
// after the sixth round a new game. It saves the flight-time setting on the way.

#include "common/Numbers.h"
#include "game/Korvane.h"
#include "ui/App.h"

namespace game {

void Korvane::cmdReset_Click() {
    Module1& g = m();
    // 1.-2. The profile thumbnail shows only its grid.
    Picture4->setPicture(ui::Picture{});
    PlaceProfileGrid();
    // 3. Debris back at the start of its arcs, with new sizes.
    DebrisDist.fill(0);
    DebrisHeight.fill(0);
    ShotFired = 0;
    ThrowDebrisSizes();
    // 4.-6. The velocity caption and the shell back at their start; the flight-time
    // setting saved.
    Label6->setCaption("250");
    Shape1[0].setLeft(0);
    Shape1[0].setTop(9200);
    WriteFlightTimeRecord();
    // 7. The scale markers at their start.
    Line8->setX1(500);
    Line9->setY2(9150);
    // 8.-10. The gauges at 30 degrees and 250 m/s; a bar that moves runs its change
    // handler here, on the state of this moment.
    VScroll1->setValue(340);
    Label1->setCaption("30");
    Label6->setCaption("250");
    VScroll2->setValue(250);
    Image6->setHeight(330);
    Image6->setTop(540);
    // 11.-12. Barrel guide, drag button and range readout hidden; the drag button ready
    // again, OFF.
    Line24->setVisible(false);
    cmdAdvanced->setVisible(false);
    Label5->setVisible(false);
    cmdAdvanced->setEnabled(true);
    cmdAdvanced->setCaption("OFF");
    // Drag goes off with its button and coefficient: drag switched on during an
    // explosion would otherwise double the next target's score behind an "OFF" button.
    DragShot = 0;
    // 13. After the sixth round the score board's "Max Actual" heading goes.
    if (common::val(Label25->caption()) == 6) Label22->setVisible(false);
    // 14. Ready for a search.
    Label15->setCaption("0");
    Label28->setVisible(false);
    Label29->setVisible(false);
    Image7->setEnabled(true);
    Image11->setVisible(false);
    VScroll1->setEnabled(true);
    VScroll2->setEnabled(true);
    cmdReset->setEnabled(false);
    Label24->setVisible(true);
    for (ui::Ref* c : {&Picture5, &Picture6, &Picture7, &Picture8}) (*c)->setVisible(false);
    cmdSearch->setEnabled(true);
    cmdMagnify->setEnabled(false);
    Line2->setVisible(false);
    Line2->setBorderColor(0x00FFFF);
    for (ui::Ref* c : {&Line3, &Line5, &Line6, &Line19, &Shape3}) (*c)->setVisible(false);
    // 15. The instruction and the readout of a new search.
    Label4->setCaption(" To start Laser Radar Target          Aquisition, click Search (S)");
    Label31->setCaption("Real time to impact(sec) ");
    // 16. After the fifth round the coming shot is the bonus shot.
    const double round = common::val(Label21->caption());
    if (round < 6) BonusMode = 0;
    if (round == 6) BonusMode = 1;
    // 17. After the sixth round, a new game.
    if (common::val(Label25->caption()) == 6) {
        BonusMode = 0;
        for (g.LoopCounter = 0; g.LoopCounter <= 4; ++g.LoopCounter) Shape6[g.LoopCounter].setVisible(true);
        Label21->setCaption("1");
        Label25->setCaption("0");
        Label23->setCaption("30");
        Label17->setCaption("0");
        for (ui::Ref* c : {&Label12, &Label17, &Label23, &Label25, &Line20, &Label5}) (*c)->setVisible(false);
        cmdSound->setVisible(true);
        DragShot = 0;
    }
    // 18. The scale copies that the terrain view's opening made.
    for (g.LoopCounter = 1; g.LoopCounter <= 33; ++g.LoopCounter) {
        Label3.unload(g.LoopCounter);
        Line10.unload(g.LoopCounter);
    }
    for (g.LoopCounter = 1; g.LoopCounter <= 16; ++g.LoopCounter) {
        Label7.unload(g.LoopCounter);
        Line11.unload(g.LoopCounter);
    }
    // 19. The explosion's timer stops.
    tmrExplode->setEnabled(false);
}

}  // namespace game
