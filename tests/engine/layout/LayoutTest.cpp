/*
 * Loads small layouts written as text and checks the nodes, bindings and timelines that come out,
 * or the single line logged when a layout is refused. Each text passes through load(), which
 * stores it as main.ccbi and reads it back with a library that knows two extra root classes. Panel
 * records what the loader and its controls tell it, and so serves both as a root and as an outside
 * owner.
 */
#include "engine/layout/Layout.h"

#include "engine/core/Options.h"
#include "engine/core/Random.h"
#include "engine/layout/Timelines.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "support/OnStage.h"

using namespace engine;
using namespace test;
using Texts = std::vector<std::string>;

namespace {

class Panel : public Layer, public LayoutClient {
public:
    // A name bound twice is refused, and the first node keeps it.
    bool bindMember(const std::string& name, Node& node) override { return members.emplace(name, &node).second; }
    ControlHandler findSelector(const std::string& name) override {
        // The handler holds a bare pointer to this panel, so it must not be called once the panel
        // is gone. It records the name and the event's number, such as "onMine32".
        return [this, name](Node*, ControlEvent event) {
            calls.push_back(name + std::to_string(static_cast<int>(event)));
        };
    }
    bool setCustomProperty(const std::string& name, const std::string& value) override {
        calls.push_back(name + "=" + value);
        return true;
    }
    // Notes whether members and timelines were already there at the moment of the call, which a
    // check after loading could not tell.
    void onLayoutLoaded() override { wasCompleteWhenLoaded = !members.empty() && timelinesOf(*this); }

    std::map<std::string, Node*> members;
    Texts calls;
    bool wasCompleteWhenLoaded = false;
};

/// A root that brings the sheet whose frames its nodes show, as scene classes do.
class Starry : public Layer {
public:
    // The sheet is loaded while the root is being constructed, before its children look for their
    // images.
    Starry() { spriteFrames().addSheet("sheet.plist"); }
};

class Layouts : public OnStage {
protected:
    Layouts() {
        classes->add("Panel", make<LoaderOf<Panel>>());
        classes->add("Starry", make<LoaderOf<Starry>>());
    }

    Ref<Node> load(std::string_view text, LayoutClient* owner = nullptr) {
        writeFile("main.ccbi", text);
        return loadLayout("main.ccbi", *classes, owner);
    }

    Ref<NodeLoaderLibrary> classes = make<NodeLoaderLibrary>();
};

TEST_F(Layouts, LengthsFollowTheParentAndTheScreen) {
    director().setScreenSize({600, 1400});
    writeImage("sky.png", 100, 100);
    const auto root = load(R"(
layer  // the screen
  node #bar size=100%-40,10vh anchor=top \
      at=50%,100%-20
    node #dot at=25%+5,50vw
  sprite sky.png #cover cover
  sprite sky.png #fit fit=50%,100% scale=0.5
  sprite sky.png #shrink shrink
)");
    ASSERT_TRUE(root);
    // The width is 600 - 40 = 560 and the height a tenth of 1400. The anchor is the top centre at
    // (300, 1380), so the box starts at 300 - 280 = 20 and 1380 - 140 = 1240.
    EXPECT_EQ(root->childNamed("bar")->boxInParent(), Rect(20, 1240, 560, 140));
    // A percentage refers to the parent, 560 / 4 + 5 = 145, but vw to the screen, 600 / 2 = 300.
    EXPECT_TRUE(near(root->childNamed("bar")->childNamed("dot")->position(), {145, 300}));
    // Covering takes the larger of 600 / 100 and 1400 / 100. Fitting takes the smaller of 3 and
    // 14, then multiplies it by the given 0.5. Shrinking does not enlarge a small image.
    EXPECT_FLOAT_EQ(root->childNamed("cover")->scale(), 14);
    EXPECT_FLOAT_EQ(root->childNamed("fit")->scale(), 1.5f);
    EXPECT_FLOAT_EQ(root->childNamed("shrink")->scale(), 1);
}

TEST_F(Layouts, StylesAndQuotedTexts) {
    writeFile("styles.txt", "style loud color=#f00 tag=1\n");
    // The quoted text contains a quote, an equals sign and two slashes, none of which may end it
    // or start a comment. The node's own tag must beat the style's, although the style is named
    // after it.
    const auto label = load("styles styles.txt\r\nlabel \"a=\\\"b\\\" //c\\n\" tag=2 use=loud\r\n").as<Label>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "a=\"b\" //c\n");
    EXPECT_EQ(label->color(), Color::hex(0xff0000));
    EXPECT_EQ(label->tag(), 2);
}

