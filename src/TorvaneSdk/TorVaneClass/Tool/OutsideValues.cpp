#include "TorvaneSdk/TorVaneClass/Tool/OutsideValues.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace sdk {

std::optional<json11::Json> parseJson(std::string_view text) {
    std::string error;
    json11::Json value = json11::Json::parse(text, error);
    return error.empty() ? std::optional(std::move(value)) : std::nullopt;
}

float finiteFloat(double number) {
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : 0.0f;
}

float leadingFloat(const std::string& text) {
    return finiteFloat(std::strtod(text.c_str(), nullptr));
}

} // namespace sdk
