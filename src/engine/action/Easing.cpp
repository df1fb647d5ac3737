/*
 * Turns even progress into eased progress and finds easings by name. The curve formulas are
 * written once, for an effect at the start; the call operator settles both ends and `Hold` itself,
 * then mirrors or halves those formulas for the other sides. The lookup tries whole names first,
 * then a curve name joined to a side.
 */
#include "engine/action/Easing.h"

#include "engine/core/Geometry.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

/// Gives an overshoot of a tenth.
constexpr float kBackPull = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

/// A ball dropped from 0 onto a floor at 1: four parabolas, each a quarter as high as the one before.
float drop(float t) {
    // The falls and rebounds take 1, 1, 0.5 and 0.25 units of x, 2.75 in all, so the last parabola
    // reaches 1 just as t does.
    constexpr float kFalls = 2.75f;
    const float x = t * kFalls;
    const auto arc = [x](float middle, float halfWidth) {
        return 1 - halfWidth * halfWidth + (x - middle) * (x - middle);
    };
    if (x < 1)
        return arc(0, 1);
    if (x < 2)
        return arc(1.5f, 0.5f);
    return x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

float easeIn(const Easing& easing, float t) {
    switch (easing.curve) {
    case Easing::Curve::Power:
        return std::pow(t, easing.power);
    case Easing::Curve::Sine:
        return 1 - std::cos(t * kPi / 2);
    case Easing::Curve::Expo:
        // 1023 is 2^10 - 1, which makes the curve run from exactly 0 to exactly 1.
        return (std::exp2(10 * t) - 1) / 1023;
    case Easing::Curve::Back:
        // Below 0 until t is about 0.63, which is the pull backwards.
        return t * t * ((kBackPull + 1) * t - kBackPull);
    case Easing::Curve::Elastic:
        return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
    case Easing::Curve::Bounce:
        return 1 - drop(1 - t);
    default:
        return t;
    }
}

} // namespace

float Easing::operator()(float progress) const {
    // Tested before `Hold`, so that a held value still jumps to 1 at the end.
    if (progress >= 1)
        return 1;
    if (progress <= 0 || curve == Curve::Hold)
        return 0;
    if (side == Side::In)
        return easeIn(*this, progress);
    if (side == Side::Out)
        return 1 - easeIn(*this, 1 - progress);
    // Each half is the curve at half size: with power 2, progress 0.25 gives 0.125 and 0.75 gives
    // 0.875.
    return progress < 0.5f ? easeIn(*this, 2 * progress) / 2 : 1 - easeIn(*this, 2 - 2 * progress) / 2;
}

std::optional<Easing> Easing::named(std::string_view name) {
    static constexpr std::pair<std::string_view, Easing> kWholeNames[] = {
        {"linear", {}},
        {"hold", {Curve::Hold}},
        {"in", {Curve::Power, Side::In}},
        {"out", {Curve::Power, Side::Out}},
        {"inOut", {Curve::Power, Side::InOut}},
    };
    static constexpr std::pair<std::string_view, Curve> kCurves[] = {
        {"sine", Curve::Sine}, {"cubic", Curve::Power},     {"expo", Curve::Expo},
        {"back", Curve::Back}, {"elastic", Curve::Elastic}, {"bounce", Curve::Bounce},
    };
    static constexpr std::pair<std::string_view, Side> kSides[] = {
        {"In", Side::In}, {"Out", Side::Out}, {"InOut", Side::InOut}};

    for (const auto& [whole, easing] : kWholeNames)
        if (name == whole)
            return easing;
    // The rest of the name must equal the suffix, so "sineInOut" is not taken for "In", and "sine"
    // alone finds nothing. The exponent 3 matters only to "cubic".
    for (const auto& [prefix, curve] : kCurves)
        for (const auto& [suffix, side] : kSides)
            if (name.starts_with(prefix) && name.substr(prefix.size()) == suffix)
                return Easing{curve, side, 3};
    return std::nullopt;
}

} // namespace engine
