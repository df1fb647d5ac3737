/*
 * Builds a tree of nodes from a layout file and the files it includes. readTree() parses one file,
 * and readNode() makes a node from its line, applies the words and recurses into the children; an
 * include goes back to readTree(). Names, selectors and custom properties are queued as bindings,
 * which finish() runs only after all files and their timelines have been read. A mistake is
 * reported for the file it stands in and ends the whole load, so loadLayout() returns null. One
 * reader serves one load, and its allowances are shared by all included files.
 */
#include "engine/layout/Layout.h"

#include "engine/core/Log.h"
#include "engine/core/Options.h"
#include "engine/file/Path.h"
#include "engine/layout/LayoutFile.h"
#include "engine/layout/Timelines.h"
#include "engine/particle/ParticleEmitter.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Backdrop.h"
#include "engine/scene/Clipping.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NinePatch.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "engine/widget/ControlButton.h"

#include <algorithm>
#include <deque>

namespace engine {
namespace {

using format::Line;
using format::Properties;
using format::Surroundings;
using format::Value;
using format::Word;

// The outermost file has level 0, so the eighth nested include is still read and the ninth fails.
// This also ends a file that includes itself.
constexpr int kMostIncludeLevels = 8;
constexpr std::size_t kMostStylesPerNode = 8;

constexpr std::pair<std::string_view, ControlEvent> kSelectorKeys[] = {
    {"tap", ControlEvent::TouchUpInside},
    {"press", ControlEvent::TouchDown | ControlEvent::TouchUpInside},
    {"track", ControlEvent::All},
};

/// Ends a load whose mistake has been logged.
struct LoadFailed {};

/// Runs a step of reading, and blames its mistakes on `file`.
template <class Step>
auto inFile(const std::string& file, Step step) {
    try {
        return step();
    } catch (const format::FormatError& error) {
        format::report(file, error);
        // The new type passes through the inFile() calls further out, so a mistake in an included
        // file is reported once, under that file's name.
        throw LoadFailed();
    }
}

void spend(int& allowance, int amount, const Line& line, const std::string& what) {
    // Tested before subtracting: with 10 left, a request for 12 fails, while one for 10 leaves 0.
    if (amount > allowance)
        line.fail("too many " + what);
    allowance -= amount;
}

// "@" binds the node to a member of the file's root, "^" to one of the owner, and "#" only names
// it.
bool isName(const Word& word) {
    return word.isBare() && word.value.text.find_first_of("@^#") == 0;
}

/// A node's line, sorted into its parts.
struct NodeWords {
    std::optional<Value> argument;
    std::vector<Value> names;
    Properties properties;
};

// The argument can only be the word right after the keyword. "sprite hero.png" has one because of
// the dot, whereas "particles stopped" has a flag.
bool hasArgument(const Line& line) {
    if (line.words.size() < 2 || !line.words[1].key.empty() || isName(line.words[1]))
        return false;
    // Where the argument is optional, its dot or its quotes tell it from a flag.
    return line.keyword() == "label" || line.keyword() == "skeleton" || line.words[1].quoted ||
           line.words[1].value.text.find('.') != std::string::npos;
}

void addStyles(const Value& list, const LayoutFile& file, Properties& properties) {
    const auto names = list.split(',');
    if (names.size() > kMostStylesPerNode)
        list.fail("too many styles");
    for (const Value& name : names) {
        const auto style = file.styles.find(name.text);
        if (style == file.styles.end())
            name.fail("no such style");
        // A copy, so that it can carry the line of the `use` and leave the style as it was. A
        // mistake in a style is then blamed on the line that uses it, which matters as the style
        // may come from another file.
        for (Word word : style->second) {
            word.value.line = list.line;
            properties.add({&word, 1});
        }
    }
}

NodeWords sortWords(const Line& line, const LayoutFile& file) {
    NodeWords sorted;
    if (hasArgument(line))
        sorted.argument = line.words[1].value;
    const auto words = line.wordsFrom(sorted.argument ? 2 : 1);
    // The words of the styles are added ahead of the line's own, wherever `use` stands in the
    // line.
    if (const auto use = std::ranges::find(words, "use", &Word::key); use != words.end())
        addStyles(use->value, file, sorted.properties);
    for (const Word& word : words) {
        if (isName(word))
            sorted.names.push_back(word.value);
        else if (word.key != "use")
            sorted.properties.add({&word, 1});
    }
    return sorted;
}

void readStyle(const Line& line, LayoutFile& file) {
    line.expectNoChildren();
    const auto words = line.wordsFrom(2);
    const Properties checked(words);
    // A later style of the same name replaces the earlier one. Since lines are read in order, a
    // node sees only the styles above it.
    file.styles[line.argument(1, "a name").text].assign(words.begin(), words.end());
}

// Goes by the type of the node, not by the keyword, so a registered class derived from Sprite
// takes a frame too. Includes and skeletons do not get here with their file name, as
// takeFileName() has removed it.
void applyArgument(Node& node, const Value& argument, const LayoutFile& file) {
    if (auto* label = dynamic_cast<Label*>(&node)) {
        label->setText(argument.text);
    } else if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
        sprite->setFrame(file.frame(argument));
    } else if (auto* button = dynamic_cast<ControlButton*>(&node)) {
        button->setImage(ControlState::Normal, file.frame(argument));
    } else if (auto* system = dynamic_cast<ParticleSystem*>(&node)) {
        if (const auto frame = file.frame(argument))
            system->setFrame(*frame);
    } else {
        argument.reject("a name or a property");
    }
}

void bindSelector(ControlButton& button, ControlEvent events, LayoutClient* client, const std::string& name,
                  const std::string& file) {
    ControlHandler handler = client ? client->findSelector(name) : nullptr;
    // Without a client the handler is null as well, so `client` can be used below. A missing
    // selector is logged and does not fail the load.
    if (!handler) {
        logInfo("%s: nothing answers to the selector '%s'", file.c_str(), name.c_str());
        return;
    }
    if (auto* object = dynamic_cast<Object*>(client))
        handler = whileAlive(object, std::move(handler));
    button.addHandler(events, std::move(handler));
    client->onSelectorBound(name, button);
}

/// One load, with all that it includes.
class LayoutReader {
public:
    LayoutReader(const NodeLoaderLibrary& classes, LayoutClient* owner) : _classes(classes), _owner(owner) {}

