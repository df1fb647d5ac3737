// Skeletons and their atlases as plain data, read from the texts of docs/skeleton-format.md.
#pragma once

#include "engine/layout/Keyframes.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct AtlasData {
    struct Page {
        format::Value file;
        /// Points per pixel.
        float scale = 1;
    };
    struct Region {
        format::Value name;
        std::size_t page = 0;
        /// From the top left; none for the whole page.
        std::optional<Rect> pixels;
    };

    std::vector<Page> pages;
    std::vector<Region> regions;
};

/// All of a joint that animations can change.
struct JointPose {
    static constexpr int kNoRegion = -1;

    Vec2 position;
    Vec2 scale{1, 1};
    Vec2 skew;
    float rotation = 0;
    Color color;
    bool visible = true;
    int region = kNoRegion;

    Affine toParent() const;
};

struct Joint {
    static constexpr int kNoParent = -1;

    std::string name;
    /// Always before the joint itself in the list of joints.
    int parent = kNoParent;
    JointPose rest;

    bool isSlot = false;
    Vec2 anchor{0.5, 0.5};
    std::optional<Size> size;
    Blend blend;
    int z = 0;
};

struct SkeletonAnimation {
    struct Track {
        std::size_t joint;
        Keyframes keys;
        /// Takes the value of the last key reached, instead of blending.
        bool stepped;
        void (*set)(JointPose&, const KeyValue&);
    };

    std::string name;
    float duration = 0;
    std::vector<Track> tracks;

    void apply(float time, std::span<JointPose> poses) const;
};

struct SkeletonData {
    std::vector<Joint> joints;
    /// The slots among the joints, back to front.
    std::vector<std::size_t> drawOrder;
    std::vector<SkeletonAnimation> animations;

    const SkeletonAnimation* findAnimation(const std::string& name) const;
};

/// Both throw `format::FormatError`.
AtlasData readAtlas(const std::vector<format::Line>& lines);
SkeletonData readSkeleton(const std::vector<format::Line>& lines, const AtlasData& atlas);

} // namespace engine
