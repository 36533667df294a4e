// The sounds, as the game's own mixer decodes them.

#include "Folders.h"
#include "Handle.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace art {
namespace {

// The device is opened with one channel, so this is also the number of samples in a second.
constexpr int kRate = 44100;

class Sound : public testing::Test {
protected:
    void SetUp() override {
        // Must be set before the device is opened, as SDL chooses its driver then. The dummy
        // driver lets the test run on a machine without sound.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Loaded sounds are converted to this format, and decode reads them as floats because of
        // it. The final 0 forbids the device to change anything.
        ASSERT_EQ(Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, 1, 1024, nullptr, 0), 0) << Mix_GetError();
    }

    void TearDown() override {
        Mix_CloseAudio();
        SDL_Quit();
    }

    static std::vector<float> decode(const char* name) {
        const Handle<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV((kAssets / name).c_str()));
        if (!chunk) throw std::runtime_error(Mix_GetError());
        const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
        // alen counts bytes. The samples are copied into the vector before the handle frees the
        // chunk.
        return {samples, samples + chunk->alen / sizeof(float)};
    }
};

// Needs at least one sample. Samples from -0.6 to 0.4 have a peak of 0.6.
float peakOf(std::span<const float> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

TEST_F(Sound, TheTapIsAShortPopThatComesAtOnceAndDiesAway) {
    const std::vector<float> tap = decode("TapSound.mp3");
    // Stops the test if there are not more than 2,205 samples, since taking the first and last 441
    // below requires that many.
    ASSERT_GT(tap.size(), kRate / 20U);
    EXPECT_LT(tap.size(), kRate / 5U);
    EXPECT_GT(peakOf(std::span(tap).first(kRate / 100)), 0.1f);
    EXPECT_LT(peakOf(std::span(tap).last(kRate / 100)), 0.005f);
}

TEST_F(Sound, TheMusicIsLongGentleAndLoopsWithoutGapOrClick) {
    const std::vector<float> music = decode("BG.mp3");
    ASSERT_GE(music.size(), 45U * kRate);
    EXPECT_NEAR(peakOf(music), 0.4f, 0.2f);

    // An encoder's padding would show as silence at either end.
    EXPECT_GT(peakOf(std::span(music).first(kRate / 200)), 0.002f);
    EXPECT_GT(peakOf(std::span(music).last(kRate / 200)), 0.002f);
    // When the music loops, the first sample follows the last, and a jump between them would be
    // heard as a click.
    EXPECT_NEAR(music.back(), music.front(), 0.005f);
}

}  // namespace
}  // namespace art