    Ref<Node> load(const std::string& name) {
        const Size screen = director().windowSize();
        const Ref<Node> root = readTree(name, {{screen, screen}, options().layoutCascadesOpacity, 0, std::nullopt});
        // Without an owner, the root takes that part if it is a LayoutClient. This has to come
        // before finish(), whose bindings look up the owner when they run.
        if (!_owner)
            _owner = dynamic_cast<LayoutClient*>(root.get());

        // Only now, since keys refer to where the including lines have put the nodes; included files first.
        for (auto file = _files.rbegin(); file != _files.rend(); ++file)
            inFile(file->name, [&] { readTimelines(*file, _timelines, _keysLeft); });
        finish();
        return root;
    }

private:
    /// What a node gets from the line above it.
    struct Place {
        Surroundings around;
        bool cascades;
        int includeLevel;
        /// From an including line, for the included root.
        std::optional<Size> size;
    };

    Ref<Node> readTree(const std::string& name, const Place& place) {
        LayoutFile& file = _files.emplace_back();
        file.name = name;
        // The lines stay in `file`, because the timelines are read from them after the whole tree
        // stands.
        return inFile(name, [&] {
            file.lines = format::readOutline(name, _bytesLeft);
            Ref<Node> root;
            for (const Line& line : file.lines) {
                if (line.keyword() == "style")
                    readStyle(line, file);
                else if (line.keyword() == "styles")
                    importStyles(line, file);
                else if (line.keyword() != "timeline" && root)
                    line.fail("a layout has one root node");
                else if (line.keyword() != "timeline")
                    root = readNode(line, file, place);
            }
            if (!root)
                throw format::FormatError{0, "the layout has no nodes"};
            return root;
        });
    }

