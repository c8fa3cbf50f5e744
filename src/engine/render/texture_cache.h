#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace reef {

/// The textures of image files, by the name they were asked for under. One that is removed lives on in its users.
class TextureCache {
public:
    /// Gets none when the image is missing or damaged.
    using Callback = std::function<void(const TexturePtr&)>;

    TextureCache();
    ~TextureCache();

    /// The cached texture, else that of the file. None, with a warning, for a file that is missing or damaged.
    TexturePtr load(std::string_view name);
    /// Like `load`, but silent: for pictures from outside, whose bytes may be anything. Decodes them at once.
    TexturePtr tryLoad(std::string_view name);
    /// Decodes on another thread. The callback runs in a later frame, after those of earlier requests.
    void loadAsync(std::string_view name, Callback callback);
    /// `loadAsync` of every name; the callback runs once all have been delivered, with the textures that loaded.
    void loadAllAsync(const std::vector<std::string>& names, std::function<void(std::vector<TexturePtr>)> callback);
    /// Sends a texture that nothing has drawn yet to the graphics card in the coming frames, after the loads asked for
    /// before, so that the frame that first draws it does not.
    void sendAhead(TexturePtr texture);
    /// None, silently, when it is not cached.
    TexturePtr find(std::string_view name) const;

    void remove(std::string_view name);
    /// Frees the textures that nothing but the cache holds.
    void removeUnused();

    /// Delivers the asynchronous loads that have finished; the engine calls it once a frame.
    void update();
    /// Blocks until every pending image is decoded, so that a hand-driven clock cannot outrun the decoding thread.
    void waitForDecoding();

private:
    struct Request;

    TexturePtr open(Request& request);
    TexturePtr add(std::string_view name, std::optional<Image> image);

    std::map<std::string, TexturePtr, std::less<>> textures_;
    std::deque<std::unique_ptr<Request>> requests_;
};

TextureCache& textures();

}  // namespace reef
