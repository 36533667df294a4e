/*
 * Opens the sound device and hands back either an SDL_mixer player or a mute one with the same
 * methods, so callers need not ask whether there is sound. The player decodes assets on demand:
 * one piece of music at a time, while effects stay loaded until it is destroyed. A sound that
 * cannot be found or decoded becomes a null pointer, which the play methods skip.
 */
#include "platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "core/Log.h"
#include "storage/FileDescriptor.h"
#include "storage/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;

/// Sound libraries print pages to stderr while they look for a device that is not there.
class QuietStderr : Pinned {
public:
    QuietStderr() { ::dup2(FileDescriptor("/dev/null", O_WRONLY).get(), STDERR_FILENO); }

    ~QuietStderr() {
        ::dup2(original, STDERR_FILENO);
        ::close(original);
    }

private:
    // Initialised before the constructor's body runs, so it refers to the real stderr and not to
    // /dev/null.
    int original = ::dup(STDERR_FILENO);
};

template <typename Sound>
Sound* load(const std::string& asset, Sound* (*decode)(const char*)) {
    const auto path = files().findAsset(asset);
    if (!path) return nullptr;
    Sound* sound = decode(path->c_str());
    if (!sound) logWarningOnce("cannot decode %s: %s", path->c_str(), Mix_GetError());
    return sound;
}

class Mixer final : public Audio, Pinned {
public:
    // Members would be destroyed only after this body, when the mixer is already closed, so the
    // sounds are freed by hand first.
    ~Mixer() override {
        music.reset();
        effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const std::string& asset) override {
        // The old music is freed, and so stops, even if the new one cannot be loaded.
        music.reset(load(asset, Mix_LoadMUS));
        if (music) Mix_PlayMusic(music.get(), -1);
    }

    void setMusicVolume(double volume) override {
        // A volume of 0.5 becomes 64 of 128.
        Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
    }

    void playEffect(const std::string& asset) override {
        // A failed load is stored as null too, so it is not tried again at every call.
        if (!effects.contains(asset)) effects.emplace(asset, Effect(load(asset, Mix_LoadWAV), Mix_FreeChunk));
        if (Mix_Chunk* effect = effects.at(asset).get()) Mix_PlayChannel(-1, effect, 0);
    }

private:
    using Effect = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    std::map<std::string, Effect> effects;
};

class Silence final : public Audio {
public:
    void playMusic(const std::string& /*asset*/) override {}
    void setMusicVolume(double /*volume*/) override {}
    void playEffect(const std::string& /*asset*/) override {}
};

bool startMixer() {
    const QuietStderr quiet;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) == 0;
}

}  // namespace

std::unique_ptr<Audio> openAudioDevice() {
    if (startMixer()) return std::make_unique<Mixer>();
    logWarning("no sound: %s", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<Silence>();
}

}  // namespace engine
