#pragma once

// Making small pictures, and looking at what was drawn.

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

#include <string>
#include <vector>

namespace test {

/// A picture as rows of letters, top row first: R, G, B, W(hite), Y(ellow), and "." for nothing or black.
using Sketch = std::vector<std::string>;

inline constexpr std::pair<char, engine::Color> kSketchColors[] = {
    {'R', {255, 0, 0, 255}},   {'G', {0, 255, 0, 255}},     {'B', {0, 0, 255, 255}}, {'W', engine::kWhite},
    {'Y', {255, 255, 0, 255}}, {'.', engine::kTransparent}, {'.', engine::kBlack},
};

inline engine::Color colorOf(char letter) {
    for (const auto& [name, color] : kSketchColors) {
        if (name == letter)
            return color;
    }
    return engine::kTransparent;
}

inline engine::Image imageOf(const Sketch& rows) {
    engine::Image image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, colorOf(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]));
    }
    return image;
}

inline engine::Ref<engine::Texture> textureOf(const Sketch& rows) {
    return engine::make<engine::Texture>(imageOf(rows));
}

inline bool isNear(engine::Color first, engine::Color second, int tolerance = 2) {
    return std::abs(first.r - second.r) <= tolerance && std::abs(first.g - second.g) <= tolerance &&
           std::abs(first.b - second.b) <= tolerance && std::abs(first.a - second.a) <= tolerance;
}

/// Any colour without a letter is "?".
inline Sketch sketchOf(const engine::Image& image) {
    Sketch rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string& row = rows.emplace_back();
        for (int x = 0; x < image.width(); ++x) {
            row += '?';
            for (const auto& [name, color] : kSketchColors) {
                if (isNear(image.pixel(x, y), color))
                    row.back() = name;
            }
        }
    }
    return rows;
}

/// Makes a new scene with that content the running one, at once.
inline engine::Scene* stage(engine::Node* content = nullptr) {
    engine::director().replaceScene(engine::make<engine::Scene>(content));
    engine::director().update(0);
    return engine::director().scene();
}

} // namespace test