TEST_F(Layouts, MembersAndSelectorsGoToTheRootOrTheOwner) {
    auto owner = make<Panel>();
    // "@" binds a name in the root and "^" in the owner, both for nodes and for handlers, while
    // "$" sets a property on the root's own class.
    const auto root = show(load(R"(
Panel $mode=hard
  button @mine size=20,20 at=10,10 tap=onMine
  button ^theirs size=20,20 at=50,10 press=^onTheirs
)",
                                owner))
                          .as<Panel>();
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->wasCompleteWhenLoaded);
    EXPECT_EQ(root->members.size(), 1u);
    EXPECT_EQ(owner->members.at("theirs")->memberName(), "theirs");

    tap({10, 10});
    tap({50, 10});
    EXPECT_EQ(root->calls, (Texts{"mode=hard", "onMine32"}));
    // "press" reports both going down and the tap that follows, whereas "tap" above gave one call.
    EXPECT_EQ(owner->calls, (Texts{"onTheirs1", "onTheirs32"}));

    // The sanitizers see it if a handler outlives its owner.
    owner.reset();
    tap({50, 10});
}

TEST_F(Layouts, AnIncludedLayoutHasItsOwnRootAndTimelines) {
    writeFile("card.ccbi", R"(
Panel size=10,10
  node @inner ^outer at=50%,50%
timeline hop
  root offset 0:0,0 0.1:0,30
)");
    // The size given at the include replaces the card's own 10 by 10, so the inner node at 50%,50%
    // sits at (100, 50). For the card, the owner is the root that includes it, which is why one
    // node is bound in both.
    const auto root =
        show(load("Panel\n  include card.ccbi @card size=200,100 at=7,7\ntimeline go\n  card play 0:hop\n"))
            .as<Panel>();
    ASSERT_TRUE(root);
    auto* card = dynamic_cast<Panel*>(root->members.at("card"));
    EXPECT_EQ(card->members.at("inner"), root->members.at("outer"));
    EXPECT_EQ(card->members.at("inner")->position(), Vec2(100, 50));

    timelinesOf(*root)->play("go");
    // The hop takes 0.1 s, or 6 frames, so after 7 it is complete. Its offset of 30 is added to
    // the place given at the include: 7 + 30 = 37.
    runFrames(7);
    EXPECT_EQ(card->position(), Vec2(7, 37));
}

TEST_F(Layouts, AMistakeGivesOneLineAndLeavesTheOwnerUntouched) {
    writeFile("bad.ccbi", "node\n\n  node z=1.5\n");
    // Many of the texts bind "^a" on a good line before the mistake, so an owner bound during
    // parsing would be left with a pointer into a discarded tree. The long name has 59 bytes
    // before a character of two, so a cut at 60 would split that character.
    const std::pair<std::string, std::string> cases[] = {
        {"", "main.ccbi: the layout has no nodes"},
        {"node ^a\nnode", "main.ccbi:2: a layout has one root"},
        {"node ^a\n  Stranger", ":2: unknown kind of node: 'Stranger'"},
        {"node ^a\n  Stranger" + std::string(51, 'r') + "\u00e9s", "'Stranger" + std::string(51, 'r') + "'"},
        {"node ^a\n    node\n  node", ":3: the indentation"},
        {"node ^a colour=#fff", ":1: unknown property: 'colour'"},
        {"node at=1", "2 values"},
        {"node at=nan,1", "expected a length"},
        {"node rotate=99999999999", "expected a number"},
        {"node color=#ggg", "expected a colour"},
        {"label \"open\n", ":1: a quote is not closed"},
        {"label x fontSize=100000", "out of range"},
        {"sprite ../secret.png", "relative file name"},
        {"sprite /etc/secret.png", "relative file name"},
        {"node\ntimeline t\n  sound 0:../x.mp3", ":3: expected a relative file name"},
        {"node ^a\n  include main.ccbi", "nested too deeply"},
        {"node ^a\n  include bad.ccbi", "bad.ccbi:3: expected a whole number"},
        {"node ^a\n  include absent.ccbi", "absent.ccbi"},
        {"node ^a\n  skeleton absent", "absent.atlas"},
        {"node\n  particles count=16000\n  particles count=16000", ":3: too many particles"},
        {"node ^a\ntimeline t\n  b opacity 0:0", ":3: no such node"},
        {"node ^a\ntimeline t\n  a opacity 1:0 0:9", "out of order"},
        {"node ^a\ntimeline t\n  a opacity 0:0 repeat", "must take some time"},
        {"node ^a\ntimeline t\n  a play 0:t", "not a property"},
        {"node ^a\ntimeline t next=u", ":2: no such timeline"},
        {"\x01\x02", "not a text file"},
    };
    const auto owner = make<Panel>();
    // Taken after the owner is made and compared at the end, so a half-built tree that is not
    // released shows up.
    const int objects = Object::liveCount();
    for (const auto& [text, complaint] : cases) {
        EXPECT_FALSE(load(text, owner)) << text;
        EXPECT_TRUE(loggedOnly(complaint));
    }
    EXPECT_TRUE(owner->members.empty());
    EXPECT_EQ(Object::liveCount(), objects);
}

