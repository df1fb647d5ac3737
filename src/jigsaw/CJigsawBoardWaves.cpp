// The order in which the board itself brings pieces into play, and where it puts them.
#include "board/CellMath.h"
#include "data/CbCfg.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/file/Files.h"
#include "framework/util/Time.h"
#include "jigsaw/CJigsawBoard.h"
#include "jigsaw/CPieceContainer.h"
#include "jigsaw/PieceOrders.h"

using namespace engine;

namespace {

constexpr std::size_t kMostGroupsBeforeWave = 2;
/// By these last waves the grid is crowded: they may land beside a group, and below the picture.
constexpr int kLateWaves = 4;

// Appends, so the orders of earlier deals stay in the log.
void logAppearOrder(const std::vector<int>& ids) {
    const std::vector<int> now = getCurrentDateTime();
    const std::string date = formatText("%d/%d/%d %d:%d:%d", now[0], now[1], now[2], now[3], now[4], now[5]);
    files().append(files().writablePath() + "/jigsawLog.txt",
                   "-------------\n" + date + "\n" + json11::Json(ids).dump() + "\n");
}

} // namespace

CJigsawBoard::Cells CJigsawBoard::floodFrom(Vec2 cell) const {
    return grid().searchSameValuePos(cell, {}, std::equal_to{}, true);
}

Vec2 CJigsawBoard::randomCell() const {
    return {rng().below(_pieceGrid.cols), rng().below(_pieceGrid.rows)};
}

std::vector<int> CJigsawBoard::getLastPutRadiusPieceIds(Vec2 cell) const {
    std::vector<int> ids;
    for (const Vec2 reached : floodFrom(cell))
        ids.push_back(getPieceIdFromVec(reached));
    return ids;
}

// The order is kept as home cells, not ids. completedOrder gets the piece count as well, so that a
// partial list can be filled up.
void CJigsawBoard::setAppearOrder(const std::vector<int>& ids) {
    _appearOrder.clear();
    for (const int id : completedOrder(ids, _pieceGrid.pieceCount()))
        _appearOrder.push_back(getPieceShouldPutVec(id));
}

// Picks one of the level's own lists at random. A level without lists gets the cells in the order
// in which a flood from a random cell reaches them.
void CJigsawBoard::initPieceAppearOrder() {
    const auto& orders = _levelCfg.appearLists;
    if (orders.empty())
        _appearOrder = floodFrom(randomCell());
    else
        setAppearOrder(orders[rng().below(static_cast<int>(orders.size()))]);
}

void CJigsawBoard::checkAppearPieces() {
    // With a tray, the board deals waves only while the guide runs. After that the player brings
    // the pieces in.
    if (usesTray() && !isGuiding())
        return;
    // A wave comes when two groups or fewer are left; with three, nothing happens. If the new
    // pieces leave no more than two groups, the next wave follows at once.
    while (!_over && _pieceContainers.size() <= kMostGroupsBeforeWave &&
           _pieceAppearWaveIdx < std::ssize(_appearWaves)) {
        // The index moves on before cellsForWave is called, which is why that method sees the
        // first wave as 1.
        const int pieces = _appearWaves[_pieceAppearWaveIdx++];
        const Cells cells = cellsForWave(_pieceAppearWaveIdx, pieces);
        for (int index = 0; index < pieces && _pieceAppearOrderIdx < std::ssize(_appearOrder); ++index) {
            const Vec2 home = _appearOrder[_pieceAppearOrderIdx++];
            const int id = getPieceIdFromVec(home);
            // On a board without room, pieces pile up.
            const Vec2 cell = cells.empty() ? home : cells[index % cells.size()];
            // A piece that is already on the board, or whose home is off the grid, still uses up
            // its turn, so a wave may bring fewer pieces than planned. When cells run short they
            // are used again: with 3 cells, the fourth piece goes to the first.
            if (grid().beValidLoc(home) && !isAmong(id, pieceIdsOnBoard()))
                createPieceContainer(id, cell);
        }
    }
}

/// `wave` counts from 1.
CJigsawBoard::Cells CJigsawBoard::cellsForWave(int wave, int pieces) const {
    const auto& guideCells = dealingPlan(_levelCfg.sizeType).guideWaveCells;
    // Guide waves have fixed cells, and wave 1 uses entry 0. Waves beyond that list are placed
    // like any other.
    if (isGuiding() && wave <= std::ssize(guideCells))
        return guideCells[wave - 1];

    // Of 10 waves, 7 to 10 are late, since 10 - 4 = 6. The signed size matters: with 3 waves the
    // limit is -1 and all are late, where an unsigned one would wrap round.
    const bool late = wave > std::ssize(_appearWaves) - kLateWaves;
    Cells occupied;
    for (const CPieceContainer* group : _pieceContainers) {
        for (const auto& [cell, id] : group->piecesByCell())
            occupied.push_back(cell);
        // Early waves also keep off the cells where a group wants its neighbours, so new pieces do
        // not land right beside it.
        if (!late) {
            for (const auto& [cell, id] : group->wantedNeighbours())
                occupied.push_back(cell);
        }
    }

    Cells cells = blankPosArr(true, occupied);
    if (late || g_bCfg->appearAll || std::ssize(cells) < pieces) {
        // Adds the free cells of the row just below the picture, whose index equals the number of
        // rows. Walking from right to left while inserting at the front leaves them in order from
        // left to right, ahead of the other cells, so they are filled first.
        for (int column = _pieceGrid.cols - 1; column >= 0; --column) {
            if (const Vec2 below{column, _pieceGrid.rows}; !isAmong(below, occupied))
                cells.insert(cells.begin(), below);
        }
    }
    return cells;
}

void CJigsawBoard::dealForAutoplay() {
    // Always drawn, but replaced below when the fixed order is switched on. Only a drawn order is
    // logged, as ids, the form that setAppearOrder takes.
    initPieceAppearOrder();
    if (g_bCfg->appearOrderOff) {
        setAppearOrder(g_fixedAutoplayOrder);
    } else {
        std::vector<int> ids;
        for (const Vec2 home : _appearOrder)
            ids.push_back(getPieceIdFromVec(home));
        logAppearOrder(ids);
    }
    checkAppearPieces();
}
