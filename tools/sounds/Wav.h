#pragma once
// 16-bit PCM WAV files: writing the game's sounds and reading them back for checks.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sounds {

constexpr int SampleRate = 22050;

// Writes mono 16-bit PCM at SampleRate. Returns false when the file cannot be written.
bool writeWav(const std::string& path, const std::vector<std::int16_t>& samples);

// What a well-formed PCM file holds. Absent when the bytes are not a RIFF/WAVE file
// with a PCM "fmt " chunk before a "data" chunk whose sizes agree with the file.
struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples;  // only for 16-bit files
};
std::optional<WavInfo> readWav(const std::vector<unsigned char>& bytes);

}  // namespace sounds
