/*
 * Shuffles indices instead of items, so one routine serves lists of any type.
 */
#include "board/Shuffle.h"

#include "engine/core/Clock.h"

#include <numeric>
#include <random>

std::vector<std::size_t> clockPermutation(std::size_t count) {
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), 0);

    // The generator itself turns a seed of 0 into 1.
    std::minstd_rand generator(static_cast<std::minstd_rand::result_type>(engine::wallClock().unixSeconds()) %
                               std::minstd_rand::modulus);
    // Position i draws from i to the end. Writing i + 1 < count also keeps an empty list out of
    // the loop.
    for (std::size_t i = 0; i + 1 < count; ++i)
        std::swap(order[i], order[std::uniform_int_distribution<std::size_t>(i, count - 1)(generator)]);
    return order;
}
