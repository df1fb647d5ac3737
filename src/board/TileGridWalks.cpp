// Line walks, flood fill, shortest paths and runs of equal gids.
#include "board/TileGrid.h"

#include "board/CellMath.h"
#include "board/Shuffle.h"

#include <algorithm>
#include <optional>

using engine::Vec2;
using Cells = TileGrid::Cells;

namespace {

/// A set of cells of one grid.
class CellSet {
public:
    // Membership is one flag per cell in row order, sized once from the grid. Neither `contains`
    // nor `insert` checks bounds, so callers must rule out cells outside the grid first.
    explicit CellSet(const TileGrid& grid) : _cols(grid.getCols()), _members(grid.getCols() * grid.getRows()) {}

    bool contains(const Vec2& cell) const { return _members[indexOf(cell)]; }
    void insert(const Vec2& cell) { _members[indexOf(cell)] = true; }

private:
    int indexOf(const Vec2& cell) const { return rowOf(cell) * _cols + columnOf(cell); }

    int _cols;
    std::vector<bool> _members;
};

/// Two edges that meet in a corner, with the corner listed once.
Cells joinedAtCorner(Cells first, const Cells& second) {
    // The last cell of `first` is the first of `second`, so that one is skipped; an empty `second`
    // has nothing to skip. In a 3 by 2 grid, top (2,0) (1,0) (0,0) and left (0,0) (0,1) join into
    // four cells.
    if (!second.empty())
        first.insert(first.end(), second.begin() + 1, second.end());
    return first;
}

/// Gathers the runs of one line, cell by cell.
class RunCollector {
public:
    // A minimum of 1 keeps `endRun` from storing empty runs when it is called with nothing
    // gathered.
    RunCollector(int minLen, std::vector<Cells>& runs) : _minLen(std::max(minLen, 1)), _runs(runs) {}

    // Leaves `_gid` alone, so wilds extend the current run, or open one whose gid is still
    // undecided.
    void addWild(const Vec2& cell) {
        _run.push_back(cell);
        ++_trailingWilds;
    }

    void add(const Vec2& cell, int gid) {
        if (_gid != gid) {
            // Wild cells that a run too short could not use go to the next one.
            const auto shared = isLongEnough() ? 0 : _trailingWilds;
            // With a minimum of 3 and W wild, 4 W 5 5 drops the short run 4 W but hands W on,
            // giving W 5 5. In 4 4 W 5 5 the first run is long enough and keeps W, so 5 5 starts
            // alone. The copy must be taken before `endRun` clears `_run`.
            Cells next(_run.end() - shared, _run.end());
            endRun();
            _run = std::move(next);
            _gid = gid;
        }
        _run.push_back(cell);
        _trailingWilds = 0;
    }

    void endRun() {
        if (isLongEnough())
            _runs.push_back(_run);
        _run.clear();
        _gid.reset();
        _trailingWilds = 0;
    }

private:
    bool isLongEnough() const { return std::ssize(_run) >= _minLen; }

    int _minLen;
    std::vector<Cells>& _runs;
    Cells _run;
    std::optional<int> _gid;
    int _trailingWilds = 0;
};

} // namespace

void TileGrid::_buildTravelInfo() {
    // Each list runs counter-clockwise along the edge, or the two edges, that its direction points at.
    Cells top, right, bottom, left;
    // The extra test on the other dimension leaves all lists empty for a grid without cells,
    // instead of adding row or column -1.
    for (int i = 0; i < cols && rows > 0; ++i) {
        top.push_back(Vec2(cols - 1 - i, 0));
        bottom.push_back(Vec2(i, rows - 1));
    }
    for (int i = 0; i < rows && cols > 0; ++i) {
        right.push_back(Vec2(cols - 1, rows - 1 - i));
        left.push_back(Vec2(0, i));
    }
    // The order is that of `eDir`, by which the walks index this map. Diagonals need two edges,
    // because their lines enter the grid from both.
    travelDirMap = {top,
                    right,
                    bottom,
                    left,
                    joinedAtCorner(top, left),
                    joinedAtCorner(right, top),
                    joinedAtCorner(left, bottom),
                    joinedAtCorner(bottom, right)};
}

Cells TileGrid::lineFrom(Vec2 start, eDir dir) const {
    Cells line;
    // Each step goes through `tposAtTpos`, so hexagonal lines adapt to the parity of every cell.
    // `dir` must be a real step: otherwise the cell would not change and the loop would not end. A
    // start outside the grid gives an empty line.
    for (Vec2 cell = start; beValidLoc(cell); cell = tposAtTpos(cell, gDirOp[dir]))
        line.push_back(cell);
    return line;
}

