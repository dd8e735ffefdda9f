#pragma once
// The main window: the artillery game. Its controls and design are in KorvaneControls;
// its handlers are split by topic: start-up and shutdown (Korvane.cpp), the laser-radar
// search (KorvaneRadar.cpp), the terrain view (KorvaneTerrain.cpp) and the flight
// pre-run (KorvanePreRun.cpp).

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "common/SharedState.h"
#include "game/KorvaneControls.h"
#include "game/Module1.h"

namespace game {

class Korvane : public KorvaneControls {
public:
    explicit Korvane(ui::App& app);

    // ---- fields, alive as long as the window object ----
    std::string RecordBuffer = std::string(10, ' ');  // the settings file's record
    float SweepSpeed = 0;         // twips per second of the radar spot
    std::int16_t StopDepth = 0;   // depth at which the radar spot stops
    float TargetRangeKm = 0;
    float TargetBearing = 0;      // degrees from the radar point
    float SplitRatio = 0;         // where the drawn gun-to-target line is divided
    std::int16_t MountainHeight = 0;
    std::int16_t BonusMode = 0;
    std::int16_t DragShot = 0;
    float SlopeAngle = 0;
    std::int16_t ShotFired = 0;
    float ImpactSeconds = 0;
    std::array<std::int16_t, 5> DebrisBaseX{};
    std::array<float, 5> DebrisDist{};
    std::array<float, 5> DebrisHeight{};
    // Profile pictures already reported as unreadable, so each is reported once.
    std::set<std::string> ReportedProfiles;
    // Whether the player was told of a settings-file fault in this run.
    bool SettingsFaultReported = false;
    // Whether the flight-time record could not be written in this run: the file then
    // no longer holds the setting in force, and the terrain view does not read it.
    bool FlightTimeUnsaved = false;

    // ---- handlers ----
    void cmdCancel_Click();
    void cmdSearch_Click();
    void tmrBounce_Timer();
    void tmrBounce2_Timer();
    void cmdMagnify_Click();
    void HScroll1_Change();

    // ---- Help documents and the readme box (KorvaneDocuments.cpp) ----
    void mnuIntro_Click();
    void mnuScenario_Click();
    void mnuRules_Click();
    void mnuPhysics_Click();
    void mnuCodeSegment_Click();
    void mnuPrint_Click();
    void mnuReadme_Click();
    void cmdCloseReadme_Click();
    void wireDocuments();
    // ---- end of Help documents ----

    // Runs the whole flight from the launch state in the program-wide variables,
    // calling `record` after each step.
    void PreRunFlight(const std::function<void()>& record);

    // ---- sound switch, Help pop-up, About box, uninstall note (KorvaneHelp.cpp) ----
    void cmdSound_Click();
    void cmdHelp_Click();
    void mnuMasters_Click();
    void mnuAbout_Click();
    void mnuUninstall_Click();
    // ---- shell flight, misses, explosion and Reset (KorvaneFlight.cpp, KorvaneMiss.cpp,
    // KorvaneExplode.cpp, KorvaneReset.cpp) ----
    void tmrShell_Timer();
    void tmrExplode_Timer();
    void cmdReset_Click();
    float FlatRange = 0;   // length of the debris arc in hand, twips
    float DebrisPeak = 0;  // its height parameter

    Module1& m() { return app().global<Module1>(); }
    common::SharedState& shared() { return app().global<common::SharedState>(); }

protected:
    void wire() override;
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, ui::UnloadMode mode) override;

private:
    // The settings file: records of 10 characters; record 5 holds the flight-time setting.
    static constexpr int RecordLength = 10;
    static constexpr int FlightTimeRecordNo = 5;

    void SetAppPath();
    std::string SettingsPath();
    void WriteFlightTimeRecord();
    void ReportSettingsFault(const std::string& fault, const std::string& afterwards = "");
    // Radar sweep.
    void SweepTick(int direction);
    void LoadProfile();
    void AcquireTarget();
    // Terrain view.
    void RestoreFlightTime();
    void PlaceMountain();
    void ShowScales();
    void TitleView();
    // The gauge, shared by Magnify and the aiming bars.
    void ReadElevation();
    void PlaceNeedle();

    // ---- aiming gauges, drag option and firing (KorvaneAiming, KorvaneDrag, KorvaneFiring) ----
public:
    float VelocityValue = 0;  // the velocity bar's value, from which Label6 is written
    void VScroll1_Change();
    void VScroll2_Change();
    void cmdAdvanced_Click();
    void PrepareBonusShot();
    void Image7_Click();
    void Timer1_Timer();
    void Image7_MouseMove(int button, int shift, float x, float y);
    void Picture8_MouseMove(int button, int shift, float x, float y);
    void cmdReset_MouseMove(int button, int shift, float x, float y);

private:
    void wireAiming();
    void AimBars(bool velocityBar);
    void BonusSetUp();
    void SetLaunchState(float timeStep);
    void LaunchFromGauges();
    void PlotPredictedStep();

    // ---- Help pop-up (KorvaneHelp.cpp) ----
    void wireHelp();
    // Shell flight, misses, explosion and Reset.
    void wireFlight();
    bool MountainStruck();
    void TargetHit();
    void ShellHitsMountain();
    void ShellOvershoots();
    void ShellHitsGround();
    enum class Miss { Mountain, Overshoot, Ground };
    void ShellMissed(Miss how);
    void ShowBonusTitle(const char* instruction);
    void ShowNormalTitle();
    void PlaceProfileGrid();
    void ThrowDebrisSizes();
};

// The real-time-to-impact readout for a whole number of seconds.
std::string ImpactReadout(double wholeSeconds);
// ---- end of aiming, drag option and firing ----

// Puts a window in the middle of the screen, outer size, single precision.
void CentreOnScreen(ui::Form& form);

}  // namespace game
