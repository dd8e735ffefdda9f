#pragma once
// The game's four sounds, synthesised: deterministic, mono, at sounds::SampleRate.

#include <cstdint>
#include <vector>

namespace sounds {

std::vector<std::int16_t> gunReport();  // firing: a sharp crack on a deep thump
std::vector<std::int16_t> explosion();  // a hit: a long, rolling blast
std::vector<std::int16_t> impact();     // a miss: a short, dull thud in the ground
std::vector<std::int16_t> gong();       // a Masters entry: a struck gong ringing out

}  // namespace sounds
