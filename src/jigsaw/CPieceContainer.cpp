/*
 * Builds a group as a stack of layers around its first piece, joins groups, and draws the result
 * from one baked picture. Each piece spreads its sprites over the layers, at the offset it has
 * from the first piece in the finished picture. A merge takes over the other group's pieces,
 * lights the seam from the old cell maps, and only then rebuilds the maps through setTpos. A new
 * piece or a change of shadow drops _baked, and the next draw in view makes it again, unless
 * _animated is set.
 */
#include "jigsaw/CPieceContainer.h"

#include "board/CellMath.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Clipping.h"
#include "engine/scene/RenderTexture.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/util/Touches.h"
#include "jigsaw/CJigsawBoard.h"
#include "jigsaw/CPiece.h"

using namespace engine;

namespace {

constexpr int kFewestPiecesToLock = 12;
constexpr int kJoinedSheenLayerOpacity = 127;

} // namespace

// The first piece's center is the node's origin, so the picture's corner lies at minus that
// center: a center of (250, 150) gives (-250, -150). _grid must stay declared before _picOrigin,
// which is computed from it.
CPieceContainer::CPieceContainer(int id, Vec2 cell, CJigsawBoard* board)
    : _board(board), _grid(board->pieceGrid()), _picOrigin(-_grid.centerInPicture(id)) {
    _shadowUpLayer = addLayer(kShadowUpZ);
    _shadowDownLayer = addLayer(kShadowDownZ);
    _clipContent = addClippedLayer(kSkeletonsZ);
    _sLightLayer = addLayer(kSheenZ);
    _lightLayer = addLayer(kGlowZ);
    _rectContent = addClippedLayer(kGlowZ);
    _lineLayer = addLayer(kLinesZ);
    _sLightLayer->setFadesChildren(true);

    // The layers must exist before adoptPiece fills them, and the piece must be in _pieceVec
    // before setTpos asks for firstPieceId.
    adoptPiece(make<CPiece>(id, board));
    setTpos(cell);
    setPosition(board->position(cell, kAnchorCenter));
    setLifted(false);
}

CPieceContainer::~CPieceContainer() = default;

Node* CPieceContainer::addLayer(int zOrder) {
    const auto layer = make<Node>();
    addChild(layer, zOrder);
    return layer;
}

// Gives the inner node, not the clip, so that what is added to it is cut off at the edges of the
// whole picture.
Node* CPieceContainer::addClippedLayer(int zOrder) {
    const auto clip = make<RectClip>(Rect{_picOrigin, _grid.pictureSize()});
    const auto content = make<Node>();
    clip->addChild(content);
    addChild(clip, zOrder);
    return content;
}

// Pushing the piece first makes firstPieceId valid even for the very first one, whose offset is
// then zero.
void CPieceContainer::adoptPiece(CPiece* piece) {
    _pieceVec.push_back(piece);
    const std::pair<Node*, Node*> placings[] = {
        {this, piece},
        {_lightLayer, piece->getPieceLight()},
        {_lineLayer, piece->getPieceLine()},
        {_sLightLayer, piece->getPieceSLight1()},
        {_shadowUpLayer, piece->getPieceShadowUp()},
        {_shadowDownLayer, piece->getPieceShadowDown()},
    };
    for (const auto& [layer, node] : placings) {
        layer->addChild(node);
        node->setPosition(_grid.pointsBetween(firstPieceId(), piece->getPieceId()));
    }
    _baked.reset();
}

int CPieceContainer::firstPieceId() const {
    return _pieceVec.front()->getPieceId();
}

std::vector<int> CPieceContainer::pieceIds() const {
    std::vector<int> ids;
    for (const CPiece* piece : _pieceVec)
        ids.push_back(piece->getPieceId());
    return ids;
}

bool CPieceContainer::holds(int id) const {
    return std::ranges::find(_pieceVec, id, &CPiece::getPieceId) != _pieceVec.end();
}

bool CPieceContainer::isTouchedBy(const Touch& touch) const {
    return std::ranges::any_of(_pieceVec,
                               [&](const CPiece* piece) { return isTouchedInNode(piece->getPieceSprite(), touch); });
}

void CPieceContainer::setTpos(Vec2 cell) {
    _tpos = cell;
    _tposIdMap.clear();
    for (const int id : pieceIds())
        _tposIdMap[cell + _grid.cellsBetween(firstPieceId(), id)] = id;
    updateCanMerge();
}

void CPieceContainer::updateCanMerge() {
    _canMergeMap = _grid.wantedNeighbours(_tposIdMap);
}

void CPieceContainer::lift() {
    setZOrder(kLiftedZOrder);
    setLifted(true);
}

void CPieceContainer::setLifted(bool lifted) {
    _state = lifted ? State::Lifted : State::Resting;
    _shadowUpLayer->setVisible(lifted);
    _shadowDownLayer->setVisible(!lifted);
    _baked.reset();
}

