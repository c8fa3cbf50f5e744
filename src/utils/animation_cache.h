#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/lifetime.h"

namespace reef {

struct AtlasData;
struct SkeletonData;
using AtlasPtr = std::shared_ptr<const AtlasData>;
using SkeletonPtr = std::shared_ptr<const SkeletonData>;

/// Skeletons and their atlases, shared by path. Every load takes a reference that a release gives back; with the
/// last one the data leaves the cache, and an atlas takes its texture along. An unusable file is an error.
class AnimationCache {
public:
    using Callback = std::function<void(const SkeletonPtr&)>;

    /// The atlas and the scale matter only to the load that reads the file.
    SkeletonPtr loadSkeleton(const std::string& skeletonPath, const std::string& atlasPath, float scale = 1);
    /// Calls back at once with a cached skeleton, else in the next frame: with null, after the error, if it is
    /// unusable.
    void loadSkeleton(const std::string& skeletonPath, const std::string& atlasPath, float scale, Callback callback);
    void releaseSkeleton(const std::string& skeletonPath);

    AtlasPtr loadAtlas(const std::string& atlasPath);
    void releaseAtlas(const std::string& atlasPath);

    /// The picture that an atlas cuts up: the atlas's path with "png" for its last "atlas".
    static std::string textureOf(const std::string& atlasPath);

private:
    struct AtlasEntry {
        AtlasPtr data;
        int references = 0;
    };
    struct SkeletonEntry {
        SkeletonPtr data;
        std::string atlasPath;
        int references = 0;
    };

    std::map<std::string, AtlasEntry> atlases_;
    std::map<std::string, SkeletonEntry> skeletons_;
    Lifetime lifetime_;
};

}  // namespace reef
