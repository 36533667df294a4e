// Music and sound effects, by asset name.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Audio {
public:
    virtual ~Audio() = default;

    /// Loops until the program ends.
    virtual void playMusic(const std::string& asset) = 0;

    /// From 0 to 1. Effects are not affected.
    virtual void setMusicVolume(double volume) = 0;
    virtual void playEffect(const std::string& asset) = 0;
};

/// The machine's loudspeakers. Without any, it warns once and stays silent.
std::unique_ptr<Audio> openAudioDevice();

Audio& audio();

}  // namespace engine
