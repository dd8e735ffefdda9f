// The sounds laid into the data folder are well-formed 16-bit PCM, short, audible and
// free of clicks at their ends; and the reader that checks them refuses broken files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "Synth.h"
#include "Wav.h"

namespace {

std::vector<unsigned char> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SoundFiles, TheFourSoundsAreShortAudiblePcm) {
    for (const char* name : {"biggun.wav", "bombex~2.wav", "bomb.wav", "gong.wav"}) {
        SCOPED_TRACE(name);
        const auto bytes = readBytes(std::string(KORVANE_ASSETS_DIR) + "/" + name);
        ASSERT_FALSE(bytes.empty());
        const auto wav = sounds::readWav(bytes);
        ASSERT_TRUE(wav.has_value());
        EXPECT_EQ(wav->bitsPerSample, 16);
        EXPECT_EQ(wav->channels, 1);
        EXPECT_EQ(wav->sampleRate, sounds::SampleRate);
        const double seconds = double(wav->samples.size()) / wav->sampleRate;
        EXPECT_GT(seconds, 0.3);
        EXPECT_LT(seconds, 4.0);
        int peak = 0;
        for (std::int16_t s : wav->samples) peak = std::max(peak, std::abs(int(s)));
        // Loud enough to hear, with headroom: never at full scale.
        EXPECT_GT(peak, 32767 / 2);
        EXPECT_LT(peak, 32767 * 9 / 10);
        // It starts and ends at silence, so it neither clicks on nor off.
        EXPECT_LT(std::abs(int(wav->samples.front())), 2000);
        EXPECT_EQ(wav->samples.back(), 0);
    }
}

TEST(SoundFiles, ReaderRefusesBrokenFiles) {
    const std::string path = ::testing::TempDir() + "/korvane_probe.wav";
    ASSERT_TRUE(sounds::writeWav(path, sounds::impact()));
    const auto good = readBytes(path);
    ASSERT_TRUE(sounds::readWav(good).has_value());

    auto truncated = good;
    truncated.resize(truncated.size() - 100);
    auto notPcm = good;
    notPcm[20] = 3;  // format 3: floating point
    auto badRate = good;
    badRate[28] ^= 0x10;  // bytes per second no longer rate x frame size
    auto noData = good;
    std::copy_n("junk", 4, noData.begin() + 36);
    for (const auto* bytes : {&truncated, &notPcm, &badRate, &noData}) EXPECT_FALSE(sounds::readWav(*bytes).has_value());
    std::remove(path.c_str());
}

}  // namespace
