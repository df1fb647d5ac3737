// One file of a layout that is being read, and the steps of reading that need only that file.
// All of them throw `format::FormatError`.
#pragma once

#include "engine/core/Object.h"
#include "engine/layout/TextFormat.h"
#include "engine/layout/Timeline.h"

#include <map>
#include <span>

namespace engine {

class Label;
class Node;
class SpriteFrame;

/// The timelines read so far, by the root that they belong to.
using TimelinesByRoot = std::map<Node*, std::vector<Timeline>>;

struct LayoutFile {
    struct NamedNode {
        Node* node;
        format::Surroundings around;
    };

    std::string name;
    std::vector<format::Line> lines;
    std::map<std::string, std::vector<format::Word>> styles;
    /// A name that several nodes bear means the last.
    std::map<std::string, NamedNode> nodes;
    Node* root = nullptr;

    /// Where a file that the layout names is to be loaded from.
    std::string locate(const format::Value& fileName) const;
    /// Null when there is no such image, which the texture cache reports.
    Ref<SpriteFrame> frame(const format::Value& image) const;
    /// The image files that `frame` would read whole for the words of the lines, so that they can be decoded
    /// side by side before the nodes are made.
    std::vector<std::string> wholeImagesIn(std::span<const format::Line> lines) const;
};

/// A label with the font that the properties ask for.
Ref<Label> makeLabel(format::Properties& properties, const LayoutFile& file);
/// Takes and applies the properties of the node's kind, then those of every node.
void applyProperties(Node& node, format::Properties& properties, const format::Surroundings& around,
                     const LayoutFile& file);

/// Adds the file's timelines to those of its root. The layouts that it includes must have been read.
void readTimelines(const LayoutFile& file, TimelinesByRoot& timelines, std::size_t& keysLeft);

} // namespace engine
