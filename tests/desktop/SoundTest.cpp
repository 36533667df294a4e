/*
 * Listens to the game by letting SDL's disk driver write the sound to a file instead of a device.
 * The tests measure time in bytes of that file and tell silence by its zero bytes. played() drops
 * the silence at the front, so offsets into it stay valid while the file grows.
 */
#include <ranges>

#include "RealGame.h"

namespace vantoria::testing {
namespace {

// Comes to 176,400 bytes.
constexpr std::size_t kBytesPerSecond = 44100 * 2 * 2;

class Sound : public RealGame {
protected:
    Sound() {
        variables["SDL_AUDIODRIVER"] = "disk";
        variables["SDL_DISKAUDIOFILE"] = scratch.path() / "speakers";
    }

    /// All that the speakers have got, from the first sound on.
    std::string played() const {
        std::string bytes = scratch.read("speakers");
        // If there are only zeros, the search gives npos and erase() empties the string.
        return bytes.erase(0, bytes.find_first_not_of('\0'));
    }

    Goal playingFor(std::size_t seconds) const {
        return {"the speakers", [=, this] { return played().size() >= seconds * kBytesPerSecond; }};
    }

    std::size_t silentBytesOfLastSecond() const {
        // With less than a second played the count stays below kBytesPerSecond, so equality means
        // a full second of silence.
        return static_cast<std::size_t>(
            std::ranges::count(played() | std::views::reverse | std::views::take(kBytesPerSecond), '\0'));
    }
};

TEST_F(Sound, TheMusicPlaysFromTheStartAndItsButtonSilencesItButNotTheTaps) {
    start();
    waitFor(playingFor(1));
    // Music has some zero bytes of its own, so the limit is half and not none.
    EXPECT_LT(silentBytesOfLastSecond(), kBytesPerSecond / 2);

    tap(musicButton, seeing(mutedMusicButton));
    waitFor({"a second of silence", [&] { return silentBytesOfLastSecond() == kBytesPerSecond; }});

    // The music is silent by now, so any later byte that is not zero comes from the tap.
    const std::size_t soFar = played().size();
    tap(galleryButton,
        {"a tap", [&] { return played().find_first_not_of('\0', soFar) != std::string::npos; }});
    quit();
}

TEST_F(Sound, TheMusicLoops) {
    // With the tap for its tune, it comes round several times a second.
    const std::filesystem::path assets = scratch.path() / "assets";
    std::filesystem::copy(VANTORIA_ASSETS_DIR, assets);
    copy_file(assets / "TapSound.mp3", assets / "BG.mp3", std::filesystem::copy_options::overwrite_existing);

    run({"--assets", assets, "--data-dir", data});
    waitFor(playingFor(2));
    // A tune played only once would have left the last second wholly silent.
    EXPECT_LT(silentBytesOfLastSecond(), kBytesPerSecond);
    quit();
}

TEST_F(Sound, WithoutADeviceThereIsOneWarningAndTheGameGoesOn) {
    variables["SDL_AUDIODRIVER"] = "alsa";
    variables["AUDIODEV"] = "no-such-device";
    start();
    // narrowed() moves x from 953 to 512 + 441 * 0.8 = 864.8. The popup shows that the game still
    // answers.
    tap(galleryButton, seeing(Sight{"workpopup_close.png", narrowed({953, 679}), kNarrowed}));
    quit();
    // The pattern must match all of the errors, so a second line would fail.
    EXPECT_THAT(game->errors(), ::testing::MatchesRegex("vantoria: no sound[^\n]*\n"));
}

}  // namespace
}  // namespace vantoria::testing
