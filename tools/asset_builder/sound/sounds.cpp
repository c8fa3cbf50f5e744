/*
 * Adds a package entry for each score in the XML files beneath a folder. The entry's callback asks
 * the cache for the sound under the key of the score's recipe and passes along the way to make it:
 * mix the score down, then let sox code the samples. They travel to sox and back as files in a
 * scratch folder that lives for one conversion.
 */
#include "asset_builder/sound/sounds.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "asset_builder/sound/mixer.h"

namespace reef::assets {

namespace {

/// A folder of our own for the files that pass to and from SoX.
class ScratchFolder {
public:
    ScratchFolder() : path_((std::filesystem::temp_directory_path() / "reefshot-sound-XXXXXX").string()) {
        // mkdtemp overwrites the six X in place, so path_ holds the real name from here on.
        if (!mkdtemp(path_.data())) fail("cannot create {}", path_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    std::string file(std::string_view name) const { return fmt::format("{}/{}", path_, name); }

private:
    std::string path_;
};

void runProgram(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (auto& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
        fail("cannot run {}", command[0]);
    }
    // The raw status is 0 only after a normal exit with code 0, so a death by signal fails too.
    if (waitpid(child, &status, 0) != child || status != 0) fail("{} failed", command[0]);
}

std::string toVorbis(const std::vector<Samples>& channels) {
    std::vector<float> interleaved;
    // Two channels become L0 R0 L1 R1 and so on. The first channel sets the length, so no other
    // may be shorter.
    for (std::size_t i = 0; i < channels[0].size(); ++i) {
        for (const Samples& channel : channels) interleaved.push_back(static_cast<float>(channel[i]));
    }
    const ScratchFolder scratch;
    const std::string raw = scratch.file("in.f32"), coded = scratch.file("out.ogg");
    writeBytes(raw, {reinterpret_cast<const char*>(interleaved.data()), interleaved.size() * sizeof(float)});
    // -R fixes the stream's serial number, so that an unchanged sound is the same file in every update.
    runProgram({"sox", "-R", "-r", std::to_string(SAMPLE_RATE), "-c", std::to_string(channels.size()), raw, "-C", "4",
                "--comment", "", coded});
    return readBytes(coded);
}

}  // namespace

void addSounds(const Path& folder, const Cache& cache, Package& package) {
    // Nodes point into their document, so the band stays parsed for the whole loop.
    std::optional<XmlSource> band;
    if (std::filesystem::exists(folder / "instruments.xml")) band.emplace(folder / "instruments.xml");
    for (const Path& file : filesBeneath(folder, ".xml")) {
        for (const Score& score : scoresOf(XmlSource(file), band ? band->root() : pugi::xml_node())) {
            const std::string key = cache.keyOf(score.recipe);
            package.add(fmt::format("res/sound/win32/{}.mp3", score.name), score.source, key,
                        [score, key, &cache] { return cache.fetch(key, [&] { return toVorbis(mixDown(score)); }); });
        }
    }
}

}  // namespace reef::assets
