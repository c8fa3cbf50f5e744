#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/log.h"
#include "engine/system/files.h"

namespace reef {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int EVERY_CHANNEL = -1;
constexpr int FOR_EVER = -1;
constexpr int CLOSE_STREAM = 1;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

/// Decoding from memory goes by the content, whatever the file's extension says.
SDL_RWops* streamOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// The sound library prints every device that it could not open, before SDL says what failed, which is logged once.
/// It is the library that SDL loads, so the handler reaches it; without the library there is nothing to quieten.
void quietenAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (alsa == nullptr) return;
    if (void* setHandler = dlsym(alsa, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(AlsaErrorHandler)>(setHandler)(&ignoreAlsaError);
    }
}

}  // namespace

/// Music is decoded as it plays, so its bytes must last as long as its decoder.
struct Mixer::Music {
    std::string bytes;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> decoder{nullptr, Mix_FreeMusic};
};

std::unique_ptr<Mixer> Mixer::open() {
    quietenAlsa();
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) == 0) {
        return std::unique_ptr<Mixer>(new Mixer);
    }
    logInfo("no audio device, so no sound: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

Mixer::Mixer() {
    Mix_AllocateChannels(VOICES);
}

Mixer::~Mixer() {
    stopAllEffects();
    stopMusic();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Mixer::effect(const std::string& path) {
    const auto [entry, isNew] = effects_.try_emplace(path);
    if (isNew) {
        const std::string bytes = readFile(path).value_or("");
        if (Mix_Chunk* chunk = Mix_LoadWAV_RW(streamOf(bytes), CLOSE_STREAM)) {
            entry->second.reset(chunk, Mix_FreeChunk);
        } else {
            warn("cannot decode the sound {}: {}", path, SDL_GetError());
        }
    }
    return entry->second.get();
}

void Mixer::playEffect(const std::string& path, SoundHandle sound, bool loop) {
    Mix_Chunk* chunk = effect(path);
    if (!chunk) return;
    const int channel = chooseChannel(chunk);
    Mix_PlayChannel(channel, chunk, loop ? FOR_EVER : 0);
    voices_[channel] = {sound, chunk, loop};
}

int Mixer::chooseChannel(const Mix_Chunk* effect) const {
    std::optional<int> idle;
    std::vector<int> busy;
    std::vector<int> sameEffect;
    for (int channel = 0; channel < VOICES; ++channel) {
        if (!Mix_Playing(channel)) {
            idle = channel;
            continue;
        }
        busy.push_back(channel);
        if (voices_[channel].effect == effect) sameEffect.push_back(channel);
    }
    // Handles grow, so the lowest is the oldest sound. Loops would never come back, so they go last.
    const auto rank = [this](int channel) { return std::pair(voices_[channel].loops, voices_[channel].sound); };
    if (std::ssize(sameEffect) >= VOICES_PER_EFFECT) return std::ranges::min(sameEffect, {}, rank);
    return idle ? *idle : std::ranges::min(busy, {}, rank);
}

std::optional<int> Mixer::channelOf(SoundHandle sound) const {
    const auto channel = static_cast<int>(std::ranges::find(voices_, sound, &Voice::sound) - voices_.begin());
    if (channel == VOICES || !Mix_Playing(channel)) return std::nullopt;
    return channel;
}

void Mixer::stopEffect(SoundHandle sound) {
    if (const auto channel = channelOf(sound)) Mix_HaltChannel(*channel);
}

void Mixer::stopAllEffects() {
    Mix_HaltChannel(EVERY_CHANNEL);
}

void Mixer::setEffectsVolume(float volume) {
    Mix_Volume(EVERY_CHANNEL, mixerVolume(volume));
}

void Mixer::playMusic(const std::string& path, bool loop) {
    stopMusic();
    music_ = std::make_unique<Music>();
    music_->bytes = readFile(path).value_or("");
    music_->decoder.reset(Mix_LoadMUS_RW(streamOf(music_->bytes), CLOSE_STREAM));
    if (!music_->decoder || Mix_PlayMusic(music_->decoder.get(), loop ? FOR_EVER : 1) != 0) {
        warn("cannot decode the music {}: {}", path, SDL_GetError());
    }
}

void Mixer::stopMusic() {
    Mix_HaltMusic();
    music_.reset();
}

void Mixer::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

}  // namespace reef
