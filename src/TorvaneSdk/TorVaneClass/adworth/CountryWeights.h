#pragma once

#include <optional>
#include <string_view>

namespace ad {

/// The estimated revenue at which a player of that country reaches the country milestone; nothing for a country that
/// has no such milestone.
std::optional<float> countryWeight(std::string_view country);

} // namespace ad
