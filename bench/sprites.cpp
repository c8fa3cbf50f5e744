/*
 * Measures what a frame of one moving scene costs, once through the engine and once through SDL's
 * renderer. Both runs take their texture from translucentPattern, their poses from poseOf and
 * their number of frames from framesFor, so the results can be set side by side. The engine's run
 * moves its sprites in a callback on the scene, while SDL's run works out and draws them inside
 * the measured function.
 */
#include <SDL.h>

#include <algorithm>
#include <memory>

#include "bench/bench.h"
#include "engine/base/error.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/sprite.h"
#include "engine/window/display.h"

// Sprites that move and turn between two full-screen ones, drawn by the engine and, as a yardstick, by SDL's renderer.
namespace reef::bench {
namespace {

constexpr int SPRITES = 900;
constexpr Size SPRITE_SIZE{48, 72};
constexpr int TEXTURE_SIDE = 256;

struct Pose {
    Vec2 position;
    float degrees = 0;
};

// Depends on its arguments alone, so both runs see the same motion. Sprite 10 in frame 5 has x =
// 370 + 10 = 380 and y = 910 + 5 = 915, each wrapped at the design size, and is turned by 70 + 15
// = 85 degrees.
Pose poseOf(int sprite, int frame) {
    return {{static_cast<float>((sprite * 37 + frame * 2) % DESIGN_PIXELS.width),
             static_cast<float>((sprite * 91 + frame) % DESIGN_PIXELS.height)},
            static_cast<float>((sprite * 7 + frame * 3) % 360)};
}

int framesFor(Mode mode) {
    return mode == Mode::rasterising ? 300 : 5000;
}

Image translucentPattern() {
    Image image({TEXTURE_SIDE, TEXTURE_SIDE});
    for (int y = 0; y < TEXTURE_SIDE; ++y) {
        for (int x = 0; x < TEXTURE_SIDE; ++x) {
            const auto channel = [](int value) { return static_cast<std::uint8_t>(value); };
            // With a side of 256 each value fits a byte: x ^ y stays below 256, and the alpha runs
            // from 128 at the left edge to 128 + 127 = 255 at the right. A larger side would make
            // the casts wrap.
            image.at(x, y) = premultiplied({channel(x), channel(y), channel(x ^ y), channel(128 + x / 2)});
        }
    }
    return image;
}

void measureEngine(Mode mode) {
    Engine engine;
    display().open({.offscreen = true});
    const auto texture = std::make_shared<Texture>(translucentPattern());
    const auto scene = create<Node>();
    const auto addFullScreen = [&] {
        auto& sprite = scene->add<Sprite>(frameOf(texture));
        sprite.setSize(SCREEN_SIZE);
        sprite.setPosition(SCREEN_CENTER);
    };
    addFullScreen();
    std::vector<Sprite*> sprites(SPRITES);
    for (Sprite*& sprite : sprites) sprite = &scene->add<Sprite>(frameOf(texture, rectOf(SPRITE_SIZE)));
    addFullScreen();
    // The callback borrows `sprites` by reference, so the scene's frames must be played before
    // this function returns.
    scene->everyFrame([&, frame = 0](float) mutable {
        ++frame;
        for (int i = 0; Sprite * sprite : sprites) {
            const Pose pose = poseOf(i++, frame);
            sprite->setPosition(pose.position);
            sprite->setRotation(pose.degrees);
        }
    });
    engine.runScene(scene);

    const FrameCost cost = measureFrames(framesFor(mode), playFrame);
    if (mode == Mode::rasterising) return report("sprites.frame_ms", cost.medianMs);
    report("sprites.cpu_ms", cost.medianMs);
    report("sprites.draw_calls", renderer().statistics().drawCalls);
    report("sprites.allocations", static_cast<double>(cost.allocations));
}

template <class T>
auto owned(T* object, void (*destroy)(T*)) {
    if (object == nullptr) fail("SDL: {}", SDL_GetError());
    return std::unique_ptr<T, void (*)(T*)>(object, destroy);
}

void measureSdl(Mode mode) {
    // SDL reads the hints for driver, batching and scale quality while it creates the renderer and
    // the texture, so they have to be set before that.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const auto window =
        owned(SDL_CreateWindow("", 0, 0, DESIGN_PIXELS.width, DESIGN_PIXELS.height, 0), SDL_DestroyWindow);
    const auto renderer = owned(SDL_CreateRenderer(window.get(), -1, 0), SDL_DestroyRenderer);
    const auto texture = owned(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, TEXTURE_SIDE, TEXTURE_SIDE),
        SDL_DestroyTexture);
    // The temporary image lives until the end of this statement, which is enough because SDL
    // copies the pixels. The pitch is in bytes.
    SDL_UpdateTexture(texture.get(), nullptr, &translucentPattern().at(0, 0), TEXTURE_SIDE * sizeof(Pixel));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);

    const SDL_Rect source{0, 0, static_cast<int>(SPRITE_SIZE.width), static_cast<int>(SPRITE_SIZE.height)};
    const FrameCost cost = measureFrames(framesFor(mode), [&, frame = 0]() mutable {
        ++frame;
        SDL_RenderClear(renderer.get());
        SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
        for (int i = 0; i < SPRITES; ++i) {
            const Pose pose = poseOf(i, frame);
            // A pose gives the middle of a sprite but SDL places a rectangle by its top left
            // corner: a middle of (380, 400) becomes (356, 364).
            const Vec2 corner = pose.position - SPRITE_SIZE.center();
            const SDL_FRect target{corner.x, corner.y, SPRITE_SIZE.width, SPRITE_SIZE.height};
            SDL_RenderCopyExF(renderer.get(), texture.get(), &source, &target, pose.degrees, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer.get());
        finishDrawing();
    });
    report(mode == Mode::rasterising ? "sprites.sdl_frame_ms" : "sprites.sdl_cpu_ms", cost.medianMs);
}

const Registration engineRegistration("sprites", measureEngine);
const Registration sdlRegistration("sprites.sdl", measureSdl);

}  // namespace
}  // namespace reef::bench
