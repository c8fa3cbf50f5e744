/*
 * Resolves sound names to paths and keeps the state that callers can ask for, while the mixer
 * makes the sound. Without a device mixer_ is null and only its calls are skipped, so handles,
 * volumes, the current music and the listener work the same.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/system/files.h"

namespace reef {

Audio::Audio(Files& files, bool useDevice) : files_(files), mixer_(useDevice ? Mixer::open() : nullptr) {
    // The mixer's music volume outlives a closed device.
    setMusicVolume(musicVolume_);
}

// Defined here because unique_ptr needs the complete Mixer to delete it.
Audio::~Audio() = default;

std::optional<std::string> Audio::locate(const std::string& name) const {
    auto path = files_.find(name);
    if (!path) warn("missing sound {}", name);
    return path;
}

void Audio::preloadEffect(const std::string& name) {
    const auto path = locate(name);
    if (path && mixer_) mixer_->preloadEffect(*path);
}

SoundHandle Audio::playEffect(const std::string& name, bool loop) {
    const auto path = locate(name);
    if (!path) return SoundHandle::NONE;
    // Counting before use makes the first handle 1, as 0 is NONE. The mixer relies on handles
    // growing to find the oldest sound.
    const SoundHandle sound{++soundsStarted_};
    if (mixer_) mixer_->playEffect(*path, sound, loop);
    if (listener_) listener_(Kind::Effect, name);
    return sound;
}

void Audio::stopEffect(SoundHandle sound) {
    if (mixer_) mixer_->stopEffect(sound);
}

void Audio::stopAllEffects() {
    if (mixer_) mixer_->stopAllEffects();
}

void Audio::playMusic(const std::string& name, bool loop) {
    const auto path = locate(name);
    // A missing piece still ends the one that is playing, and the listener hears nothing of it.
    if (!path) return stopMusic();
    currentMusic_ = name;
    if (mixer_) mixer_->playMusic(*path, loop);
    if (listener_) listener_(Kind::Music, name);
}

void Audio::stopMusic() {
    currentMusic_.clear();
    if (mixer_) mixer_->stopMusic();
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0F, 1.0F);
    if (mixer_) mixer_->setEffectsVolume(effectsVolume_);
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0F, 1.0F);
    if (mixer_) mixer_->setMusicVolume(musicVolume_);
}

}  // namespace reef
