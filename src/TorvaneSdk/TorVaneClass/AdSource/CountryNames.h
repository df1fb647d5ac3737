#pragma once

#include <string>
#include <string_view>

namespace adsource {

/// The two-letter code of a country as campaign names spell it, in Chinese; empty for an unknown name.
std::string countryCodeForName(std::string_view name);

} // namespace adsource
