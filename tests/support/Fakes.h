// Stand-ins for the world outside the engine: they do as a test says and remember what they were asked.
#pragma once

#include <app/Engine.h>

#include <csignal>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace vantoria::testing {

struct FakeAudio final : engine::Audio {
    std::vector<std::string> musicStarted;
    double musicVolume = 0;
    std::vector<std::string> effects;

    void playMusic(const std::string& asset) override { musicStarted.push_back(asset); }
    void setMusicVolume(double volume) override { musicVolume = volume; }
    void playEffect(const std::string& asset) override { effects.push_back(asset); }
};

struct FakeEnvironment final : engine::Environment {
    double seconds = 1000;
    int day = 15;
    std::mt19937 chance{1};  // NOLINT(cert-msc*): the same every run

    /// Handed out, first to last, before `chance` is asked.
    std::vector<std::uint32_t> rigged;

    double now() const override { return seconds; }
    int dayOfMonth() const override { return day; }

    std::uint32_t random() override {
        if (rigged.empty()) return static_cast<std::uint32_t>(chance());
        const std::uint32_t next = rigged.front();
        rigged.erase(rigged.begin());
        return next;
    }
};

/// The real disk, unless `fails` says that it is full.
struct FaultyDisk final : engine::Disk {
    enum class Call { Write, Sync, Rename };

    std::function<bool(Call)> fails;

    /// The call that fails never returns: the process is killed in it.
    bool deadly = false;

    /// No test pulls the plug, so only a benchmark has to wait for the device.
    bool reallySyncs = false;

    ssize_t write(int descriptor, std::span<const std::byte> bytes) override {
        if (!refuses(Call::Write)) return Disk::write(descriptor, bytes);
        Disk::write(descriptor, bytes.first(bytes.size() / 2));
        return failure();
    }

    int sync(int descriptor) override {
        if (refuses(Call::Sync)) return failure();
        return reallySyncs ? Disk::sync(descriptor) : 0;
    }

    int rename(const char* from, const char* to) override {
        return refuses(Call::Rename) ? failure() : Disk::rename(from, to);
    }

private:
    bool refuses(Call call) const { return fails && fails(call); }

    int failure() const {
        if (deadly) std::raise(SIGKILL);
        errno = ENOSPC;
        return -1;
    }
};

struct FakeReview final : engine::ReviewService {
    bool ready = false;
    int prompts = 0;

    void init() override { ready = true; }
    void show(bool force) override { prompts += std::exchange(ready, false) && force ? 1 : 0; }
};

}  // namespace vantoria::testing
