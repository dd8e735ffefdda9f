#pragma once
// The sound module: a shared library beside the program that plays WAV files. The host
// loads it on the first sound, so the program starts without any multimedia library
// (they cost start-up time and memory, and no sound plays before the first shot). Host
// and module are built together; the module's one C entry point hands out a player.

namespace qtview {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts playing the WAV file at `path` (absolute) and returns at once; the sound
    // replaces the one playing. Without an audio output it does nothing. When the file
    // turns out not to be playable, the module calls the error callback it was made with.
    virtual void play(const char* path) = 0;
};

// The entry point's name and type: makes a player that calls `onError(context)` for a
// file it cannot play; null when no player can be made.
inline constexpr const char* SoundModuleEntry = "korvane_sound_create";
using SoundModuleCreate = SoundPlayer* (*)(void (*onError)(void*), void* context);

// The module's file name in the program's folder.
inline constexpr const char* SoundModuleFile = "libkorvane_sound.so";

}  // namespace qtview
