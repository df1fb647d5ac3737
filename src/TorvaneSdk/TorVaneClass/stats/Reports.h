// What the statistics reports have in common: positional arrays, the ad figures, and the gateways' "yes".
#pragma once

#include "engine/core/Json.h"

#include <array>
#include <span>
#include <string>

namespace stats {

/// One row of a positional report's table.
struct Position {
    std::size_t number; ///< Counted from 1.
    const char* name;   ///< For the log; the gateway knows only the number.
    json11::Json value; ///< An array fills one position with each of its items.
};

/// An array of `size` values. A position that the table leaves out is reserved, and holds 0.
json11::Json::array positional(std::size_t size, std::span<const Position> table);

template <class T, std::size_t Size>
json11::Json::array toJson(const std::array<T, Size>& values) {
    return json11::Json::array(values.begin(), values.end());
}

/// The data text for an endpoint that has opened a JSON array: `report` as its only item.
std::string closeArrayWith(const json11::Json& report);

/// Whether the reply is a JSON object whose "status" is the number 1.
bool isAccepted(const std::string& reply);

/// Money as the reports carry it: the product with 1000 as a float, cut toward zero and to the range of an int.
int thousandths(float value);

/// Ad shows and their worth by network and kind, in the order that the usage record and the retention report share.
std::array<int, 24> adFigures();

} // namespace stats
