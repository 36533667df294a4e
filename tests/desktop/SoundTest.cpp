#include "RealGame.h"

namespace vantoria::testing {
namespace {

using Sound = RealGame;

constexpr std::size_t kBytesPerSecond = 44100 * 2 * 2;

TEST_F(Sound, TheMusicPlaysFromTheStartAndItsButtonSilencesIt) {
    variables["SDL_AUDIODRIVER"] = "disk";
    variables["SDL_DISKAUDIOFILE"] = scratch.path() / "speakers";
    const auto lastSecond = [&] {
        const std::string played = scratch.read("speakers");
        return played.substr(played.size() - std::min(played.size(), kBytesPerSecond));
    };
    const auto silentBytes = [&] { return static_cast<std::size_t>(std::ranges::count(lastSecond(), '\0')); };

    start();
    waitFor({"a second of music",
             [&] { return lastSecond().size() == kBytesPerSecond && silentBytes() < kBytesPerSecond / 2; }});

    tap(Sight{"sound_on.png", {340, 212}, kNarrowed}, seeing(Sight{"sound_off.png", {340, 212}, kNarrowed}));
    waitFor({"a second of silence", [&] { return silentBytes() == kBytesPerSecond; }});
    quit();
}

TEST_F(Sound, WithoutADeviceThereIsOneWarningAndTheGameGoesOn) {
    variables["SDL_AUDIODRIVER"] = "alsa";
    variables["AUDIODEV"] = "no-such-device";
    start();
    tap(galleryButton, seeing(Sight{"workpopup_close.png", narrowed({953, 679}), kNarrowed}));
    quit();
    EXPECT_THAT(game->errors(), ::testing::MatchesRegex("vantoria: no sound[^\n]*\n"));
}

}  // namespace
}  // namespace vantoria::testing
