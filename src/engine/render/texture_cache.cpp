#include "engine/render/texture_cache.h"

#include <SDL_thread.h>

#include <chrono>
#include <future>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/system/files.h"

namespace reef {
namespace {

/// How long one frame may spend sending decoded images to the graphics card, beyond the first of them: a loading
/// screen that gets dozens at once then spreads them over several frames instead of stalling in one.
constexpr std::chrono::milliseconds UPLOADS_PER_FRAME{4};
/// A large sheet goes to the card in bands of about this many pixels, a millisecond or so each, so that it too can be
/// spread over frames.
constexpr std::size_t BAND_PIXELS = 256 * 1024;

std::optional<Image> decodeOnWorker(const std::string& path) {
    const auto bytes = readFile(path);
    auto image = bytes ? Image::decode(*bytes) : std::nullopt;
    // SDL frees a thread's error text by itself only on threads that it started.
    SDL_TLSCleanup();
    return image;
}

}  // namespace

struct TextureCache::Request {
    std::string name;
    Callback callback;
    /// Not valid where there is nothing to decode ahead: the texture is cached or missing, or nothing is ever drawn.
    std::future<std::optional<Image>> decoded;
    /// Whether the texture has been made; it is then being sent to the card.
    bool opened = false;
    TexturePtr texture;

    bool ready() const {
        return !decoded.valid() || decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
};

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

TexturePtr TextureCache::find(std::string_view name) const {
    const auto texture = textures_.find(name);
    return texture == textures_.end() ? nullptr : texture->second;
}

TexturePtr TextureCache::load(std::string_view name) {
    if (auto cached = find(name)) return cached;
    auto bytes = files().read(name);
    if (!bytes) {
        warn("there is no image {}", name);
        return nullptr;
    }
    const auto size = Image::peekSize(*bytes);
    if (!size) return add(name, Image::decode(*bytes));
    auto texture = std::make_shared<Texture>(std::move(*bytes), *size, std::string(name));
    // What is loaded now is mostly drawn within the frame, as the pieces of a screen being built are.
    if (renderer().attached()) texture->decodeAhead();
    return textures_[std::string(name)] = std::move(texture);
}

TexturePtr TextureCache::tryLoad(std::string_view name) {
    if (auto cached = find(name)) return cached;
    const auto bytes = files().read(name);
    auto image = bytes ? Image::decode(*bytes) : std::nullopt;
    return image ? add(name, std::move(image)) : nullptr;
}

TexturePtr TextureCache::add(std::string_view name, std::optional<Image> image) {
    if (!image) {
        warn("cannot decode the image {}", name);
        return nullptr;
    }
    return textures_[std::string(name)] = std::make_shared<Texture>(std::move(*image), std::string(name));
}

void TextureCache::loadAsync(std::string_view name, Callback callback) {
    Request& request = *requests_.emplace_back(new Request{std::string(name), std::move(callback)});
    const auto path = files().find(name);
    if (!path || find(name) || !renderer().attached()) return;
    request.decoded = std::async(std::launch::async, decodeOnWorker, *path);
}

void TextureCache::sendAhead(TexturePtr texture) {
    if (!texture || !renderer().attached()) return;
    std::string name = texture->name();
    requests_.emplace_back(new Request{.name = std::move(name), .opened = true, .texture = std::move(texture)});
}

void TextureCache::loadAllAsync(const std::vector<std::string>& names,
                                std::function<void(std::vector<TexturePtr>)> callback) {
    struct Batch {
        std::vector<TexturePtr> loaded;
        std::size_t left;
        std::function<void(std::vector<TexturePtr>)> callback;
    };
    if (names.empty()) return callback({});
    const auto batch = std::make_shared<Batch>(Batch{{}, names.size(), std::move(callback)});
    for (const std::string& name : names) {
        loadAsync(name, [batch](const TexturePtr& texture) {
            if (texture) batch->loaded.push_back(texture);
            if (--batch->left == 0) batch->callback(std::move(batch->loaded));
        });
    }
}

TexturePtr TextureCache::open(Request& request) {
    const bool usesDecoded = request.decoded.valid() && !find(request.name);
    return usesDecoded ? add(request.name, request.decoded.get()) : load(request.name);
}

void TextureCache::waitForDecoding() {
    for (const auto& request : requests_) {
        if (request->decoded.valid()) request->decoded.wait();
    }
}

void TextureCache::update() {
    const auto start = std::chrono::steady_clock::now();
    bool worked = false;
    // Each frame takes at least one step, then as many as its time allows.
    const auto mayWork = [&] {
        return !std::exchange(worked, true) || !renderer().attached() ||
               std::chrono::steady_clock::now() - start < UPLOADS_PER_FRAME;
    };
    // What a callback asks for waits for the next frame.
    for (auto left = requests_.size(); left > 0 && requests_.front()->ready(); --left) {
        Request& request = *requests_.front();
        if (!mayWork()) return;
        if (!std::exchange(request.opened, true)) request.texture = open(request);
        while (request.texture && !renderer().prepare(*request.texture, BAND_PIXELS)) {
            if (!mayWork()) return;
        }
        const std::unique_ptr<Request> done = std::move(requests_.front());
        requests_.pop_front();
        if (done->callback) guarded([&] { done->callback(done->texture); });
    }
}

void TextureCache::remove(std::string_view name) {
    if (const auto texture = textures_.find(name); texture != textures_.end()) textures_.erase(texture);
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace reef
