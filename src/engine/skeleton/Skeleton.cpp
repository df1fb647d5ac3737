/*
 * Loads a skeleton and its atlas, plays animations on numbered tracks and draws the joints'
 * regions. `load` builds the `Rig` that the other methods work on. `play` and `queue` fill the
 * tracks, `advance` moves their clocks and calls completions, and `pose` turns the clocks into
 * joint poses and then into placements. `draw` and `jointPosition` call `pose` themselves, so they
 * show the clocks as they stand. The front entry of a track is the one being shown, and advancing
 * leaves at least one entry, since even an ended animation goes on holding its last pose.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/action/TimeSlack.h"
#include "engine/core/Log.h"
#include "engine/core/Options.h"
#include "engine/file/Files.h"
#include "engine/file/Path.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace engine {

struct Skeleton::Rig {
    struct Region {
        Ref<SpriteFrame> frame;
        /// In points.
        Size size;
    };
    /// A joint's pose together with those of its ancestors.
    struct Placement {
        // Maps the joint's space to the skeleton node's space.
        Affine toNode;
        Color color;
        bool visible = true;
    };

    SkeletonData data;
    // In the atlas's order, as a pose's `region` is an index into it.
    std::vector<Region> regions;
    float scale = 1;
    std::vector<JointPose> poses;
    // One for each joint, by the joint's index like `poses`; both are refilled by each `pose`.
    std::vector<Placement> placements;
};

namespace {

/// Keeps animations that take no time from filling a frame.
constexpr int kMostEndsPerAdvance = 16;

/// Nothing when a page is damaged, which the texture cache has reported.
std::optional<std::vector<Skeleton::Rig::Region>> loadRegions(const AtlasData& atlas, const std::string& folder) {
    std::vector<Ref<Texture>> pages;
    for (const AtlasData::Page& page : atlas.pages) {
        const std::string file = format::findBeside(folder, page.file.text);
        // With the fallback option on, a page counts as present when only its .webp twin exists.
        const bool hasTwin = options().webpFallback && files().exists(path::withExtension(file, ".webp"));
        if (!files().exists(file) && !hasTwin)
            page.file.fail("no such image");
        if (!pages.emplace_back(textures().load(file)))
            return std::nullopt;
    }

    std::vector<Skeleton::Rig::Region> regions;
    for (const AtlasData::Region& region : atlas.regions) {
        Texture* page = pages[region.page];
        // A region without a pixel rectangle takes up its whole page.
        const Rect pixels = region.pixels.value_or(Rect({}, page->size()));
        if (pixels.maxX() > page->size().width || pixels.maxY() > page->size().height)
            region.name.fail("the region lies outside its page");
        // The frame is cut in pixels and the size kept in points: 200x100 pixels on a page of
        // scale 0.5 measure 100x50.
        regions.push_back({make<SpriteFrame>(page, pixels), pixels.size * atlas.pages[region.page].scale});
    }
    return regions;
}

} // namespace

Ref<Skeleton> Skeleton::load(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    auto rig = std::make_unique<Rig>();
    rig->scale = scale;
    // Names the file being read, so that the handler reports an error against the right one.
    const std::string* reading = &atlasFile;
    try {
        // The atlas comes first because `readSkeleton` needs it.
        const AtlasData atlas = readAtlas(format::readOutline(atlasFile));
        auto regions = loadRegions(atlas, path::directory(atlasFile));
        if (!regions)
            return nullptr;
        rig->regions = std::move(*regions);
        reading = &skeletonFile;
        rig->data = readSkeleton(format::readOutline(skeletonFile), atlas);
    } catch (const format::FormatError& error) {
        format::report(*reading, error);
        return nullptr;
    }
    return make<Skeleton>(std::move(rig));
}

Ref<Skeleton> Skeleton::loadNamed(const std::string& name, float scale) {
    return load(name + (files().exists(name + ".skel") ? ".skel" : ".json"), name + ".atlas", scale);
}

Skeleton::Skeleton(std::unique_ptr<Rig> rig) : _rig(std::move(rig)) {}

Skeleton::~Skeleton() = default;

void Skeleton::onEnterStage() {
    setUpdating(true);
}

bool Skeleton::hasAnimation(const std::string& name) const {
    return _rig->data.findAnimation(name) != nullptr;
}

const SkeletonAnimation* Skeleton::requireAnimation(const std::string& name) const {
    const SkeletonAnimation* animation = _rig->data.findAnimation(name);
    if (!animation)
        logError("the skeleton has no animation '%s'", name.c_str());
    return animation;
}

bool Skeleton::play(int track, const std::string& name, bool loop, Completion completion) {
    const SkeletonAnimation* animation = requireAnimation(name);
    // Replaces the whole track, queued entries included, without calling their completions. An
    // unknown name leaves the track as it was.
    if (animation)
        _tracks[track] = {{animation, loop, std::move(completion)}};
    return animation != nullptr;
}

bool Skeleton::queue(int track, const std::string& name, bool loop, Completion completion) {
    const SkeletonAnimation* animation = requireAnimation(name);
    if (!animation)
        return false;
    Track& entries = _tracks[track];
    // An ended entry would otherwise stay in front until the next advance; dropping it lets the
    // new one show at once.
    if (!entries.empty() && entries.front().ended)
        entries.pop_front();
    entries.push_back({animation, loop, std::move(completion)});
    return true;
}

std::string Skeleton::animationOn(int track) const {
    const auto found = _tracks.find(track);
    return found == _tracks.end() ? std::string() : found->second.front().animation->name;
}

void Skeleton::advance(float seconds) {
    // A completion may drop the last other reference to this node.
    const Ref<Node> keepAlive(this);
    for (auto& [index, track] : _tracks)
        advanceTrack(track, seconds);
}

void Skeleton::advanceTrack(Track& track, float seconds) {
    // Each pass deals with one end and carries the rest of the time over: at 0.75 of a 1 second
    // animation, a step of 0.5 uses up 0.25 and leaves 0.25 for the next entry or the next loop.
    for (int ends = 0; ends < kMostEndsPerAdvance && !track.front().ended; ++ends) {
        Entry& entry = track.front();
        const float left = entry.animation->duration - entry.time;
        // A step that stops within the slack of the end counts as reaching it; the remainder is
        // then kept from going below 0.
        if (seconds < left - kTimeSlack) {
            entry.time += seconds;
            return;
        }
        seconds = std::max(seconds - left, 0.f);

        // The track moves on first, so that the completion finds it in order and may change it freely.
        const Completion completion = entry.completion;
        // Read before `pop_front` destroys the entry or the completion changes the track. An
        // animation without length ends the advance below, so a looping one completes once per
        // call instead of using up all the passes.
        const bool still = entry.animation->duration <= 0;
        // A queued entry takes over at the end of the current pass, even from a looping animation.
        if (track.size() > 1) {
            track.pop_front();
        } else {
            entry.ended = !entry.loop;
            // An animation that does not loop stays at its full duration, which holds its last
            // pose.
            entry.time = entry.loop ? 0 : entry.animation->duration;
        }
        if (completion)
            completion();
        if (still)
            return;
    }
}

void Skeleton::pose() {
    const std::vector<Joint>& joints = _rig->data.joints;
    _rig->poses.resize(joints.size());
    // Starts from the rest pose, so that nothing is left over from the previous call where no
    // track sets a value.
    std::ranges::transform(joints, _rig->poses.begin(), &Joint::rest);
    for (const auto& [index, track] : _tracks)
        track.front().animation->apply(track.front().time, _rig->poses);

    // Stands in as the parent of the root joints, and so brings the scale and the node's colour to
    // every joint.
    const Rig::Placement top{Affine::scaling(_rig->scale, _rig->scale), shownColor(), true};
    _rig->placements.resize(joints.size());
    // Relies on parents coming before their children in `joints`; otherwise a child would read a
    // placement from the previous call.
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const int parent = joints[i].parent;
        const Rig::Placement& above =
            parent == Joint::kNoParent ? top : _rig->placements[static_cast<std::size_t>(parent)];
        const JointPose& own = _rig->poses[i];
        _rig->placements[i] = {above.toNode * own.toParent(), modulated(above.color, own.color),
                               above.visible && own.visible};
    }
}

std::optional<Vec2> Skeleton::jointPosition(const std::string& joint) {
    const auto& joints = _rig->data.joints;
    const auto found = std::ranges::find(joints, joint, &Joint::name);
    if (found == joints.end())
        return std::nullopt;
    // Done after the search, so an unknown name costs no posing. The result is the joint's origin
    // in this node's space.
    pose();
    return _rig->placements[static_cast<std::size_t>(found - joints.begin())].toNode.apply(Vec2());
}

void Skeleton::draw(Renderer& renderer, const Affine& toWorld) {
    pose();
    // The active area is centred on the node's origin. While it can be seen, the parts are drawn
    // without a test of their own.
    const bool keptActive = _activeArea && renderer.canSee({-_activeArea->center(), *_activeArea}, toWorld);
    for (const std::size_t index : _rig->data.drawOrder) {
        const Rig::Placement& placement = _rig->placements[index];
        const int regionIndex = _rig->poses[index].region;
        if (!placement.visible || placement.color.a == 0 || regionIndex == JointPose::kNoRegion)
            continue;

        const Joint& slot = _rig->data.joints[index];
        const Rig::Region& region = _rig->regions[static_cast<std::size_t>(regionIndex)];
        const Size size = slot.size.value_or(region.size);
        // Puts the anchor at the slot's origin: 40x20 with anchor (0.5, 0.5) starts at (-20, -10).
        const Rect box({-slot.anchor.x * size.width, -slot.anchor.y * size.height}, size);
        const Affine slotToWorld = toWorld * placement.toNode;
        if (!keptActive && !renderer.canSee(box, slotToWorld))
            continue;

        Quad quad;
        region.frame->fillQuad(quad, region.frame->trimmedBounds());
        // Overrides the positions from `fillQuad`, since the slot's size may differ from the
        // frame's; the texture coordinates stay.
        quad.setRect(box);
        quad.setColor(premultiplied(placement.color));
        renderer.drawQuad(quad, {region.frame->texture(), nullptr, slot.blend}, slotToWorld);
    }
}

} // namespace engine
