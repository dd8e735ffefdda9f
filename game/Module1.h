#pragma once
// The game's program-wide variables: the flight state that the aiming bars, the drag
// button and the shell flight share, and a few counters. One per application, reached
// through ui::App::global<game::Module1>(); everything starts at 0.

#include <cstdint>

#include "common/Ballistics.h"

namespace game {

struct Module1 {
    float TimeStep = 0;         // s per step
    float MuzzleVelocity = 0;   // m/s
    float ElevationRad = 0;     // rad
    float VelocityX = 0;        // m/s
    float VelocityY = 0;        // m/s, positive upward
    float PosX = 0;             // radar sweep: twips; flight: m downrange
    float PosY = 0;             // radar sweep: twips; flight: m above the gun's level
    float FlightTime = 0;       // s since launch
    float AccelX = 0;
    float AccelY = 0;
    float DragDecel = 0;
    float ShellSpeed = 0;
    std::int16_t StepCount = 0;     // counter of the flight pre-run
    float ElevationScroll = 0;      // copy of the elevation bar's value
    float BarrelAngleRad = 0;       // elevation used to draw the needle and barrel
    std::int16_t LoopCounter = 0;   // counter of loops over copies and list entries

    // The flight variables as one integration state.
    common::BallisticState flight() {
        return {VelocityX, VelocityY, PosX, PosY, FlightTime, DragDecel, AccelX, AccelY, ShellSpeed};
    }
};

}  // namespace game
