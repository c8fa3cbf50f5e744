/*
 * Checks playback with no sound device, with SDL's dummy driver, and on the mixer directly. The
 * driver is chosen through an environment variable, which has to be set before the Audio or Mixer
 * under test is created. Sound files are generated WAV data under .mp3 names, so playing them also
 * shows that the content decides the format.
 */
#include "engine/audio/audio.h"

#include <cstdlib>

#include "engine/audio/mixer.h"
#include "support/system_probes.h"
#include "support/system_test.h"

namespace reef::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Lowest byte first, as WAV wants it: 0x00010001 becomes 01 00 01 00, two 16-bit fields in one
// call.
std::string littleEndian(std::uint32_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

/// Half a minute of 8-bit mono WAV: long enough to be still playing when the test looks.
std::string longSound() {
    constexpr std::uint32_t RATE = 11025;
    // 30 * 11025 = 330,750 samples of one byte each. 0x80 is the middle of the unsigned 8-bit
    // range, hence silence.
    const std::string samples(30 * RATE, '\x80');
    // The rate appears twice, as samples and as bytes per second, which are equal at one byte per
    // sample.
    const std::string format =
        littleEndian(0x00010001) + littleEndian(RATE) + littleEndian(RATE) + littleEndian(0x00080001);
    const std::string wave =
        "WAVEfmt " + littleEndian(format.size()) + format + "data" + littleEndian(samples.size()) + samples;
    return "RIFF" + littleEndian(wave.size()) + wave;
}

class Sounds : public SystemTest {
protected:
    Sounds() { put("shot.mp3", longSound()); }
    // The variable belongs to the whole process and would otherwise carry over into later tests.
    ~Sounds() override { ::unsetenv("SDL_AUDIODRIVER"); }

    static void useDriver(const char* name) { ::setenv("SDL_AUDIODRIVER", name, 1); }
};

TEST_F(Sounds, WithoutADeviceAllGoesOnInSilenceAndOnlyMissingSoundsWarn) {
    useDriver("none at all");
    EXPECT_FALSE(Audio(files(), /*useDevice=*/true).isAudible());

    const auto played = recordSounds();
    audio().stopEffect(audio().playEffect("shot.mp3"));
    audio().playMusic("shot.mp3");
    // A missing file yields NONE and one warning, and it is not among the recorded sounds.
    EXPECT_EQ(audio().playEffect("lost.mp3"), SoundHandle::NONE);
    EXPECT_THAT(*played, ElementsAre("shot.mp3"));
    EXPECT_EQ(audio().currentMusic(), "shot.mp3");
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("lost.mp3")));
}

TEST_F(Sounds, AreDecodedByContentAndADamagedOneIsNamed) {
    useDriver("dummy");
    put("empty.mp3", "");
    put("noise.mp3", "not a sound at all");
    Audio speakers(files(), /*useDevice=*/true);
    ASSERT_TRUE(speakers.isAudible());
    // The damaged file is played twice but reported once.
    for (const char* name : {"shot.mp3", "noise.mp3", "noise.mp3"}) speakers.playEffect(name);
    for (const char* name : {"shot.mp3", "empty.mp3", "shot.mp3"}) speakers.playMusic(name);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("noise.mp3"), HasSubstr("empty.mp3")));
}

TEST_F(Sounds, TheOldestVoiceMakesWayButRapidFireCrowdsOutOnlyItself) {
    useDriver("dummy");
    const auto mixer = Mixer::open();
    std::uint64_t count = 0;
    const auto play = [&](const std::string& name, bool loop = false) {
        // A file is written on first use of its name. Handles count up from 1, so the latest one
        // is always SoundHandle{count}.
        if (!files().exists(name)) put(name, longSound());
        mixer->playEffect(root + name, SoundHandle{++count}, loop);
        return SoundHandle{count};
    };
    const SoundHandle hum = play("hum.mp3", /*loop=*/true);
    const SoundHandle jackpot = play("jackpot.mp3");
    const SoundHandle firstShot = play("shot.mp3");
    // Twice as many shots as there are voices, yet the jackpot plays on: past its own limit, a
    // sound replaces its own oldest voice.
    for (int shot = 0; shot < 2 * Mixer::VOICES; ++shot) play("shot.mp3");
    EXPECT_TRUE(mixer->isPlaying(jackpot));
    EXPECT_FALSE(mixer->isPlaying(firstShot));

    // The division gives each name to VOICES_PER_EFFECT sounds in a row, so none exceeds its limit
    // and together they claim all voices. The jackpot has to yield, while the looping hum, though
    // older, stays until it is stopped.
    for (int voice = 0; voice < Mixer::VOICES; ++voice) play(std::to_string(voice / Mixer::VOICES_PER_EFFECT));
    EXPECT_FALSE(mixer->isPlaying(jackpot));
    EXPECT_TRUE(mixer->isPlaying(SoundHandle{count}));
    EXPECT_TRUE(mixer->isPlaying(hum));
    mixer->stopEffect(hum);
    EXPECT_FALSE(mixer->isPlaying(hum));
}

}  // namespace
}  // namespace reef::test
