#include "utils/animation_cache.h"

#include "engine/base/error.h"
#include "engine/render/texture_cache.h"
#include "engine/system/files.h"
#include "engine/time/scheduler.h"
#include "utils/skeleton_data.h"

namespace reef {

SkeletonPtr AnimationCache::loadSkeleton(const std::string& skeletonPath, const std::string& atlasPath, float scale) {
    if (const auto cached = skeletons_.find(skeletonPath); cached != skeletons_.end()) {
        ++cached->second.references;
        return cached->second.data;
    }
    const AtlasPtr atlas = loadAtlas(atlasPath);
    auto skeleton = SkeletonData::parse(files().read(skeletonPath).value_or(""), *atlas, scale);
    if (!skeleton) {
        releaseAtlas(atlasPath);
        fail("skeleton file [{}] is invalid", skeletonPath);
    }
    auto data = std::make_shared<const SkeletonData>(std::move(*skeleton));
    skeletons_[skeletonPath] = {.data = data, .atlasPath = atlasPath, .references = 1};
    return data;
}

void AnimationCache::loadSkeleton(const std::string& skeletonPath, const std::string& atlasPath, float scale,
                                  Callback callback) {
    if (skeletons_.contains(skeletonPath)) return callback(loadSkeleton(skeletonPath, atlasPath, scale));
    scheduler().nextFrame(
        [=, this] {
            SkeletonPtr data;
            guarded([&] { data = loadSkeleton(skeletonPath, atlasPath, scale); });
            callback(data);
        },
        lifetime_.watch());
}

void AnimationCache::releaseSkeleton(const std::string& skeletonPath) {
    const auto cached = skeletons_.find(skeletonPath);
    if (cached == skeletons_.end() || --cached->second.references > 0) return;
    releaseAtlas(cached->second.atlasPath);
    skeletons_.erase(cached);
}

AtlasPtr AnimationCache::loadAtlas(const std::string& atlasPath) {
    if (!atlases_.contains(atlasPath)) {
        auto atlas = AtlasData::parse(files().read(atlasPath).value_or(""));
        if (!atlas) fail("atlas file [{}] is invalid", atlasPath);
        atlases_[atlasPath].data = std::make_shared<const AtlasData>(std::move(*atlas));
    }
    AtlasEntry& entry = atlases_.at(atlasPath);
    ++entry.references;
    return entry.data;
}

std::string AnimationCache::textureOf(const std::string& atlasPath) {
    return atlasPath.substr(0, atlasPath.rfind("atlas")) + "png";
}

void AnimationCache::releaseAtlas(const std::string& atlasPath) {
    const auto cached = atlases_.find(atlasPath);
    if (cached == atlases_.end() || --cached->second.references > 0) return;
    textures().remove(textureOf(atlasPath));
    atlases_.erase(cached);
}

}  // namespace reef
