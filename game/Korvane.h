#pragma once
// The main window: the artillery game. It is made of these files:
//   Korvane.h          this class: handlers, game state and private procedures
//   KorvaneControls.h  the named references to its controls
//   KorvaneDesign.cpp  its design: every control with its design values
// and its handlers and procedures, split by topic:
//   Korvane.cpp           start-up, shutdown and the settings record
//   KorvaneRadar.cpp      the laser-radar search for a target
//   KorvaneTerrain.cpp    the terrain view's opening and the flight-time bar
//   KorvanePreRun.cpp     the flight pre-run behind the real time to impact
//   KorvaneAiming.cpp     the elevation and velocity bars, and the bonus shot's dotted path
//   KorvaneDrag.cpp       the drag option and the bonus shot's preparation
//   KorvaneFiring.cpp     the Fire image, the muzzle flash and the hover ring
//   KorvaneFlight.cpp     the shell's flight and the target hit
//   KorvaneMiss.cpp       the three ways a shot misses
//   KorvaneExplode.cpp    the explosion and the end-of-turn prompt
//   KorvaneReset.cpp      Reset between targets and games
//   KorvaneHelp.cpp       the sound switch, the Help pop-up, About, Masters and uninstall
//   KorvaneDocuments.cpp  the Help documents and the readme box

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

    // ---- handlers, by file ----
    // Korvane.cpp
    void cmdCancel_Click();
    // KorvaneRadar.cpp
    void cmdSearch_Click();
    void tmrBounce_Timer();
    void tmrBounce2_Timer();
    // KorvaneTerrain.cpp
    void cmdMagnify_Click();
    void HScroll1_Change();
    // KorvaneAiming.cpp
    void VScroll1_Change();
    void VScroll2_Change();
    // KorvaneDrag.cpp
    void cmdAdvanced_Click();
    // KorvaneFiring.cpp
    void Image7_Click();
    void Timer1_Timer();
    void Image7_MouseMove(int button, int shift, float x, float y);
    void Picture8_MouseMove(int button, int shift, float x, float y);
    void cmdReset_MouseMove(int button, int shift, float x, float y);
    // KorvaneFlight.cpp, KorvaneExplode.cpp, KorvaneReset.cpp
    void tmrShell_Timer();
    void tmrExplode_Timer();
    void cmdReset_Click();
    // KorvaneHelp.cpp
    void cmdSound_Click();
    void cmdHelp_Click();
    void mnuMasters_Click();
    void mnuAbout_Click();
    void mnuUninstall_Click();
    // KorvaneDocuments.cpp
    void mnuIntro_Click();
    void mnuScenario_Click();
    void mnuRules_Click();
    void mnuPhysics_Click();
    void mnuCodeSegment_Click();
    void mnuPrint_Click();
    void mnuReadme_Click();
    void cmdCloseReadme_Click();

    // ---- procedures that more than one topic calls ----
    // Runs the whole flight from the launch state in the program-wide variables,
    // calling `record` after each step (KorvanePreRun.cpp).
    void PreRunFlight(const std::function<void()>& record);
    // Marks the coming shot as the bonus shot (KorvaneDrag.cpp).
    void PrepareBonusShot();

    // ---- game state: fields, alive as long as the window object ----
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
    float VelocityValue = 0;  // the velocity bar's value, from which Label6 is written
    std::array<std::int16_t, 5> DebrisBaseX{};
    std::array<float, 5> DebrisDist{};
    std::array<float, 5> DebrisHeight{};
    float FlatRange = 0;   // length of the debris arc in hand, twips
    float DebrisPeak = 0;  // its height parameter
    // Profile pictures already reported as unreadable, so each is reported once.
    std::set<std::string> ReportedProfiles;
    // Whether the player was told of a settings-file fault in this run.
    bool SettingsFaultReported = false;
    // Whether the flight-time record could not be written in this run: the file then
    // no longer holds the setting in force, and the terrain view does not read it.
    bool FlightTimeUnsaved = false;

    // The program-wide variables: the game's own and those all windows share.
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

    // Start-up and the settings record (Korvane.cpp).
    void SetAppPath();
    std::string SettingsPath();
    void WriteFlightTimeRecord();
    void ReportSettingsFault(const std::string& fault, const std::string& afterwards = "");
    void PlaceProfileGrid();
    void ThrowDebrisSizes();
    // Radar sweep (KorvaneRadar.cpp).
    void SweepTick(int direction);
    void LoadProfile();
    void AcquireTarget();
    // Terrain view (KorvaneTerrain.cpp).
    void RestoreFlightTime();
    void PlaceMountain();
    void ShowScales();
    void TitleView();
    // The title's pale yellow, its background in bonus mode and its text otherwise.
    static constexpr ui::Colour TitleYellow = 0x0080FFFF;
    // Aiming (KorvaneAiming.cpp); the gauge is shared with Magnify.
    void wireAiming();
    void ReadElevation();
    void PlaceNeedle();
    void AimBars(bool velocityBar);
    void BonusSetUp();
    void SetLaunchState(float timeStep);
    void LaunchFromGauges();
    void PlotPredictedStep();
    // Shell flight and target hit (KorvaneFlight.cpp).
    void wireFlight();
    bool MountainStruck();
    void TargetHit();
    // Misses (KorvaneMiss.cpp).
    enum class Miss { Mountain, Overshoot, Ground };
    void ShellHitsMountain();
    void ShellOvershoots();
    void ShellHitsGround();
    void ShellMissed(Miss how);
    void ShowBonusTitle(const char* instruction);
    void ShowNormalTitle();
    // Wiring of the Help pop-up and the documents (KorvaneHelp.cpp, KorvaneDocuments.cpp).
    void wireHelp();
    void wireDocuments();
};

// The real-time-to-impact readout for a whole number of seconds (KorvaneTerrain.cpp).
std::string ImpactReadout(double wholeSeconds);

// Puts a window in the middle of the screen, outer size, single precision (Korvane.cpp).
void CentreOnScreen(ui::Form& form);

}  // namespace game