// Leaves `merged` without pieces, so its firstPieceId must not be called afterwards. Its cell maps
// stay as they were, for lightSeam.
void CPieceContainer::mergeWithContainer(CPieceContainer* merged) {
    for (CPiece* piece : std::exchange(merged->_pieceVec, {}))
        adoptPiece(piece);
    for (CPiece* piece : _pieceVec)
        piece->softenEdges();
    _sLightLayer->setOpacity(kJoinedSheenLayerOpacity);

    // The tag holds the record's sid. The record is needed to place the skeleton anew, as its
    // position depends on this group's _picOrigin.
    for (Skeleton* skeleton : std::exchange(merged->_spineVec, {}))
        adoptSpine(skeleton, _board->getSpineCfgBySid(skeleton->tag()));
    for (Sprite* copy : std::exchange(merged->_spineBgVec, {}))
        adoptSpineBg(copy);

    // Has to come before setTpos, which replaces this group's maps with those of the joined group.
    lightSeam(*merged);
    setTpos(_tpos);
}

/// Needs the maps of both groups as they were before the merge. The side that was moved last glows brighter.
void CPieceContainer::lightSeam(const CPieceContainer& merged) {
    // By now _pieceVec holds the pieces of both sides. With last drops 3 here and 5 in `merged`,
    // the seam pieces from `merged` glow bright and the others dim; with equal numbers this
    // group's own side is the bright one.
    const std::vector<int> theirSide = fittingPieces(_canMergeMap, merged._tposIdMap);
    const std::vector<int> ownSide = fittingPieces(merged._canMergeMap, _tposIdMap);
    const bool theyMovedLast = _movedId < merged._movedId;
    for (CPiece* piece : _pieceVec) {
        if (isAmong(piece->getPieceId(), theirSide))
            piece->playPieceHilight(theyMovedLast);
        else if (isAmong(piece->getPieceId(), ownSide))
            piece->playPieceHilight(!theyMovedLast);
    }
}

// Comparing the first piece's cell is enough, since the others keep their arrangement around it.
void CPieceContainer::checkPCLock() {
    if (_locked || pieceCount() < kFewestPiecesToLock || _tpos != homeTpos())
        return;
    if (std::ranges::none_of(pieceIds(), [this](int id) { return _grid.isCorner(id); }))
        return;
    _locked = true;
    for (CPiece* piece : _pieceVec)
        piece->playPieceHilight(false);
}

void CPieceContainer::drawWithChildren(Renderer& renderer, const Affine& toWorld) {
    if (_animated)
        return Node::drawWithChildren(renderer, toWorld);
    // Baking waits until the group comes into view. The glow is kept out of the picture and drawn
    // separately, so it can fade without a new bake.
    if (!_baked && renderer.canSee(drawnArea(), toWorld))
        _baked = bake();
    if (_baked)
        _baked->drawTree(renderer, toWorld);
    _lightLayer->drawTree(renderer, toWorld);
}

/// The pieces and their shadows, on whole points and with a clear border for smoothing.
Rect CPieceContainer::drawnArea() const {
    Rect area;
    for (const CPiece* piece : _pieceVec) {
        for (const Sprite* sprite :
             {piece->getPieceLine(), isLifted() ? piece->getPieceShadowUp() : piece->getPieceShadowDown()})
            area = area.united(sprite->transformToParent().apply(sprite->frame()->trimmedBounds()));
    }
    // Edges at -50.3 and 50.3 become -52 and 52: rounded outward, then one point more on each
    // side.
    const Vec2 corner{std::floor(area.minX()) - 1, std::floor(area.minY()) - 1};
    return {corner, {std::ceil(area.maxX()) + 1 - corner.x, std::ceil(area.maxY()) + 1 - corner.y}};
}

Ref<Sprite> CPieceContainer::bake() const {
    const Rect area = drawnArea();
    const auto canvas = make<RenderTexture>(static_cast<int>(area.size.width), static_cast<int>(area.size.height));
    canvas->begin();
    for (Node* child : children()) {
        // The shift brings the area's corner to the canvas's origin; placing the finished sprite
        // at the area's center undoes it.
        if (child != _lightLayer)
            child->drawTree(renderer(), Affine::translation(-area.origin));
    }
    canvas->end();

    const auto picture = make<Sprite>(canvas->texture());
    picture->setFlippedY(true);
    picture->setPosition(area.center());
    return picture;
}

// A group of 5 comes before a group of 2 and so lies beneath it, where it cannot bury the smaller
// one.
bool bePCZorderLess(const CPieceContainer* a, const CPieceContainer* b) {
    return a->pieceCount() != b->pieceCount() ? a->pieceCount() > b->pieceCount() : a->zOrder() < b->zOrder();
}