    void importStyles(const Line& import, LayoutFile& file) {
        const std::string name = file.locate(import.argument(1, "a file"));
        inFile(name, [&] {
            // Only `style` lines are used. Nodes in the imported file are ignored, and so are its
            // own `styles` lines, so imports do not chain.
            for (const Line& line : format::readOutline(name, _bytesLeft))
                if (line.keyword() == "style")
                    readStyle(line, file);
        });
    }

    Ref<Node> readNode(const Line& line, LayoutFile& file, const Place& place) {
        // An include costs two or more: one for its line and one for each node line of the
        // included file.
        spend(_nodesLeft, 1, line, "nodes");
        NodeWords words = sortWords(line, file);
        const Ref<Node> node = createNode(line, words, file, place);
        // The first node read in a file is its root, noted before its children are read. If that
        // line is an include, both files share the same root node.
        if (!file.root) {
            file.root = node;
            file.nodes["root"] = {node, place.around};
            // Only now: a root's class may bring the sheet whose frames its nodes show.
            textures().prefetch(file.wholeImagesIn({&line, 1}));
        }

        // An included node has already been described by the line in its own file.
        if (auto* system = dynamic_cast<ParticleSystem*>(node.get()); system && line.keyword() != "include")
            describeParticles(*system, line, words.properties);
        if (words.argument)
            applyArgument(*node, *words.argument, file);
        // The size from the including line wins: the root's own `size` is taken out and dropped,
        // so that applyProperties() does not find it.
        if (place.size) {
            words.properties.take("size");
            node->setSize(*place.size);
        }
        if (place.cascades)
            node->setFadesChildren(true);
        // For an include, this applies the including line's properties to the included root, after
        // that root's own line has been applied and its children made.
        applyProperties(*node, words.properties, place.around, file);
        noteNames(*node, words.names, file, place.around);
        noteSelectors(*node, words.properties, file);
        noteCustomProperties(*node, words.properties, file);
        // Must follow everything that takes properties, since what is left over counts as a
        // mistake.
        words.properties.expectAllTaken();

        const bool cascades = options().layoutCascadesOpacity || node->fadesChildren();
        // Made after the properties are applied, because the children measure against the node's
        // final size and inherit its fading. The size from an include is not passed on, as it is
        // meant for the root alone.
        const Place inside{{node->size(), place.around.screen}, cascades, place.includeLevel, std::nullopt};
        // Children written under an include are added to the included root, after those from its
        // own file.
        for (const Line& child : line.children)
            node->addChild(readNode(child, file, inside));
        // The included file has already listed this node; a second entry would call its
        // onLayoutLoaded() twice.
        if (line.keyword() != "include")
            _nodes.push_back(node);
        return node;
    }

    /// Takes from `words` what it needs for the making.
    Ref<Node> createNode(const Line& line, NodeWords& words, const LayoutFile& file, const Place& place) {
        const std::string& kind = line.keyword();
        if (kind == "node")
            return make<Node>();
        if (kind == "layer")
            return make<Layer>();
        if (kind == "backdrop")
            return make<Backdrop>();
        // A fill starts with the size of its parent, as a clip does below.
        if (kind == "fill")
            return make<ColorLayer>(kBlack, place.around.parent);
        if (kind == "sprite")
            return make<Sprite>();
        if (kind == "panel")
            return make<NinePatch>();
        if (kind == "label")
            return makeLabel(words.properties, file);
        if (kind == "button")
            return make<ControlButton>();
        if (kind == "particles")
            return make<ParticleEmitter>();
        if (kind == "skeleton")
            return loadSkeleton(line, takeFileName(line, words), file);
        if (kind == "include")
            return include(line, file.locate(takeFileName(line, words)), words.properties, place);
        // The built-in kinds are compared first, so a class registered under one of their names is
        // not reached.
        if (kind != "clip")
            return createRegistered(line.words.front().value);
        const auto clip = make<RectClip>();
        clip->setSize(place.around.parent);
        return clip;
    }

