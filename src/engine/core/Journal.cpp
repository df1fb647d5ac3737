/*
 * Gathers entries while enabled and hands them over as one batch, through a single instance that
 * is never destroyed.
 */
#include "engine/core/Journal.h"

#include <utility>

namespace engine {

void Journal::record(json11::Json::object entry) {
    if (_enabled)
        _entries.emplace_back(std::move(entry));
}

json11::Json::array Journal::take() {
    return std::exchange(_entries, {});
}

Journal& journal() {
    static auto& instance = *new Journal;
    return instance;
}

} // namespace engine
