#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/image.h"
#include "engine/scene/node.h"
#include "engine/system/files.h"
#include "engine/window/display.h"

namespace reef {

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << '(' << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ')';
}

}  // namespace reef

namespace reef::test {

/// An engine with an empty scene, for tests that look at pixels. Warnings and errors that the test does not take fail
/// it.
class PictureTest : public testing::Test {
protected:
    static constexpr Pixel BLACK{0, 0, 0, 255}, WHITE{255, 255, 255, 255}, CLEAR{};
    static constexpr Pixel RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255};

    PictureTest() {
        diagnostics().logging = false;
        diagnostics().warningObserver = [this](std::string_view message) { complaints_.emplace_back(message); };
        diagnostics().errorObserver = [this](std::string_view message, auto) { complaints_.emplace_back(message); };
        files().setSearchPaths({files().writablePath(), "res/"});
        engine_.runScene(scene);
    }
    ~PictureTest() override { EXPECT_THAT(complaints_, testing::IsEmpty()); }

    std::vector<std::string> takeComplaints() { return std::exchange(complaints_, {}); }

    static void writeFile(const std::string& name, std::string_view content) {
        ASSERT_TRUE(files().write(files().writablePath() + name, content));
    }

    /// Writes a PNG file of square blocks, given row by row from the top with straight alpha.
    static void writeImage(const std::string& name, const std::vector<std::vector<Pixel>>& blocks, int side = 20) {
        Image image({side * static_cast<int>(blocks[0].size()), side * static_cast<int>(blocks.size())});
        for (int y = 0; y < image.size().height; ++y) {
            for (int x = 0; x < image.size().width; ++x) image.at(x, y) = blocks[y / side][x / side];
        }
        writeFile(name, "");
        ASSERT_TRUE(image.savePng(files().writablePath() + name));
    }

    /// Adds a node with its bottom left corner at a point of the scene.
    template <class T, class... Args>
    T& place(Vec2 corner, Args&&... args) {
        T& node = scene->add<T>(std::forward<Args>(args)...);
        node.setAnchor(anchor::BOTTOM_LEFT);
        node.setPosition(corner);
        return node;
    }

    void run(double seconds) {
        for (double time = 0; time < seconds; time += Engine::DEFAULT_FRAME_INTERVAL) {
            engine_.step(Engine::DEFAULT_FRAME_INTERVAL);
        }
    }

    void shoot() { picture_ = display().capture(); }

    /// The pixel of the last `shoot` at a design point.
    Pixel at(float x, float y) const {
        const auto [width, height] = picture_.size();
        return picture_.at(static_cast<int>(x * static_cast<float>(width) / SCREEN_SIZE.width),
                           height - 1 - static_cast<int>(y * static_cast<float>(height) / SCREEN_SIZE.height));
    }

    /// Matches an opaque pixel, give or take the rounding of a graphics driver.
    static testing::Matcher<Pixel> near(int r, int g, int b) {
        return testing::Truly([=](Pixel p) {
            constexpr int ROUNDING = 2;
            return std::max({std::abs(p.r - r), std::abs(p.g - g), std::abs(p.b - b)}) <= ROUNDING;
        });
    }

private:
    std::vector<std::string> complaints_;
    Engine engine_;
    Image picture_;

protected:
    const Ref<Node> scene = create<Node>();
};

}  // namespace reef::test
