/*
 * Turns the XML of a sound file into scores, ready to be mixed. scoresOf() walks the top elements,
 * scoreOf() builds a score from each effect or tune, and each line within becomes a voice: an
 * instrument and its notes, timed in seconds. The lines of an effect give their times outright,
 * while those of a tune are rows of notes counted in eighths. All tracks must be read before any
 * is repeated, because the longest sets the length of the loop.
 */
#include "asset_builder/sound/score.h"

#include <cmath>
#include <map>
#include <sstream>

#include "asset_builder/words.h"

namespace reef::assets {

namespace {

// In decibels; the mixer reads it as an RMS of 0.1.
constexpr double DEFAULT_LOUDNESS = -20;

const std::map<std::string_view, Instrument::Wave> WAVES = {
    {"", Instrument::Wave::sine},         {"sine", Instrument::Wave::sine}, {"triangle", Instrument::Wave::triangle},
    {"square", Instrument::Wave::square}, {"saw", Instrument::Wave::saw},   {"noise", Instrument::Wave::noise}};

/// The attributes of an element, falling back on those of its instrument.
struct Attributes {
    pugi::xml_node own;
    pugi::xml_node fallback;

    std::string_view text(const char* name) const {
        // Presence decides, not content: an attribute that is there but empty still hides the
        // instrument's.
        return (own.attribute(name) ? own : fallback).attribute(name).value();
    }
    double number(const char* name, double usual = 0) const { return numbersOf(text(name), {usual})[0]; }
    double positive(const char* name, double usual) const {
        if (number(name, usual) <= 0) fail("{} must be above 0", name);
        return number(name, usual);
    }
    Instrument::Wobble wobble(const char* name) const {
        const auto pair = numbersOf(text(name), {0, 0});
        return {pair[0], pair[1]};
    }
};

/// Hertz for "440", "A4", "F#3" or "Bb5".
double pitchOf(std::string_view name) {
    // A number that is not above 0 falls through to the letters and fails there.
    if (const auto hertz = asNumber(name); hertz && *hertz > 0) return *hertz;
    // The place of a letter is its distance from C in semitones, with spaces for the black keys: E
    // is 4, F is 5, A is 9.
    constexpr std::string_view SCALE = "C D EF G A B";
    // A4 is 9 + 12 * 4 = 57 semitones above C0.
    constexpr double A4_HERTZ = 440, A4_SEMITONE = 57;
    // A single character cannot hold both letter and octave, and is refused before name[1] is
    // read.
    const std::size_t letter = name.size() < 2 ? SCALE.npos : SCALE.find(name[0]);
    if (letter == SCALE.npos) fail("\"{}\" is not a pitch", name);
    const int accidental = (name[1] == '#') - (name[1] == 'b');
    // "Bb5" gives 11 - 1 + 60 = 70, which is 13 semitones above A4 and so about 932 hertz.
    const double semitone = static_cast<double>(letter) + accidental + 12 * numberOf(name.substr(accidental ? 2 : 1));
    return A4_HERTZ * std::exp2((semitone - A4_SEMITONE) / 12);
}

Instrument instrumentOf(const Attributes& attributes) {
    const auto wave = WAVES.find(attributes.text("wave"));
    if (wave == WAVES.end()) fail("there is no wave {}", attributes.text("wave"));
    const auto bend = numbersOf(attributes.text("bend"), {0, 0});
    Instrument instrument{.wave = wave->second,
                          .attack = attributes.positive("attack", 0.004),
                          .decay = attributes.number("decay"),
                          .sustain = attributes.number("sustain"),
                          .release = attributes.positive("release", 0.05),
                          .damping = attributes.number("damping"),
                          .q = attributes.positive("q", 1),
                          .cutoff = attributes.number("cutoff"),
                          .chorus = attributes.number("chorus"),
                          .bendSemitones = bend[0],
                          .bendTime = bend[1],
                          .vibrato = attributes.wobble("vibrato"),
                          .tremolo = attributes.wobble("tremolo"),
                          .gain = attributes.number("gain", 1),
                          .pan = attributes.number("pan")};
    // "1:1 2:0.4" gives two partials, the second at ratio 2 and level 0.4.
    for (const auto& partial : wordsOf(attributes.text("partials"))) {
        const auto pair = wordsOf(partial, ":");
        if (pair.size() != 2) fail("\"{}\" is not RATIO:LEVEL", partial);
        instrument.partials.push_back({numberOf(pair[0]), numberOf(pair[1])});
    }
    for (const auto& formant : wordsOf(attributes.text("formants"))) instrument.formants.push_back(pitchOf(formant));
    return instrument;
}

/// Adds the notes of "C4+E4", or none for a rest.
void addChord(std::string_view chord, double start, double length, const Attributes& attributes,
              std::vector<Note>& notes) {
    if (chord == "-") return;
    // Twelve semitones double the pitch. The factor applies to the end of a glide as well, so its
    // interval stays the same.
    const double transposition = std::exp2(attributes.number("transpose") / 12);
    for (const auto& name : wordsOf(chord, "+")) {
        const double pitch = pitchOf(name);
        // Without `to` the note ends on the pitch it starts with. With it, all the notes of a
        // chord glide to the same pitch.
        const double endPitch = attributes.text("to").empty() ? pitch : pitchOf(attributes.text("to"));
        notes.push_back({start, length, pitch * transposition, endPitch * transposition});
    }
}

std::vector<Note> notesOfPlay(const Attributes& play) {
    // `notes` wins when both are given, and either may hold several chords.
    const auto chords = wordsOf(play.text(play.text("notes").empty() ? "pitch" : "notes"));
    if (chords.empty()) fail("a play needs a pitch or notes");
    // The mixer turns the start into an unsigned sample index, where a negative one would wrap
    // round to a huge number.
    if (play.number("at") < 0) fail("nothing can start before 0");
    const double length = play.positive("length", 0.1);
    std::vector<Note> notes;
    for (int time = 0; time < play.number("times", 1); ++time) {
        // Rounds start `every` apart and the chords within one `step` apart, both falling back on
        // the length. Two chords at 1 with times 2, every 0.5 and step 0.1 start at 1, 1.1, 1.5
        // and 1.6.
        double start = play.number("at") + time * play.positive("every", length);
        for (const auto& chord : chords) {
            addChord(chord, start, length, play, notes);
            start += play.positive("step", length);
        }
    }
    return notes;
}

/// Reads a row of notes once through, and returns how many eighths it lasts.
double readTrack(const Attributes& track, const Attributes& tune, double eighth, std::vector<Note>& notes) {
    double position = 0, barStart = 0;
    int bar = 1;
    for (const auto& word : wordsOf(track.own.text().get())) {
        if (word == "|") {
            // A bar line checks the bar it closes, so a row does not begin with one, and notes
            // after the last line go unchecked. The tolerance is for rounded fractions: three
            // notes of 0.333 make 0.999 and pass as 1.
            const bool isFull = std::abs(position - barStart - tune.number("bar", 8)) < 0.01;
            if (!isFull) fail("bar {} has {} eighths", bar, position - barStart);
            barStart = position;
            ++bar;
            continue;
        }
        const std::size_t colon = word.find(':');
        // "C4:2" lasts two eighths, a plain "C4" one.
        const double eighths = colon == word.npos ? 1 : numberOf(word.substr(colon + 1));
        if (eighths <= 0) fail("{} has no length", word);
        // A rest adds no note, yet moves the position on like any other word.
        addChord(word.substr(0, colon), position * eighth, eighths * eighth, track, notes);
        position += eighths;
    }
    if (position == 0) fail("a track needs notes");
    return position;
}

void repeatToFill(std::vector<Note>& notes, double length, double wanted) {
    // Only whole repeats keep a track in step with the loop: 8 eighths fit twice into 16, while 6
    // fit 2.67 times and fail.
    const double times = wanted / length;
    if (std::abs(times - std::round(times)) > 0.001) fail("a track fits {:.2f} times into its tune", times);
    // A copy, because adding to the vector while walking through it would invalidate the
    // iteration.
    const std::vector<Note> once = notes;
    for (int time = 1; time < std::lround(times); ++time) {
        for (Note note : once) {
            note.start += time * length;
            notes.push_back(note);
        }
    }
}

std::string xmlOf(pugi::xml_node element) {
    std::ostringstream text;
    element.print(text);
    return text.str();
}

Score scoreOf(const XmlSource& file, pugi::xml_node element, pugi::xml_node band) {
    const Attributes sound{element, {}};
    Score score{.name = std::string(sound.text("name")),
                .source = file.placeOf(element),
                .recipe = xmlOf(element),
                .loudness = sound.number("loudness", DEFAULT_LOUDNESS),
                .reverb = sound.number("reverb")};
    if (score.name.empty() || !element.first_child()) fail("a sound needs a name and something to play");
    const bool isTune = element.name() == std::string_view("music");
    // The tempo counts quarter notes a minute: 120 makes an eighth last 0.25 seconds.
    const double eighth = 60 / sound.positive("tempo", 120) / 2;

    std::vector<double> trackLengths;
    for (const auto line : element.children()) {
        file.at(line, [&] {
            const char* id = line.attribute("instrument").value();
            // The file's own instruments come before those of the band, so a file can replace one
            // under the same id.
            auto instrument = file.root().find_child_by_attribute("instrument", "id", id);
            if (!instrument) instrument = band.find_child_by_attribute("instrument", "id", id);
            // A line that names no instrument is fine and lives on its own attributes and the
            // defaults.
            if (!instrument && *id) fail("there is no instrument {}", id);
            // The instrument is part of the recipe, since changing it changes the sound while the
            // element stays as it was. A null node prints nothing.
            score.recipe += xmlOf(instrument);

            const Attributes attributes{line, instrument};
            std::vector<Note> notes = isTune ? std::vector<Note>() : notesOfPlay(attributes);
            if (isTune) trackLengths.push_back(eighth * readTrack(attributes, sound, eighth, notes));
            score.voices.push_back({instrumentOf(attributes), std::move(notes)});
        });
    }
    for (const double length : trackLengths) score.loopLength = std::max(score.loopLength, length);
    // A tune has one length for each voice, in the same order, so the index fits both. For an
    // effect the list is empty and nothing is repeated.
    for (std::size_t i = 0; i < trackLengths.size(); ++i) {
        repeatToFill(score.voices[i].notes, trackLengths[i], score.loopLength);
    }
    return score;
}

}  // namespace

std::vector<Score> scoresOf(const XmlSource& file, pugi::xml_node band) {
    std::vector<Score> scores;
    for (const auto element : file.root().children()) {
        file.at(element, [&] {
            const std::string_view kind = element.name();
            // Instruments make no sound by themselves; the lines that use them look them up by id.
            if (kind == "instrument") return;
            if (kind != "effect" && kind != "music") fail("<{}> is neither instrument, effect nor music", kind);
            scores.push_back(scoreOf(file, element, band));
        });
    }
    return scores;
}

}  // namespace reef::assets
