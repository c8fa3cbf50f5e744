#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace reef {

class RadialProgress;
class Sprite;

namespace legacy {

struct CustomCDParams {
    Node* parent = nullptr;
    /// A sprite to stand in for: the cover takes its place and picture, and the sprite leaves its parent.
    Sprite* maskSp = nullptr;
    Vec2 pos;
    float scale = 1;
    int zorder = 1;
};

/// A radial cool-down cover: the given share of a picture, as a sector from the top that runs counter-clockwise.
class CustomCD : public Node {
public:
    static constexpr const char* DEFAULT_IMAGE = "common/item_selected_box.png";

    explicit CustomCD(CustomCDParams params = {});

    void setPercentage(float percent);
    float getPercentage() const;
    RadialProgress& getUIPross() const { return *barPross_; }

protected:
    void onCreate() override;

private:
    CustomCDParams params_;
    RadialProgress* barPross_ = nullptr;
};

/// Hands out sprites and takes them back, so that texts that change often make none anew.
class SpritePool {
public:
    virtual ~SpritePool() = default;
    virtual Ref<Sprite> requireSprite() = 0;
    virtual void releaseSprite(Ref<Sprite> sprite) = 0;
};

struct BmpfontTextParams {
    /// A character's frame is the prefix, the character and ".png".
    std::string prefix;
    SpritePool* spritePool = nullptr;
    float space = 0;
    /// A sheet of frames to load first.
    std::string fontFile;
    std::string text;
};

/// A text of one sprite a character, each the frame named after its character, left to right from the origin. One
/// byte is one character; a character without a frame is left out.
class BmpfontText : public Node {
public:
    explicit BmpfontText(BmpfontTextParams params = {});

    void setString(std::string_view text);
    void setString(long long number) { setString(std::to_string(number)); }
    const std::vector<Sprite*>& getSprites() const { return sprites_; }

protected:
    void onCreate() override;

private:
    BmpfontTextParams params_;
    std::string text_;
    bool shown_ = false;
    std::vector<Sprite*> sprites_;
};

}  // namespace legacy
}  // namespace reef
