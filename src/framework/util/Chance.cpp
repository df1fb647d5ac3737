/*
 * Draws random outcomes by chance or weight, and keeps A/B-test groups in the engine's store. Both
 * group functions go through `keptGroup`, which draws only when nothing is stored, then saves and
 * reports the result through `setAbTestValue`.
 */
#include "framework/util/Chance.h"

#include "engine/core/Random.h"
#include "engine/store/Store.h"
#include "framework/JavaBridge.h"

#include <algorithm>
#include <numeric>

using namespace engine;

namespace {

// A stored 0 counts as no group, so a drawn 0 is drawn again next time. A group already stored is
// saved and reported anew on each call.
template <class Draw>
int keptGroup(const std::string& key, int reportIndex, Draw draw) {
    const int stored = store().getInt(key);
    const int group = stored != 0 ? stored : draw();
    setAbTestValue(key, group, reportIndex);
    return group;
}

} // namespace

bool happen(int chance, int digits) {
    // Ten to the ninth is the highest power of ten that fits an int.
    constexpr int kMostDigits = 9;
    int range = 1;
    for (int digit = 0; digit < std::min(digits, kMostDigits); ++digit)
        range *= 10;
    return rng().below(range) < chance;
}

int randomByRate(const std::vector<int>& rates, const std::vector<int>& values) {
    int draw = rng().between(1, std::accumulate(rates.begin(), rates.end(), 0));
    for (size_t index = 0; index < std::min(rates.size(), values.size()); ++index) {
        // With rates 20, 30 and 50, a draw of 35 leaves 15, then -15, and so picks the second
        // value.
        draw -= rates[index];
        if (draw <= 0)
            return values[index];
    }
    return 0;
}

std::vector<int> getRandomWeightItem(const std::vector<WeightedItem>& items, int total) {
    if (total < 1)
        return {};
    const int draw = rng().between(1, total);
    // Needs the items in ascending order of cumulative weight: with 10, 30 and 100, a draw of 25
    // picks the second, whose share is 20 in 100.
    const auto item = std::ranges::find_if(items, [draw](const WeightedItem& each) { return each.second >= draw; });
    return item == items.end() ? std::vector<int>() : item->first;
}

int setAbTestGroup(const std::string& key, int groupCount, int reportIndex, int base) {
    return keptGroup(key, reportIndex, [=] { return base + rng().between(1, groupCount); });
}

int setAbTestGroupRate(const std::string& key, const std::vector<int>& rates, const std::vector<int>& values,
                       int reportIndex) {
    return keptGroup(key, reportIndex, [&] { return randomByRate(rates, values); });
}

void setAbTestValue(const std::string& key, int value, int reportIndex) {
    store().setInt(key, value);
    store().flush();
    setIntSpareListForIndex(reportIndex, value);
}