    Ref<Node> createRegistered(const Value& className) const {
        const NodeLoader* loader = _classes.find(className.text);
        if (!loader)
            className.fail("unknown kind of node");
        Ref<Node> node = loader->createNode();
        if (!node)
            className.fail("the class cannot be created");
        return node;
    }

    // Removes the argument as well, so that readNode() does not go on to apply the file name as a
    // text or an image.
    static Value takeFileName(const Line& line, NodeWords& words) {
        if (!words.argument)
            line.fail("expected a file name");
        return *std::exchange(words.argument, std::nullopt);
    }

    // `place` is a copy, so the raised level holds for the included tree but not for the siblings
    // of this line.
    Ref<Node> include(const Line& line, const std::string& name, Properties& properties, Place place) {
        if (++place.includeLevel > kMostIncludeLevels)
            line.fail("includes are nested too deeply");
        // Taken before the file is read, since the included children are measured against it.
        // Where an include is itself the root of an included file, the size from the outer line
        // wins, but this one is still taken off the list.
        if (const auto size = properties.take("size"); size && !place.size) {
            const Vec2 sides = size->lengths(place.around);
            place.size = Size(sides.x, sides.y);
        }
        return readTree(name, place);
    }

    Ref<Node> loadSkeleton(const Line& line, const Value& name, const LayoutFile& file) {
        spend(_skeletonsLeft, 1, line, "skeletons");
        // Located by its atlas, whose extension is then dropped: "hero" is looked up as
        // "hero.atlas" and loaded by the path without it.
        const std::string atlas = file.locate({name.text + ".atlas", name.line});
        const auto skeleton = Skeleton::loadNamed(path::withExtension(atlas, ""));
        if (!skeleton)
            throw LoadFailed();
        return skeleton;
    }

    void describeParticles(ParticleSystem& system, const Line& line, Properties& properties) {
        const ParticleDescription description = takeParticleDescription(properties);
        // Charged before the system is set up, so too large a count ends the load first.
        spend(_particlesLeft, description.totalParticles, line, "particles");
        system.initWithDescription(description);
        if (properties.takeFlag("stopped"))
            system.stopEmitting();
    }

    // May return null, either without an owner or if the root is not a LayoutClient. Call it only
    // from bindings, when the owner is settled.
    LayoutClient* clientFor(char aim, const LayoutFile& file) const {
        return aim == '^' ? _owner : dynamic_cast<LayoutClient*>(file.root);
    }

    void noteNames(Node& node, const std::vector<Value>& names, LayoutFile& file, const Surroundings& around) {
        for (const Value& word : names) {
            const char aim = word.text.front();
            const std::string name = word.text.substr(1);
            if (name.empty())
                word.reject("a name");
            // Names belong to the file whose line gives them, and a repeated name replaces the
            // earlier entry. An included root can thus be known by different names, with different
            // surroundings, in both files.
            file.nodes[name] = {&node, around};
            if (aim == '#') {
                node.setName(name);
                continue;
            }
            node.setMemberName(name);
            // Runs in finish(), so it holds references: the node is kept alive by the tree, and
            // the file by `_files`.
            _bindings.push_back([this, &node, &file, aim, name] {
                if (LayoutClient* client = clientFor(aim, file))
                    client->bindMember(name, node);
            });
        }
    }

