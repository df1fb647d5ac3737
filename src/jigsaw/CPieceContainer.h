// A group of jigsaw pieces that moves, merges and locks as one. Its pieces keep the arrangement of the finished
// picture around the first of them, which lies at the node's origin.
#pragma once

#include "engine/scene/Node.h"
#include "jigsaw/PieceGrid.h"

class CJigsawBoard;
class CPiece;
struct sceneSpineCfg;

namespace engine {
class Skeleton;
class Sprite;
struct Touch;
} // namespace engine

class CPieceContainer : public engine::Node {
public:
    static constexpr int kLiftedZOrder = 10000;

    /// A group of one piece, resting on `cell`.
    CPieceContainer(int id, engine::Vec2 cell, CJigsawBoard* board);
    ~CPieceContainer() override;

    /// In the order of joining.
    const std::vector<CPiece*>& getPieceVec() const { return _pieceVec; }
    int pieceCount() const { return static_cast<int>(_pieceVec.size()); }
    int firstPieceId() const;
    bool holds(int id) const;
    bool isTouchedBy(const engine::Touch& touch) const;

    /// The cell of the first piece. It changes only when the group comes to rest.
    engine::Vec2 getTpos() const { return _tpos; }
    /// Does not move the node.
    void setTpos(engine::Vec2 cell);
    engine::Vec2 homeTpos() const { return _grid.homeOf(firstPieceId()); }
    const PieceMap& piecesByCell() const { return _tposIdMap; }
    const PieceMap& wantedNeighbours() const { return _canMergeMap; }
    void updateCanMerge();

    /// Raises the group above all others.
    void lift();
    /// Changes only the shadow: the group stays on top until its cell is restacked.
    void setLifted(bool lifted);
    bool isLifted() const { return _state == State::Lifted; }

    /// The number of the player's last drop of this group; 0 when there was none.
    int getMovedId() const { return _movedId; }
    void setMovedId(int movedId) { _movedId = movedId; }
    bool getLocked() const { return _locked; }
    void setLocked(bool locked) { _locked = locked; }

    /// Takes over all that `merged` holds, and lights the seam.
    void mergeWithContainer(CPieceContainer* merged);
    /// Locks a large group that lies where it belongs and reaches a corner of the picture.
    void checkPCLock();

    /// The pieces flash and vanish in the order of `ids`, which bares the whole picture; then that comes to life.
    void playOverFlashAni(const std::vector<int>& ids);
    /// Starts the skeletons whose trigger pieces are all here. Gives whether any started.
    bool checkAddSpineAnis();
    /// Makes this group's pieces the trigger of the board's first skeleton or, for a lone piece, of a copy of it.
    void dealChangeSpineCfg();
    const std::vector<engine::Skeleton*>& getSpineVec() const { return _spineVec; }
    /// Copies of the pieces that lie under the skeletons.
    const std::vector<engine::Sprite*>& getSpineBgVec() const { return _spineBgVec; }

protected:
    void drawWithChildren(engine::Renderer& renderer, const engine::Affine& toWorld) override;

private:
    enum class State { Resting = 1, Lifted = 2 };

    static constexpr int kShadowUpZ = -9;
    static constexpr int kShadowDownZ = -8;
    static constexpr int kSkeletonsZ = -5;
    static constexpr int kWholePictureZ = -1;
    static constexpr int kSheenZ = 3;
    static constexpr int kGlowZ = 5;
    static constexpr int kLinesZ = 6;

    Node* addLayer(int zOrder);
    Node* addClippedLayer(int zOrder);
    void adoptPiece(CPiece* piece);
    void lightSeam(const CPieceContainer& merged);
    std::vector<int> pieceIds() const;

    void playShine(engine::Sprite* wholePicture);
    void startSpine(const sceneSpineCfg& record, engine::Skeleton* skeleton);
    void adoptSpine(engine::Skeleton* skeleton, const sceneSpineCfg& record);
    void adoptSpineBg(engine::Sprite* copy);

    engine::Rect drawnArea() const;
    engine::Ref<engine::Sprite> bake() const;

    CJigsawBoard* _board;
    PieceGrid _grid;
    State _state = State::Resting;
    int _movedId = 0;
    bool _locked = false;
    engine::Vec2 _tpos;
    /// The bottom-left corner of the whole picture, in the group's space.
    engine::Vec2 _picOrigin;
    PieceMap _tposIdMap;
    PieceMap _canMergeMap;

    // All of these belong to the node tree.
    std::vector<CPiece*> _pieceVec;
    std::vector<engine::Skeleton*> _spineVec;
    std::vector<engine::Sprite*> _spineBgVec;
    Node* _shadowUpLayer;
    Node* _shadowDownLayer;
    Node* _clipContent;
    Node* _sLightLayer;
    Node* _lightLayer;
    Node* _rectContent;
    Node* _lineLayer;

    /// All layers but the glow as one picture: one draw call in place of four. Dropped whenever they change.
    engine::Ref<engine::Sprite> _baked;
    /// The layers change from frame to frame, so they are drawn one by one.
    bool _animated = false;
};

/// The stacking order on one cell, from the bottom: bigger groups first, equal ones as they lie.
bool bePCZorderLess(const CPieceContainer* a, const CPieceContainer* b);
