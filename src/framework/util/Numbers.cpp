/*
 * Free functions without shared state that turn integers into text or colours and do small grid
 * and hexagon arithmetic.
 */
#include "framework/util/Numbers.h"

#include <cstdint>
#include <numbers>

std::string to_string_int(int value) {
    return std::to_string(value);
}

std::string number2dotstring(int value) {
    constexpr int kGroupDigits = 3;
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so an inserted comma never shifts the places still to come. Stopping
    // above the first digit turns -123456 into -123,456 and leaves 123 alone.
    for (int at = static_cast<int>(text.size()) - kGroupDigits; at > firstDigit; at -= kGroupDigits)
        text.insert(static_cast<size_t>(at), 1, ',');
    return text;
}

float hexH2W(float height) {
    return static_cast<float>(2.0 * height / std::numbers::sqrt3);
}

engine::Color hex2c3b(int rgb) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 255};
}

int indexFromLoc(engine::Vec2 cell, int width) {
    return static_cast<int>(cell.y * static_cast<float>(width) + cell.x);
}