    void noteSelectors(Node& node, Properties& properties, const LayoutFile& file) {
        auto* button = dynamic_cast<ControlButton*>(&node);
        for (const auto& selector : kSelectorKeys) {
            // On a node that is not a button the word stays untaken, and readNode() then fails on
            // it as unknown.
            const auto value = button ? properties.take(selector.first) : std::nullopt;
            if (!value)
                continue;
            // The root is the default: "start" and "@start" both ask the root for `start`, while
            // "^start" asks the owner.
            const char aim = value->text.starts_with('^') ? '^' : '@';
            const std::string name = value->text.substr(value->text.starts_with(aim) ? 1 : 0);
            _bindings.push_back([this, button, &file, aim, name, events = selector.second] {
                bindSelector(*button, events, clientFor(aim, file), name, file.name);
            });
        }
    }

    void noteCustomProperties(Node& node, Properties& properties, const LayoutFile& file) {
        for (const Word& property : properties.takePrefixed('$')) {
            _bindings.push_back([&node, &file, property] {
                auto* client = dynamic_cast<LayoutClient*>(&node);
                // The node itself must accept the property, not the root or the owner. A refusal
                // is only logged.
                if (!client || !client->setCustomProperty(property.key, property.value.text))
                    logInfo("%s:%d: the node has no property '%s'", file.name.c_str(), property.value.line,
                            property.key.c_str());
            });
        }
    }

    /// Nothing can fail any more, so the game's code may now see the nodes.
    void finish() {
        // Three separate passes, so that members are bound and timelines attached throughout the
        // tree before the first onLayoutLoaded() runs. In the last pass children hear before their
        // parents.
        for (const auto& bind : _bindings)
            bind();
        for (const Ref<Node>& node : _nodes)
            if (const auto timelines = _timelines.find(node); timelines != _timelines.end())
                attachTimelines(*node, std::move(timelines->second));
        for (const Ref<Node>& node : _nodes)
            if (auto* client = dynamic_cast<LayoutClient*>(node.get()))
                client->onLayoutLoaded();
    }

    static void attachTimelines(Node& root, std::vector<Timeline> timelines) {
        const auto automatic = std::ranges::find(timelines, true, &Timeline::autoplays);
        // Copied before the move below, which would leave the iterator pointing into a vector that
        // has been given away. If several timelines autoplay, only the first one starts.
        const std::string first = automatic == timelines.end() ? std::string() : automatic->name;
        const auto player = make<Timelines>(root, std::move(timelines));
        root.setAttachment(player);
        if (!first.empty())
            player->play(first);
    }

    const NodeLoaderLibrary& _classes;
    LayoutClient* _owner;
    // A deque, because appending leaves references to its elements valid: files that are still
    // being read, and the bindings, hold such references while includes add more.
    std::deque<LayoutFile> _files;
    /// Children before their parents.
    std::vector<Ref<Node>> _nodes;
    std::vector<std::function<void()>> _bindings;
    TimelinesByRoot _timelines;

    // These allowances only shrink during a load, and the next load starts with a new reader and
    // full ones.
    std::size_t _bytesLeft = format::kMostBytesPerLoad;
    std::size_t _keysLeft = KeyList::kMostKeysPerLoad;
    int _nodesLeft = 5000;
    int _particlesLeft = 20'000;
    int _skeletonsLeft = 32;
};

} // namespace

void NodeLoaderLibrary::add(const std::string& className, Ref<NodeLoader> loader) {
    // Adding a class name again replaces its loader.
    _loaders[className] = std::move(loader);
}

// The library still owns the loader, so the pointer is good only until that name is added again or
// the library goes.
const NodeLoader* NodeLoaderLibrary::find(const std::string& className) const {
    const auto found = _loaders.find(className);
    return found == _loaders.end() ? nullptr : found->second.get();
}

Ref<Node> loadLayout(const std::string& file, const NodeLoaderLibrary& classes, LayoutClient* owner) {
    try {
        // The reader is a temporary, so its queue and its references to nodes go with it, and
        // after a failure so does the unfinished tree.
        return LayoutReader(classes, owner).load(file);
    } catch (const LoadFailed&) {
        return nullptr;
    }
}

} // namespace engine
