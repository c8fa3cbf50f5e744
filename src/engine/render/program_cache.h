#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/program.h"

namespace reef {

/// The programs by name. It starts with the engine's own, which need no files.
class ProgramCache {
public:
    /// Texture times vertex colour: what a node without a program of its own is drawn with.
    static constexpr std::string_view SPRITE = "sprite_no_mvp";
    /// The same, through the model-view transform.
    static constexpr std::string_view SPRITE_MVP = "sprite_mvp";
    /// Leaves out the pixels whose alpha is not above `u_alphaThreshold`.
    static constexpr std::string_view ALPHA_TEST = "alpha_test";
    /// The picture without its colours, for widgets that are out of use.
    static constexpr std::string_view GREY = "grey";
    /// A sprite and its shadow, for ETC textures. Images are decoded before they are drawn, so they have their alpha.
    static constexpr std::string_view ETC_SPRITE = "etc_sprite";
    static constexpr std::string_view ETC_SHADOW = "etc_shadow";

    ProgramCache();

    /// None for a name that is not cached.
    ProgramPtr find(std::string_view name) const;
    /// The program of that name, built from the two files unless it is cached. None, with a warning, when a file is
    /// missing or the program does not build.
    ProgramPtr load(std::string_view name, std::string_view vertexFile, std::string_view fragmentFile);
    /// The one state, without uniforms, that all users of a cached program may share.
    const ProgramStatePtr& sharedState(std::string_view name) const;

private:
    struct Entry {
        ProgramPtr program;
        ProgramStatePtr sharedState;
    };

    void add(const ProgramPtr& program);

    std::map<std::string, Entry, std::less<>> entries_;
};

ProgramCache& programs();

}  // namespace reef