TEST_F(Layouts, IncludesCannotMultiplyWithoutBound) {
    // Each of the six upper levels includes the next one 30 times, which would come to 30^6 = 729
    // million nodes on the last. The nesting itself is shallow, so a limit on depth alone would
    // not stop it.
    for (int level = 0; level < 7; ++level) {
        std::string text = "node\n";
        for (int copy = 0; level < 6 && copy < 30; ++copy)
            text += "  include " + std::to_string(level + 1) + ".ccbi\n";
        writeFile(std::to_string(level) + ".ccbi", text);
    }
    EXPECT_FALSE(loadLayout("0.ccbi", *classes));
    EXPECT_TRUE(loggedOnly("too many nodes"));
}

TEST_F(Layouts, DamagedLayoutsLoadOrFailButNeverCrash) {
    writeImage("a.png", 9, 9);
    const std::string sound = R"(style s at=50%-1,2vh
Panel size=100%,100%
  button a.png ^b use=s size=30,30 insets=1,2,3,4 tap=^go
    particles a.png #p count=9 life=0.1~0.1 endColor=#fff0ff00
  sprite a.png #s fit
timeline t 0.1 autoplay loop reset
  b,s zoom 0:1 0.05:2,3~backOut stagger=0.01 repeat
  s image 0.02:a.png
  p emit 0:yes
)";
    // The fixed seed lets a failing round be repeated.
    Random chance(1);
    int loaded = 0;
    for (int round = 0; round < 1500; ++round) {
        std::string text = sound;
        const int size = static_cast<int>(text.size());
        // Swaps up to three characters for up to three taken from elsewhere in the good text, so
        // the damage is made of the format's own signs and often still parses.
        text.replace(chance.below(size), chance.below(4), sound, chance.below(size), chance.below(4));
        if (const auto root = show(load(text))) {
            ++loaded;
            // Running some frames puts the timeline, which starts by itself, and the particles to
            // work on the damaged values.
            runFrames(8);
            root->removeFromParent();
        }
    }
    // Without this, the test would also pass if every damaged text were refused at once.
    EXPECT_GT(loaded, 50);
}

TEST_F(Layouts, OptionsDecideOnSheetsAndCascading) {
    writeImage("star.png", 9, 9);
    writeImage("sheet.png", 32, 32);
    writeFile("sheet.plist", R"(<plist><dict><key>frames</key><dict><key>star.png</key><dict>
        <key>frame</key><string>{{0,0},{20,20}}</string><key>offset</key><string>{0,0}</string>
        <key>sourceSize</key><string>{20,20}</string></dict></dict></dict></plist>)");
    // The file is 9 pixels wide and the frame of the same name 20, so the size tells which was
    // used. The order of the loads matters: the first must come before the sheet is in the cache,
    // and the last finds its frame there because an earlier load brought it in.
    options().layoutIgnoresSheets = true;
    EXPECT_EQ(load("sprite star.png@sheet.plist")->size(), Size(9, 9));
    options().layoutIgnoresSheets = false;
    EXPECT_EQ(load("sprite star.png@sheet.plist")->size(), Size(20, 20));
    EXPECT_EQ(load("sprite star.png")->size(), Size(9, 9));
    options().layoutIgnoresSheets = true;
    EXPECT_EQ(load("sprite star.png")->size(), Size(20, 20));

    const auto innermostOpacity = [&](const std::string& root) {
        // Only the root is given an opacity, so the node two levels down shows 100 if it is passed
        // on at every level and 255 if not.
        return load(root + " opacity=100\n  node\n    node")->children()[0]->children()[0]->shownOpacity();
    };
    EXPECT_EQ(innermostOpacity("node"), 255);
    EXPECT_EQ(innermostOpacity("node cascade"), 100);
    options().layoutCascadesOpacity = true;
    EXPECT_EQ(innermostOpacity("node"), 100);
}

TEST_F(Layouts, ImagesAreReadAheadOnlyWhereTheWholeFileIsShown) {
    writeImage("star.png", 9, 9);
    writeImage("sky.png", 8, 8);
    writeImage("sheet.png", 32, 32);
    writeFile("sheet.plist", R"(<plist><dict><key>frames</key><dict><key>star.png</key><dict>
        <key>frame</key><string>{{0,0},{20,20}}</string><key>offset</key><string>{0,0}</string>
        <key>sourceSize</key><string>{20,20}</string></dict></dict></dict></plist>)");
    options().layoutIgnoresSheets = true;
    // The root brings a sheet with a frame called star.png, so that sprite needs no file. No frame
    // is called sky.png, so its file has to be loaded.
    const auto root = load("Starry\n  sprite star.png\n  node\n    sprite sky.png\n    sprite sky.png");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->children()[0]->size(), Size(20, 20));
    EXPECT_EQ(root->children()[1]->children()[1]->size(), Size(8, 8));
    EXPECT_TRUE(textures().find("sky.png"));
    // The root's sheet has a frame of that name, so the file must not take memory.
    EXPECT_FALSE(textures().find("star.png"));
}

} // namespace
