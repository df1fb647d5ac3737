// The boards' shuffle. It is seeded from the clock, so lists of one length shuffle alike within the same second.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

/// For each position of a list of `count` entries, the entry that the shuffle brings there.
std::vector<std::size_t> clockPermutation(std::size_t count);

template <class T>
void shuffleByClock(std::vector<T>& items) {
    std::vector<T> shuffled;
    shuffled.reserve(items.size());
    for (const std::size_t index : clockPermutation(items.size()))
        shuffled.push_back(std::move(items[index]));
    items = std::move(shuffled);
}
