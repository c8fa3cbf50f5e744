#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace reef {

class Files;
class Mixer;

/// One playing of an effect. It stays safe to use after the sound has ended.
enum class SoundHandle : std::uint64_t { NONE };

/// Sound effects, which overlap, and one piece of music, each with a volume of its own. Sounds are named as files on
/// the search paths; a missing one is warned of. Without an audio device everything works, in silence.
class Audio {
public:
    enum class Kind { Effect, Music };
    using Listener = std::function<void(Kind, const std::string& name)>;

    /// With `useDevice` false no device is even looked for.
    Audio(Files& files, bool useDevice);
    ~Audio();

    bool isAudible() const { return mixer_ != nullptr; }

    /// Decodes the effect now, so that its first playing costs no frame.
    void preloadEffect(const std::string& name);
    /// When the voices run out, an old sound makes way.
    SoundHandle playEffect(const std::string& name, bool loop = false);
    void stopEffect(SoundHandle sound);
    void stopAllEffects();

    /// Replaces the music that is playing.
    void playMusic(const std::string& name, bool loop = true);
    /// Also releases its data.
    void stopMusic();
    /// The piece that was started last and not stopped; empty when there is none.
    const std::string& currentMusic() const { return currentMusic_; }

    /// From 0 to 1; they apply to what is playing too.
    void setEffectsVolume(float volume);
    void setMusicVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }
    float musicVolume() const { return musicVolume_; }

    /// Is told of every sound that starts, audible or not.
    void setListener(Listener listener) { listener_ = std::move(listener); }

private:
    std::optional<std::string> locate(const std::string& name) const;

    Files& files_;
    std::unique_ptr<Mixer> mixer_;
    Listener listener_;
    std::string currentMusic_;
    std::uint64_t soundsStarted_ = 0;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
};

Audio& audio();

}  // namespace reef
