// The jigsaw scene on a screen of 640 × 1136, with a finger.
#pragma once

#include "app/AppShell.h"
#include "data/CDataCenter.h"
#include "data/CbCfg.h"
#include "data/PictureList.h"
#include "engine/core/Journal.h"
#include "engine/file/Files.h"
#include "engine/store/Store.h"
#include "jigsaw/CJigsawBoard.h"
#include "jigsaw/CJigsawGameLayer.h"
#include "jigsaw/CPieceContainer.h"
#include "support/JavaRecorder.h"
#include "support/OnStage.h"
#include "support/Sounds.h"

#include <gmock/gmock.h>

namespace test {

// The helpers are static and keep nothing: they ask the director for the scene on stage, so they
// serve whichever board was opened last.
class JigsawFixture : public OnStage {
protected:
    using Vec2 = engine::Vec2;

    /// Has no guide.
    static constexpr int kPicture = 2;
    static constexpr float kTrayY = 174;

    // The settings are stored before the launch, so that the app starts with them.
    JigsawFixture() {
        engine::store().setBool("already_open", true);
        engine::store().setInt("user_group", 7);
        AppShell().onLaunch();
    }

    // A failed ASSERT_TRUE leaves only this function, not the test that called it.
    static void open(const json11::Json::object& argument) {
        engine::director().clearStage();
        ASSERT_TRUE(goToScene("jigsawGameLayer.ccbi", argument));
        runFor(0.6);
    }
    static void open(int picture = kPicture) { open({{"playLvl", picture}}); }

    // Pictures count from 1, the array from 0. The file goes by the picture's name, and the fixed
    // ending means that only a board of size type 0 in classic mode reads it.
    static std::string stateFile(int picture = kPicture) {
        return engine::files().writablePath() + "block_gamesave_jigsaw_level_" + g_levelsCfgArr[picture - 1].name +
               "_sizeType0_classic";
    }
    static void openSaved(const std::string& state) {
        // Cleared before the write, so that nothing the old scene may save on leaving can replace
        // this state.
        engine::director().clearStage();
        engine::files().write(stateFile(), state);
        open();
    }
    /// Opens a board on which these pieces lie.
    static void openWith(const std::map<int, Vec2>& cells) {
        // Pieces that lie next to each other as they do at home open as one group.
        json11::Json::array pieces;
        for (const auto& [id, cell] : cells)
            pieces.push_back(
                json11::Json::object{{"jid", id}, {"pos", json11::Json::object{{"x", cell.x}, {"y", cell.y}}}});
        openSaved(json11::Json(json11::Json::object{{"_board", pieces}}).dump());
    }
    /// The pieces from `first` to `last`, that many cells from home.
    static std::map<int, Vec2> block(int first, int last, Vec2 shift = {}) {
        // On the 6 × 8 grid piece 7 is at home on (0, 6); a shift of (0, -1) puts it on (0, 5).
        std::map<int, Vec2> cells;
        for (int id = first; id <= last; ++id)
            cells[id] = PieceGrid{6, 8}.homeOf(id) + shift;
        return cells;
    }

    // The cast throws once another kind of scene has taken the stage.
    static CJigsawGameLayer& layer() {
        return dynamic_cast<CJigsawGameLayer&>(*engine::director().scene()->children().front());
    }
    static CJigsawBoard& board() { return *layer().board(); }
    static std::size_t groupCount() { return board().getPieceContainerVec().size(); }
    // Null for a piece that is still in the tray. A merge leaves one group of two, so ask again
    // after it.
    static CPieceContainer* groupOf(int id) {
        for (CPieceContainer* group : board().getPieceContainerVec())
            if (group->holds(id))
                return group;
        return nullptr;
    }
    static Vec2 at(Vec2 cell) { return layer().boardNode()->toWorld(board().position(cell, kAnchorCenter)); }
    // False also for a name that the scene does not have.
    static bool shows(const char* member) { return layer().member(member) && layer().member(member)->isShown(); }
    static std::vector<int> tray() {
        std::vector<int> ids;
        // Held in a local, since array_items() refers into the Json, which must outlive the loop.
        const json11::Json profile = layer().getPiecesBottomProfile();
        for (const json11::Json& id : profile.array_items())
            ids.push_back(id.int_value());
        return ids;
    }
    static Vec2 slot(int index) { return layer().tray()->getContainer()->toWorld(layer().tray()->getIdxPostion(index)); }

    // Leaves the finger down, for tests of what happens in the middle of a drag.
    static void carry(Vec2 from, Vec2 to, int finger = 0) {
        engine::input().touchDown(from, finger);
        engine::input().touchMove(from + Vec2{0, 15}, finger);
        engine::input().touchMove(to, finger);
    }
    static void drag(Vec2 from, Vec2 to, int finger = 0) {
        carry(from, to, finger);
        engine::input().touchUp(to, finger);
        runFor(0.7);
    }
    /// As if the piece had been dragged out of the tray.
    static void drop(int id, Vec2 cell) {
        // No touch is involved, so a hint that refuses drags does not stop it.
        board().createPieceContainer(id, cell, board().position(cell, kAnchorCenter));
        runFor(0.2);
    }

    /// A button of the scene or of a popup, by its member name.
    static void press(const std::string& name, double thenWait = 0.6) {
        const engine::Node* button = findMember(layer(), name);
        ASSERT_TRUE(button) << name;
        tap(button->boxInWorld().center());
        runFor(thenWait);
    }
    static const engine::Node* findMember(const engine::Node& node, const std::string& name) {
        // Children are searched before the node itself, so within a branch the deeper of two nodes
        // with one name is found.
        for (const engine::Node* child : node.children())
            if (const engine::Node* found = findMember(*child, name))
                return found;
        return node.memberName() == name ? &node : nullptr;
    }
};

} // namespace test
