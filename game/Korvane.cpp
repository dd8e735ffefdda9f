// The main window's start-up, shutdown and settings record.

#include "game/Korvane.h"

#include <iostream>

#include "common/AppPath.h"
#include "common/FileError.h"
#include "common/Numbers.h"
#include "common/RecordFile.h"
#include "common/Single.h"
#include "documents/Analysis.h"
#include "freefall/projectile.h"
#include "game/About.h"
#include "game/frmMasters.h"
#include "trajectory/frmTrajectory.h"
#include "ui/App.h"

namespace game {

Korvane::Korvane(ui::App& app) : KorvaneControls(app) {}

void CentreOnScreen(ui::Form& form) {
    ui::Host& host = form.app().host();
    form.setLeft(common::sng((double(host.screenWidthTw()) - form.width()) / 2));
    form.setTop(common::sng((double(host.screenHeightTw()) - form.height()) / 2));
}

void Korvane::wire() {
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
    cmdSearch->onClick = [this] { cmdSearch_Click(); };
    tmrBounce->onTimer = [this] { tmrBounce_Timer(); };
    tmrBounce2->onTimer = [this] { tmrBounce2_Timer(); };
    cmdMagnify->onClick = [this] { cmdMagnify_Click(); };
    HScroll1->onChange = [this] { HScroll1_Change(); };
    wireAiming();
    wireDocuments();
    wireHelp();
    wireFlight();
}

void Korvane::Form_Load() {
    Module1& g = m();
    // 1. Centred, then 200 twips higher.
    CentreOnScreen(*this);
    setTop(common::sng(double(top()) - 200));
    // 2.-3. The map shown; the program's folder noted.
    Picture2->setVisible(true);
    SetAppPath();
    // 4. The flight-time setting starts at 15 in every run.
    HScroll1->setValue(15);
    WriteFlightTimeRecord();
    // 5. No shot fired yet.
    ShotFired = 0;
    // 6.-7. Grid lines of the profile thumbnail and the round markers.
    for (g.LoopCounter = 1; g.LoopCounter <= 4; ++g.LoopCounter) {
        Line1.load(g.LoopCounter).setVisible(true);
        Shape6.load(g.LoopCounter).setVisible(true);
    }
    for (g.LoopCounter = 1; g.LoopCounter <= 6; ++g.LoopCounter) Line7.load(g.LoopCounter).setVisible(true);
    // 8. Place them.
    PlaceProfileGrid();
    static constexpr float markerTop[] = {600, 465, 330, 195};
    for (int i = 1; i <= 4; ++i) Shape6[i].setTop(markerTop[i - 1]);
    // 9. The debris shapes get random widths.
    ThrowDebrisSizes();
}

// The grid of the profile thumbnail: five lines across from y 60, seven down from x 80,
// 90 twips apart (element 0 of each is the design line).
void Korvane::PlaceProfileGrid() {
    static constexpr float gridY[] = {150, 240, 330, 420};
    static constexpr float gridX[] = {170, 260, 350, 440, 530, 620};
    for (int i = 1; i <= 4; ++i) {
        Line1[i].setY1(gridY[i - 1]);
        Line1[i].setY2(gridY[i - 1]);
    }
    for (int i = 1; i <= 6; ++i) {
        Line7[i].setX1(gridX[i - 1]);
        Line7[i].setX2(gridX[i - 1]);
    }
}

// New random widths of the five debris shapes, 30 to 79 twips, from a fresh seed.
void Korvane::ThrowDebrisSizes() {
    app().randomize();
    for (ui::Ref* debris : {&shpExplode1, &shpExplode2, &shpExplode3, &shpExplode4, &shpExplode5}) {
        const float r = app().rnd();
        (*debris)->setWidth(float(common::floorInt(double(r) * 50 + 30)));
    }
}

void Korvane::SetAppPath() { shared().AppPath = common::withTrailingSeparator(app().folder()); }

std::string Korvane::SettingsPath() { return common::appFile(shared().AppPath, "extra.txt"); }

// Writes the flight-time bar's value as record 5 of the settings file. A settings file
// that cannot be written does not stop the game: the player is told which file and
// why, once per run (start-up and every Reset write it), and the game goes on with the
// bar as it stands. From then on the bar keeps its setting for the rest of the run:
// reading the file back would bring an older record, or none, in its place.
void Korvane::WriteFlightTimeRecord() {
    // The bar's value as the record holds it: digits, left-justified, blank-padded.
    RecordBuffer = common::str(HScroll1->value());
    RecordBuffer.resize(RecordLength, ' ');
    try {
        common::writeRecord(SettingsPath(), FlightTimeRecordNo, RecordBuffer, RecordLength);
    } catch (const common::FileError& e) {
        FlightTimeUnsaved = true;
        ReportSettingsFault("cannot be written: " + e.fault(),
                            " For the rest of this run the flight-time bar keeps its setting, and the file is not "
                            "read.");
    }
}

// The player hears of a settings fault once per run of the program; the same fault
// found again at every Magnify or Reset would only nag, so later ones go to stderr.
// `afterwards` adds what else the game does about it.
void Korvane::ReportSettingsFault(const std::string& fault, const std::string& afterwards) {
    if (SettingsFaultReported) {
        std::cerr << "korvane: the settings file " << SettingsPath() << " " << fault << "\n";
        return;
    }
    SettingsFaultReported = true;
    app().host().msgBox("The settings file " + SettingsPath() + " " + fault +
                            ".\r\nThe game goes on with the flight-time setting " +
                            common::str(HScroll1->value()) + "." + afterwards,
                        ui::mb::OKOnly + ui::mb::Exclamation, "Korvane");
}

namespace {

// Unloads window F if it was ever created; one that is not open is not affected.
template <class F>
void unloadWindow(ui::App& app) {
    if (F* f = app.existing<F>()) f->unload();
}

}  // namespace

void Korvane::Form_QueryUnload(int& /*cancel*/, ui::UnloadMode /*mode*/) {
    // The other windows close before this one, in this order; each that is open runs
    // its own unload handlers.
    for (auto close : {
             &unloadWindow<freefall::projectile>,
             &unloadWindow<trajectory::frmTrajectory>,
             &unloadWindow<frmMasters>,
             &unloadWindow<documents::Analysis>,
             &unloadWindow<About>,
         })
        close(app());
}

void Korvane::cmdCancel_Click() { app().end(); }

}  // namespace game