void TileGrid::travelAtDir(eDir dir, const LineVisitor& visit, bool reverse, bool serpentine, int startIndex,
                           bool onlyStart) const {
    if (!isStepDir(dir))
        return;
    // A copy, so that `reverse` leaves the map untouched. `startIndex` counts in the order after
    // reversal.
    Cells starts = travelDirMap[dir];
    if (reverse)
        std::ranges::reverse(starts);

    CellSet visited(*this);
    int lineNumber = 0;
    for (int i = std::max(startIndex, 0); i < std::ssize(starts); ++i) {
        // A start that an earlier line passed through gets no line and no number. This happens on
        // hexagonal diagonals, where neighbouring edge cells can share a line. Validity is tested
        // first because `CellSet` does not check bounds.
        if (beValidLoc(starts[i]) && visited.contains(starts[i]))
            continue;
        Cells line = lineFrom(starts[i], dir);
        if (onlyStart && !line.empty())
            line.resize(1);
        // Parity follows the lines walked, not their place in the map, so the first line after
        // `startIndex` keeps its direction. Trimming for `onlyStart` comes earlier, so the cell at
        // the edge is the one kept.
        if (serpentine && lineNumber % 2 != 0)
            std::ranges::reverse(line);
        for (const Vec2& cell : line) {
            visited.insert(cell);
            if (visit(cell, lineNumber))
                return;
        }
        ++lineNumber;
    }
}

void TileGrid::travelRandom(const CellVisitor& visit) const {
    for (const std::size_t index : clockPermutation(cols * rows)) {
        // The index counts row by row: with 3 columns, 7 is column 1, row 2.
        if (visit(Vec2(index % cols, index / cols)))
            return;
    }
}

Cells TileGrid::flood(const Vec2& start, const RegionTest& test, const FloodOptions& options) const {
    if (!beValidLoc(start))
        return {};
    const int startValue = tileGidAt(start);
    CellSet visited(*this);
    // Left unmarked, the start can be reached again from a neighbour and join the result there;
    // its first entry, needed to begin the search, is erased at the end.
    if (options.startFirst)
        visited.insert(start);

    // The cells reached so far double as the queue of the breadth-first search.
    Cells reached{start};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        // Copied, because `push_back` below may move the vector's storage.
        const Vec2 cell = reached[next];
        const auto table = neighbourOffsets(cell, false);
        Cells offsets(table.begin(), table.end());
        if (options.shuffle)
            shuffleByClock(offsets);
        for (const Vec2& offset : offsets) {
            const Vec2 neighbour = cell + offset;
            // The bounds check must precede `contains`. The test compares with the start's gid,
            // not with that of the cell that led here, so a region cannot drift from value to
            // value. The start itself is neither tested nor checked against `excluded`.
            if (isAmong(neighbour, options.excluded) || !beValidLoc(neighbour) ||
                !test(startValue, tileGidAt(neighbour)) || visited.contains(neighbour))
                continue;
            visited.insert(neighbour);
            reached.push_back(neighbour);
        }
    }
    if (!options.startFirst)
        reached.erase(reached.begin());
    return reached;
}

Cells TileGrid::getPathToTpos(const Vec2& from, const Vec2& to) const {
    struct Step {
        Vec2 cell;
        std::size_t previous;
    };
    std::vector<Step> steps{{from, 0}};
    CellSet visited(*this);
    if (beValidLoc(from))
        visited.insert(from);

    for (std::size_t next = 0; next < steps.size(); ++next) {
        const Vec2 cell = steps[next].cell;
        if (cell == to) {
            Cells path;
            // Index 0 is `from`, so following `previous` stops there and leaves it out. When
            // `from` equals `to`, the path is empty, just as when no path exists.
            for (std::size_t i = next; i != 0; i = steps[i].previous)
                path.push_back(steps[i].cell);
            std::ranges::reverse(path);
            return path;
        }
        for (const Vec2& offset : neighbourOffsets(cell, false)) {
            const Vec2 neighbour = cell + offset;
            // Only passable cells are queued, so `to` must be passable, while `from` need not be.
            // `canPassAt` comes first and must refuse cells outside the grid, which `CellSet`
            // cannot take.
            if (canPassAt(neighbour) && !visited.contains(neighbour)) {
                visited.insert(neighbour);
                steps.push_back({neighbour, next});
            }
        }
    }
    return {};
}

// Names one direction of each opposite pair, since the other would meet the same runs back to
// front. Hexagonal layouts have three axes whatever `all8` says.
std::vector<eDir> TileGrid::runDirs(bool all8) const {
    if (mapOrientation == kMapHexColumns)
        return {kDirDown, kDirUpRight, kDirDownRight};
    if (mapOrientation == kMapHexRows)
        return {kDirRight, kDirUpRight, kDirDownRight};
    if (all8 || eightDir)
        return {kDirDown, kDirLeft, kDirUpLeft, kDirDownLeft};
    return {kDirDown, kDirLeft};
}

std::vector<Cells> TileGrid::sameValueOnOneLine(int minLen, const std::vector<int>& breakValues, bool all8,
                                                const Cells& excludedCells, const std::vector<int>& wildValues) const {
    std::vector<Cells> runs;
    RunCollector collector(minLen, runs);
    for (const eDir dir : runDirs(all8)) {
        for (const Vec2& start : travelDirMap[dir]) {
            for (const Vec2& cell : lineFrom(start, dir)) {
                const int gid = tileGidAt(cell);
                // Exclusion and break gids are tested first and win over wild ones. Empty cells
                // have no special treatment: equal ones form runs unless `breakValues` lists their
                // gid.
                if (isAmong(cell, excludedCells) || isAmong(gid, breakValues))
                    collector.endRun();
                else if (isAmong(gid, wildValues))
                    collector.addWild(cell);
                else
                    collector.add(cell, gid);
            }
            // Closes the run at the edge, so that it cannot continue into the next line.
            collector.endRun();
        }
    }
    return runs;
}
