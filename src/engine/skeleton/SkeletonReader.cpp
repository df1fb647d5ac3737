/*
 * Builds atlas and skeleton data from parsed lines and throws at the first broken rule, so a
 * caller gets a whole result or none. The atlas comes first, since slots and image keys name its
 * regions and keep them as indices. Within a skeleton, all joints are read before the animations,
 * wherever they stand in the text, because keys look joints up by name and may build on their
 * finished rest poses.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/file/Path.h"

#include <algorithm>
#include <map>
#include <set>

namespace engine {
namespace {

using format::Line;
using format::Properties;
using format::Value;

// The limits are tested before an item is added: joint 2000 still passes and the next one fails
// the load.
constexpr std::size_t kMostPages = 16;
constexpr std::size_t kMostJoints = 2000;
constexpr std::size_t kMostAnimations = 256;

AtlasData::Region readRegion(const Line& line, std::size_t page) {
    line.expectNoChildren();
    const Value& box = line.argument(1, "X,Y,WIDTH,HEIGHT");
    Properties(line.wordsFrom(2)).expectAllTaken();
    const auto items = box.items(4);
    const Rect pixels(items[0].integer(), items[1].integer(), items[2].integer(), items[3].integer());
    if (pixels.minX() < 0 || pixels.minY() < 0 || pixels.size.isEmpty())
        box.reject("a box on the page");
    return {line.words.front().value, page, pixels};
}

/// A property that animations can key: how its values read, given the joint's rest pose, and what they change.
struct Channel {
    KeyValue (*read)(const Value&, const JointPose& rest);
    void (*set)(JointPose&, const KeyValue&);
    bool stepped = false;
};

KeyValue readNumber(const Value& value, const JointPose&) {
    return {value.number()};
}
KeyValue readPair(const Value& value, const JointPose&) {
    return toKeyValue(value.pair());
}
void setPosition(JointPose& pose, const KeyValue& value) {
    pose.position = {value[0], value[1]};
}
void setRotation(JointPose& pose, const KeyValue& value) {
    pose.rotation = value[0];
}
void setScale(JointPose& pose, const KeyValue& value) {
    pose.scale = {value[0], value[1]};
}
// Keeps the alpha, which belongs to `opacity`, so that a joint can have tracks for both in either
// order.
void setColor(JointPose& pose, const KeyValue& value) {
    pose.color = {toByte(value[0]), toByte(value[1]), toByte(value[2]), pose.color.a};
}

// `offset`, `turn` and `zoom` are worked out against the rest pose while loading, so playing needs
// no rest pose: with a rest rotation of 30, `turn` 15 is stored as 45, just as `rotate` 45 is.
const std::map<std::string_view, Channel> kChannels = {
    {"at", {readPair, setPosition}},
    {"x", {readNumber, [](JointPose& pose, const KeyValue& value) { pose.position.x = value[0]; }}},
    {"y", {readNumber, [](JointPose& pose, const KeyValue& value) { pose.position.y = value[0]; }}},
    {"offset",
     {[](const Value& value, const JointPose& rest) { return toKeyValue(rest.position + value.pair()); }, setPosition}},
    {"rotate", {readNumber, setRotation}},
    {"turn",
     {[](const Value& value, const JointPose& rest) { return KeyValue{rest.rotation + value.number()}; }, setRotation}},
    {"scale", {[](const Value& value, const JointPose&) { return toKeyValue(value.factors()); }, setScale}},
    {"zoom",
     {[](const Value& value, const JointPose& rest) {
          return KeyValue{rest.scale.x * value.factors().x, rest.scale.y * value.factors().y};
      },
      setScale}},
    {"skew",
     {readPair,
      [](JointPose& pose, const KeyValue& value) {
          pose.skew = {value[0], value[1]};
      }}},
    {"opacity",
     {[](const Value& value, const JointPose&) { return KeyValue{value.opacity()}; },
      [](JointPose& pose, const KeyValue& value) { pose.color.a = toByte(value[0]); }}},
    {"color", {[](const Value& value, const JointPose&) { return toKeyValue(value.color()); }, setColor}},
    {"visible",
     {[](const Value& value, const JointPose&) { return KeyValue{value.flag() ? 1.f : 0.f}; },
      [](JointPose& pose, const KeyValue& value) { pose.visible = value[0] != 0; }, true}},
};

class SkeletonReader {
public:
    explicit SkeletonReader(const AtlasData& atlas) {
        // The number stored is the region's place in the atlas only because `readAtlas` lets no
        // name occur twice: a repeated one would not be added, and all later numbers would fall
        // behind.
        for (const AtlasData::Region& region : atlas.regions)
            _regions.emplace(region.name.text, static_cast<int>(_regions.size()));
    }

    SkeletonData read(const std::vector<Line>& lines) {
        for (const Line& line : lines)
            if (line.keyword() != "animation")
                readJoint(line, Joint::kNoParent);
        if (_data.joints.empty())
            throw format::FormatError{0, "the skeleton has no joints"};
        for (const Line& line : lines)
            if (line.keyword() == "animation")
                readAnimation(line);
        // Stable, so that slots with the same z keep the order of the text, a parent before its
        // children: A, B and C with z 0, 1 and 0 are drawn as A, C, B.
        std::ranges::stable_sort(_data.drawOrder, {}, [this](std::size_t slot) { return _data.joints[slot].z; });
        return std::move(_data);
    }

private:
    int findRegion(const Value& name) const {
        if (name.text == "none")
            return JointPose::kNoRegion;
        const auto region = _regions.find(name.text);
        if (region == _regions.end())
            name.fail("the atlas has no such region");
        return region->second;
    }

    void readJoint(const Line& line, int parent) {
        Joint joint;
        joint.isSlot = line.words.front().value.choice<bool>({{"bone", false}, {"slot", true}});
        const Value& name = line.argument(1, "a name");
        joint.name = name.text;
        joint.parent = parent;

        const std::size_t index = _data.joints.size();
        if (index == kMostJoints)
            line.fail("too many joints");
        if (!_joints.emplace(joint.name, index).second)
            name.fail("name used twice");

        Properties properties(line.wordsFrom(2));
        // These channels ignore the rest pose that they are given, which is still being filled
        // here. `offset`, `turn` and `zoom` would depend on it; on a joint's line they are left
        // over for `expectAllTaken` to refuse.
        for (const std::string_view key : {"at", "rotate", "scale", "skew", "opacity", "color"})
            if (const auto value = properties.take(key))
                kChannels.at(key).set(joint.rest, kChannels.at(key).read(*value, joint.rest));
        joint.rest.visible = !properties.takeFlag("hidden");
        if (joint.isSlot) {
            readSlot(joint, name, properties);
            _data.drawOrder.push_back(index);
        }
        // Comes after `readSlot` has taken its own properties, so that `image` or `z` on a bone is
        // still there to be refused.
        properties.expectAllTaken();

        // The joint must be in the list before its children are read: each takes the list's size
        // as its own index, and parents have to come first.
        _data.joints.push_back(std::move(joint));
        for (const Line& child : line.children)
            readJoint(child, static_cast<int>(index));
    }

    void readSlot(Joint& slot, const Value& name, Properties& properties) const {
        // Without `image`, a slot shows the region that bears its own name, which the atlas must
        // then have; `none` leaves it empty.
        slot.rest.region = findRegion(properties.take("image").value_or(name));
        if (const auto anchor = properties.take("anchor"))
            slot.anchor = anchor->anchor();
        if (const auto size = properties.take("size"))
            slot.size = Size(size->pair().x, size->pair().y);
        if (const auto blend = properties.take("blend"))
            slot.blend = blend->blend();
        if (const auto z = properties.take("z"))
            slot.z = z->integer();
    }

    void readAnimation(const Line& line) {
        const Value& name = line.argument(1, "a name");
        if (_data.findAnimation(name.text))
            name.fail("name used twice");
        if (_data.animations.size() == kMostAnimations)
            line.fail("too many animations");

        SkeletonAnimation animation{name.text, 0, {}};
        for (const Line& keys : line.children)
            readTracks(keys, animation);
        // A stated length replaces the one found from the keys, even by a shorter one: keys up to
        // 1.5 seconds with a length of 1 give 1. Taken before the tracks, it could be raised again
        // by them.
        if (line.words.size() > 2)
            animation.duration = line.argument(2, "seconds").seconds();
        Properties(line.wordsFrom(3)).expectAllTaken();
        _data.animations.push_back(std::move(animation));
    }

    void readTracks(const Line& line, SkeletonAnimation& animation) {
        const Value& property = line.argument(1, "a property");
        const KeyList keys(line, 2);
        // One line can key several joints: `a,b` makes two tracks from the same key list, with
        // `nth` 0 for a and 1 for b.
        std::size_t nth = 0;
        for (const Value& name : line.words.front().value.split(',')) {
            const auto joint = _joints.find(name.text);
            if (joint == _joints.end())
                name.fail("no such joint");
            animation.tracks.push_back(makeTrack(joint->second, property, keys, nth++));
            animation.duration = std::max(animation.duration, animation.tracks.back().keys.endTime());
        }
    }

    SkeletonAnimation::Track makeTrack(std::size_t joint, const Value& property, const KeyList& keys, std::size_t nth) {
        // Image keys need this reader's regions, which the plain functions in `kChannels` cannot
        // reach. On a bone, `image` goes on to that table, which has no entry for it, and is
        // refused.
        if (property.text == "image" && _data.joints[joint].isSlot) {
            const auto read = [this](const Value& name) { return KeyValue{static_cast<float>(findRegion(name))}; };
            // Stepped, since a blend of regions 2 and 4 would pass through region 3, which has
            // nothing to do with either.
            return {joint, keys.build(nth, _keysLeft, read), true,
                    [](JointPose& pose, const KeyValue& value) { pose.region = static_cast<int>(value[0]); }};
        }
        const auto found = kChannels.find(property.text);
        if (found == kChannels.end())
            property.fail("not a property that this joint can key");
        const Channel& channel = found->second;
        const auto read = [&](const Value& value) { return channel.read(value, _data.joints[joint].rest); };
        return {joint, keys.build(nth, _keysLeft, read), channel.stepped, channel.set};
    }

    SkeletonData _data;
    std::map<std::string, int> _regions;
    std::map<std::string, std::size_t> _joints;
    std::size_t _keysLeft = KeyList::kMostKeysPerLoad;
};

} // namespace

AtlasData readAtlas(const std::vector<Line>& lines) {
    AtlasData atlas;
    for (const Line& line : lines) {
        if (line.keyword() != "page")
            line.words.front().value.reject("page");
        const std::size_t page = atlas.pages.size();
        if (page == kMostPages)
            line.fail("too many pages");

        const Value& file = line.argument(1, "an image file");
        // Names the region of a page without children: `art/arm.png` gives `arm`.
        const std::string stem = path::withExtension(path::fileName(file.fileName()), "");
        Properties properties(line.wordsFrom(2));
        atlas.pages.push_back({file, properties.takeNumber("scale", 1)});
        properties.expectAllTaken();

        if (line.children.empty())
            atlas.regions.push_back({{stem, line.number}, page, std::nullopt});
        for (const Line& region : line.children)
            atlas.regions.push_back(readRegion(region, page));
    }

    // The set holds views into the regions' own strings, so it is filled only once the list has
    // stopped growing. Names must differ across pages too, since a skeleton names a region without
    // its page.
    std::set<std::string_view> names;
    for (const AtlasData::Region& region : atlas.regions)
        if (!names.insert(region.name.text).second)
            region.name.fail("name used twice");
    return atlas;
}

// Regions in the result are indices into this atlas's list, so they hold only for an atlas with
// the same regions in the same order.
SkeletonData readSkeleton(const std::vector<Line>& lines, const AtlasData& atlas) {
    return SkeletonReader(atlas).read(lines);
}

} // namespace engine
