#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/audio.h"

struct Mix_Chunk;

namespace reef {

/// The open audio device, with the decoded effects and the voices that play them. Sounds are given by path, and one
/// that cannot be decoded is warned of.
class Mixer {
public:
    static constexpr int VOICES = 32;
    /// Keeps rapid fire from crowding out every other sound.
    static constexpr int VOICES_PER_EFFECT = 6;

    /// Null when there is no device.
    static std::unique_ptr<Mixer> open();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    void preloadEffect(const std::string& path) { effect(path); }
    void playEffect(const std::string& path, SoundHandle sound, bool loop);
    bool isPlaying(SoundHandle sound) const { return channelOf(sound).has_value(); }
    void stopEffect(SoundHandle sound);
    void stopAllEffects();
    void setEffectsVolume(float volume);

    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void setMusicVolume(float volume);

private:
    struct Voice {
        SoundHandle sound = SoundHandle::NONE;
        const Mix_Chunk* effect = nullptr;
        bool loops = false;
    };
    struct Music;

    Mixer();
    Mix_Chunk* effect(const std::string& path);
    std::optional<int> channelOf(SoundHandle sound) const;
    int chooseChannel(const Mix_Chunk* effect) const;

    std::unordered_map<std::string, std::shared_ptr<Mix_Chunk>> effects_;
    std::array<Voice, VOICES> voices_;
    std::unique_ptr<Music> music_;
};

}  // namespace reef
