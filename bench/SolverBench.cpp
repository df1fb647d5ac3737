// The placement solver runs inside a frame whenever new shapes are dealt. Its worst case must stay under 2 ms.
#include "blocks/rules/Lines.h"
#include "blocks/rules/ShapeSource.h"
#include "data/CDataCenter.h"
#include "data/CbCfg.h"
#include "data/MapCfg.h"
#include "data/Shapes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>

using namespace blocks;

namespace {

constexpr int kGames = 300;
constexpr int kMostDeals = 200;
constexpr int kTimings = 3;
constexpr int kMostDraws = 500;

struct Deal {
    Field field;
    ShapeSet ids;
};

ShapeSource smallBoardShapes() {
    if (!g_bCfg) {
        g_bCfg = CbCfg::instance();
        initShapes();
        initMapCfgs();
        preparePatterns();
    }
    return {kBoardListed8, g_mapCfg[kBoardListed8]};
}

Field emptyField() {
    return {{8, 8}, {5, 5}, false};
}

Field afterDrop(const Field& field, const Cells& shape, Cell drop) {
    Field after = field;
    const EraseResult cleared = getEraseStatic(field, field.coveredCells(shape, drop));
    for (const Cell cell : field.coveredCells(shape, drop))
        after.set(cell, 1);
    for (const auto& [cell, axis] : cleared.axisOfCell)
        after.set(cell, kBlank);
    return after;
}

/// The length of the border between blocks and free cells, with the frame counting as blocks.
int roughness(const Field& field) {
    int border = 0;
    for (const Cell cell : field.allCells())
        if (field.isBlankAt(cell))
            for (const Cell step : {Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                border += !field.isBlankAt({cell.x + step.x, cell.y + step.y});
    return border;
}

int blocks(const Field& field) {
    const Cells cells = field.allCells();
    return static_cast<int>(std::ranges::count_if(cells, [&](Cell cell) { return !field.isBlankAt(cell); }));
}

/// How a player rates the board after a move: the test bot plays carefully for a while and then recklessly, which
/// crowds the board; a greedy player takes the most lines.
using Taste = int (*)(const Field& before, const Field& after);

int greedy(const Field& before, const Field& after) {
    return blocks(before) - blocks(after);
}

int careful(const Field&, const Field& after) {
    return -roughness(after) - blocks(after);
}

int reckless(const Field&, const Field& after) {
    return roughness(after) + blocks(after);
}

/// Makes the move that the taste likes best with any shape that is left; false when none fits.
bool playOne(Field& field, std::vector<Cells>& left, Taste taste) {
    std::optional<std::pair<int, Field>> best;
    std::size_t chosen = 0;
    for (std::size_t index = 0; index < left.size(); ++index) {
        for (const Cell drop : field.dropCells(left[index])) {
            Field after = afterDrop(field, left[index], drop);
            const int rating = taste(field, after);
            if (!best || rating > best->first) {
                best.emplace(rating, std::move(after));
                chosen = index;
            }
        }
    }
    if (!best)
        return false;
    field = std::move(best->second);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(chosen));
    return true;
}

struct Player {
    Taste taste;
    int carefulDeals; ///< Before the taste takes over.
};

constexpr Player kPlayers[] = {{greedy, 0}, {reckless, 10}, {reckless, 0}};

std::vector<Deal> dealsOfWholeGames(ShapeSource shapes) {
    std::vector<Deal> deals;
    for (int game = 0; game < kGames; ++game) {
        const Player& player = kPlayers[game % std::size(kPlayers)];
        Field field = emptyField();
        bool playing = true;
        for (int deal = 0; deal < kMostDeals && playing; ++deal) {
            shapes.createLvlSpecies(1 + deal / 3);
            // As the board deals: a set of which at least one shape fits.
            const auto fits = [&](const ShapeSet& ids) { return shapes.anyFits(field, ids); };
            deals.push_back({field, drawUntil([&] { return shapes.drawSet(); }, fits, kMostDraws).ids});
            std::vector<Cells> left;
            for (const PatternId& id : deals.back().ids)
                left.push_back(shapes.getPattern(id)->cells);
            const Taste taste = deal < player.carefulDeals ? careful : player.taste;
            while (playing && !left.empty())
                playing = playOne(field, left, taste);
        }
    }
    return deals;
}

/// The best of a few timings, so that a busy machine does not make a deal look slow.
double secondsToSolve(const ShapeSource& shapes, const Deal& deal) {
    std::chrono::duration<double> best(1);
    for (int timing = 0; timing < kTimings; ++timing) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(shapes.beShapePatternsCanSolve(deal.field, deal.ids));
        best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
    }
    return best.count();
}

void solveRepeatedly(benchmark::State& state, const ShapeSource& shapes, const Deal& deal) {
    for (auto _ : state)
        benchmark::DoNotOptimize(shapes.beShapePatternsCanSolve(deal.field, deal.ids));
}

void SolverSlowestDealOfWholeGames(benchmark::State& state) {
    static const ShapeSource shapes = smallBoardShapes();
    static const std::vector<Deal> deals = dealsOfWholeGames(shapes);
    static const Deal slowest =
        std::ranges::max(deals, {}, [](const Deal& deal) { return secondsToSolve(shapes, deal); });
    solveRepeatedly(state, shapes, slowest);
    state.counters["deals"] = static_cast<double>(deals.size());
    state.counters["slowest_ms"] = secondsToSolve(shapes, slowest) * 1000;
}

/// Two small shapes fit almost anywhere and the large square nowhere, so that every pair of drops is tried.
void SolverExhaustiveSearch(benchmark::State& state) {
    Deal deal{emptyField(), {{-1, 0}, {-1, 9}, {-1, 7}}};
    for (const Cell cell : {Cell{2, 2}, {5, 2}, {2, 5}, {5, 5}})
        deal.field.set(cell, 1);
    solveRepeatedly(state, smallBoardShapes(), deal);
}

} // namespace

BENCHMARK(SolverSlowestDealOfWholeGames)->Unit(benchmark::kMillisecond);
BENCHMARK(SolverExhaustiveSearch)->Unit(benchmark::kMillisecond);
