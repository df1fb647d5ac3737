// A node that plays the animations of a skeleton (docs/skeleton-format.md).
#pragma once

#include "engine/scene/Node.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>

namespace engine {

struct SkeletonAnimation;

/// Advances by itself whenever it is on stage, also after a clean-up. Elsewhere, call `advance`.
class Skeleton : public Node {
public:
    /// Runs each time that the animation reaches its end. It may play and queue others, or remove the skeleton.
    using Completion = std::function<void()>;

    /// Null, after one log line, when a file is missing or damaged. `scale` multiplies all positions and sizes.
    static Ref<Skeleton> load(const std::string& skeletonFile, const std::string& atlasFile, float scale = 1);
    /// From `name`.skel, else `name`.json, with `name`.atlas.
    static Ref<Skeleton> loadNamed(const std::string& name, float scale = 1);

    struct Rig;
    explicit Skeleton(std::unique_ptr<Rig> rig);
    ~Skeleton() override;

    bool hasAnimation(const std::string& name) const;
    /// Replaces all that the track plays and has queued. An unknown name is logged, changes nothing and gives false.
    bool play(int track, const std::string& name, bool loop, Completion completion = {});
    /// Starts when what the track holds has ended (a loop: at the end of its round), or at once on an idle track.
    bool queue(int track, const std::string& name, bool loop, Completion completion = {});
    /// The animation that the track plays, or whose last pose it holds; empty when there is none.
    std::string animationOn(int track) const;

    void advance(float seconds);
    void update(float seconds) override { advance(seconds); }

    /// A skeleton that lies off the screen is not drawn. With this, it counts as covering an area of this size around
    /// its origin as well, and keeps being drawn while any of that shows.
    void keepActiveWithin(Size area) { _activeArea = area; }
    /// Where a joint is now, in the node's space.
    std::optional<Vec2> jointPosition(const std::string& joint);

protected:
    void onEnterStage() override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Entry {
        const SkeletonAnimation* animation;
        bool loop;
        Completion completion;
        float time = 0;
        bool ended = false;
    };
    /// The entry in front is the one playing.
    using Track = std::deque<Entry>;

    const SkeletonAnimation* requireAnimation(const std::string& name) const;
    void advanceTrack(Track& track, float seconds);
    void pose();

    std::unique_ptr<Rig> _rig;
    std::map<int, Track> _tracks;
    std::optional<Size> _activeArea;
};

} // namespace engine
