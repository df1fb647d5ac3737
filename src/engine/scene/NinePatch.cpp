/*
 * Cuts the frame into three bands per axis and draws the patches, at most nine, where they cross.
 * The bands are laid out on the untrimmed frame, so that trimming does not shift the borders, and
 * each is then narrowed to the pixels that trimming left. Flipping mirrors the target edges and
 * leaves the source edges alone.
 */
#include "engine/scene/NinePatch.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>

namespace engine {

namespace {

/// One of the three stretches of an axis: which part of the frame it shows, and where.
struct Band {
    float sourceFrom = 0;
    float sourceTo = 0;
    float from = 0;
    float to = 0;

    // A flipped band has its target edges in falling order, so only equal ones count as empty.
    // Testing this first also keeps place from dividing by zero.
    bool isEmpty() const { return sourceTo <= sourceFrom || from == to; }
    // A band that shows source 10 to 20 at 30 to 70 puts source 15 at 50.
    float place(float source) const { return from + (source - sourceFrom) * (to - from) / (sourceTo - sourceFrom); }
    /// Without what trimming took from the frame.
    Band within(float low, float high) const {
        if (isEmpty())
            return {};
        // A band wholly outside the range ends with equal edges and so becomes empty.
        low = std::clamp(low, sourceFrom, sourceTo);
        high = std::clamp(high, sourceFrom, sourceTo);
        return {low, high, place(low), place(high)};
    }
};

/// Borders that do not fit into `length` shrink together.
std::array<Band, 3> bands(float sourceLength, float first, float last, float length, bool flipped) {
    // At least one pixel is left to stretch.
    const float room = std::max(sourceLength - 1, 0.f);
    // With a source length of 31, borders of 40 and 20 must share 30 pixels and become 20 and 10.
    if (first + last > room) {
        first *= room / (first + last);
        last = room - first;
    }
    // Borders of 20 and 10 in a length of 15 are halved to 10 and 5, which leaves the middle band
    // empty.
    const float shrink = first + last > length ? std::max(length, 0.f) / (first + last) : 1;
    const std::array source{0.f, first, sourceLength - last, sourceLength};
    std::array target{0.f, first * shrink, length - last * shrink, length};
    if (flipped)
        std::ranges::transform(target, target.begin(), [length](float edge) { return length - edge; });
    const auto band = [&](std::size_t i) { return Band{source[i], source[i + 1], target[i], target[i + 1]}; };
    return {band(0), band(1), band(2)};
}

} // namespace

NinePatch::NinePatch(SpriteFrame* frame) : Sprite(frame) {}

Ref<NinePatch> NinePatch::fromImage(const std::string& name) {
    const auto frame = spriteFrames().frameOrImage(name);
    return frame ? make<NinePatch>(frame) : nullptr;
}

void NinePatch::setFrame(SpriteFrame* frame) {
    // Read before the frame changes, so that a size chosen earlier outlasts it.
    const Size chosen = size();
    Sprite::setFrame(frame);
    if (chosen != Size{})
        setSize(chosen);
}

Insets NinePatch::insets() const {
    const Size third = frame() ? frame()->untrimmedSize() / 3 : Size{};
    return _insets.value_or(Insets{third.width, third.height, third.width, third.height});
}

void NinePatch::draw(Renderer& renderer, const Affine& toWorld) {
    if (!frame() || size().isEmpty())
        return;
    const Size source = frame()->untrimmedSize();
    const Rect trimmed = frame()->trimmedBounds();
    const Insets border = insets();
    Quad patch = quad();
    for (const Band& fullRow : bands(source.height, border.bottom, border.top, size().height, isFlippedY())) {
        for (const Band& fullColumn : bands(source.width, border.left, border.right, size().width, isFlippedX())) {
            const Band row = fullRow.within(trimmed.minY(), trimmed.maxY());
            const Band column = fullColumn.within(trimmed.minX(), trimmed.maxX());
            if (row.isEmpty() || column.isEmpty())
                continue;
            frame()->fillQuad(patch, {column.sourceFrom, row.sourceFrom, column.sourceTo - column.sourceFrom,
                                      row.sourceTo - row.sourceFrom});
            patch.setRect({column.from, row.from, column.to - column.from, row.to - row.from});
            renderer.drawQuad(patch, material(), toWorld);
        }
    }
}

} // namespace engine
