/*
 * Turns the simulated particles into textured, coloured quads and attaches their pictures. An
 * added picture becomes a template quad around the origin, and an update copies the template of a
 * particle's frame into its slot, then colours and places it. The slots belong to the system
 * itself or, while it has a batch node, to the batch; `quads` hides the difference. When the total
 * or the batch changes, memory, indices and buffers are renewed in that order.
 */
#include "framework/particle/TambParticleSystemQuad.h"

#include "engine/core/Text.h"
#include "engine/particle/ParticleBatch.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

using namespace engine;

namespace {

uint8_t truncatedByte(float value) {
    // Drops the fraction: 254.9 gives 254. The bounds come first because casting a float outside
    // the byte's range is undefined; NaN gives 0.
    return value > 0 ? static_cast<uint8_t>(std::min(value, 255.0f)) : 0;
}

} // namespace

Ref<TambParticleSystemQuad> TambParticleSystemQuad::createWithJsonString(const std::string& text) {
    const auto system = make<TambParticleSystemQuad>();
    return system->initWithJsonString(text) ? system : nullptr;
}

Ref<TambParticleSystemQuad> TambParticleSystemQuad::createWithJsonFile(const std::string& path) {
    const auto system = make<TambParticleSystemQuad>();
    return system->initWithJsonFile(path) ? system : nullptr;
}

Ref<TambParticleSystemQuad> TambParticleSystemQuad::create() {
    return createWithTotalParticles(kDefaultTotalParticles);
}

Ref<TambParticleSystemQuad> TambParticleSystemQuad::createWithTotalParticles(int count) {
    return createFrom(ParticleDescription{count, {}, {}});
}

Ref<TambParticleSystemQuad> TambParticleSystemQuad::create(const ParticleDictionary& dictionary) {
    return createFrom(readParticleDictionary(dictionary));
}

Ref<TambParticleSystemQuad> TambParticleSystemQuad::create(const std::string& particleFile) {
    return createFrom(readParticleFile(particleFile));
}

Ref<TambParticleSystemQuad> TambParticleSystemQuad::createFrom(const std::optional<ParticleDescription>& description) {
    const auto system = make<TambParticleSystemQuad>();
    if (!description || !system->initWithDescription(*description))
        return nullptr;
    // Must follow the initialisation that fills the settings. The JSON route does without it,
    // since `readShaping` sets the ranges of width and height itself.
    system->takeSizesFromSettings();
    return system;
}

TambParticleSystemQuad::TambParticleSystemQuad() {
    // `initTexCoordsWithRect` stops at this number, so the templates are never reallocated.
    _frames.reserve(kMostFrames);
}

TambParticleSystemQuad::~TambParticleSystemQuad() {
    // The listener holds a bare `this`, so it has to go before the object does.
    events().remove(this, kRendererRecreated);
    freeBuffers();
}

bool TambParticleSystemQuad::initWithTotalParticles(int count) {
    if (!TambParticleSystem::initWithTotalParticles(count))
        return false;
    allocMemory();
    initIndices();
    setupBuffers();
    // A second initialisation would otherwise leave two listeners for one system.
    events().remove(this, kRendererRecreated);
    events().listen(this, kRendererRecreated, [this](const Payload& event) { listenRendererRecreated(event); });
    return true;
}

void TambParticleSystemQuad::setTotalParticles(int count) {
    TambParticleSystem::setTotalParticles(count);
    allocMemory();
    initIndices();
    setupBuffers();
}

void TambParticleSystemQuad::allocMemory() {
    // A batched system draws from the batch's quads and keeps none of its own. Six indices per
    // slot make two triangles.
    const size_t slots = batchNode() ? 0 : static_cast<size_t>(totalParticles());
    _quads = std::vector<Quad>(slots);
    _indices = std::vector<uint16_t>(slots * 6);
}

void TambParticleSystemQuad::initIndices() {
    // Top-left, bottom-left, top-right, then bottom-right, top-right, bottom-left. The largest total of particles
    // keeps the last corner within 16 bits.
    static_assert(kMostParticles * 4 - 1 <= UINT16_MAX);
    for (size_t slot = 0; slot < _indices.size() / 6; ++slot) {
        const auto first = static_cast<uint16_t>(slot * 4);
        const uint16_t corners[] = {0, 1, 2, 3, 2, 1};
        // Slot 2 starts at corner 8 and gets 8, 9, 10, 11, 10, 9.
        for (size_t i = 0; i < std::size(corners); ++i)
            _indices[slot * 6 + i] = static_cast<uint16_t>(first + corners[i]);
    }
}

void TambParticleSystemQuad::setBatchNode(ParticleBatch* batch) {
    const ParticleBatch* former = batchNode();
    // The present quads move into the batch before `allocMemory` discards them, so the slots hold
    // valid quads before the next update. Going from one batch to another copies nothing.
    if (batch && !former) {
        const std::span<Quad> atlas = batch->quadsOf(*this);
        std::copy_n(_quads.begin(), std::min(_quads.size(), atlas.size()), atlas.begin());
        freeBuffers();
    }
    // Has to precede `allocMemory`, which asks `batchNode()` how many slots to keep.
    TambParticleSystem::setBatchNode(batch);
    allocMemory();
    initIndices();
    // A frame of the whole sheet is wanted only by a system that has none: among an animation's frames it would
    // show the sheet itself.
    if (const ParticleBatch* source = batch ? batch : former; source && _frames.empty())
        setTexture(source->texture());
    if (!batch)
        setupBuffers();
}

void TambParticleSystemQuad::addSpriteFrame(const std::string& name) {
    // An empty or unknown name adds no template, so the frames after it move up one index.
    if (const SpriteFrame* frame = name.empty() ? nullptr : spriteFrames().resolve(name))
        addSpriteFrame(*frame);
}

void TambParticleSystemQuad::addSpriteFrame(const SpriteFrame& frame) {
    setTextureWithRect(frame.texture(), frame.rect(), frame.isRotated(), frame.offset(), frame.untrimmedSize());
}

void TambParticleSystemQuad::setTexture(Texture* image) {
    if (image)
        setTextureWithRect(image, {{}, image->size()}, false, {}, image->size());
}

void TambParticleSystemQuad::setTextureWithRect(Texture* image, Rect rect, bool rotated, Vec2 offset,
                                                Size untrimmedSize) {
    // Only the first picture sets the texture. Later ones add a template measured against that
    // texture's size, so the frames of an animation must share one sheet.
    if (!texture())
        ParticleSystem::setTextureWithRect(image, rect, rotated, offset, untrimmedSize);
    initTexCoordsWithRect(rect, rotated, offset, untrimmedSize);
}

void TambParticleSystemQuad::updateTexCoords() {
    setTexture(texture());
}

void TambParticleSystemQuad::initTexCoordsWithRect(Rect rect, bool rotated, Vec2 offset, Size untrimmedSize) {
    const Size atlas = texture() ? texture()->size() : rect.size;
    // Besides the limit on frames, this keeps the divisions below from dividing by zero.
    if (_frames.size() == kMostFrames || atlas.isEmpty() || untrimmedSize.isEmpty())
        return;

    const auto shareOf = [](Vec2 point, Size whole) { return Vec2{point.x / whole.width, point.y / whole.height}; };
    const Vec2 extent = shareOf(rect.size.toVec2(), untrimmedSize);
    Quad frame;
    // The template is measured in shares of the untrimmed picture, with its centre at the origin.
    // A 50 by 40 piece of a 100 by 100 picture at offset (10, 0) starts at (-0.15, -0.2) and
    // measures 0.5 by 0.4.
    frame.setRect({shareOf(offset, untrimmedSize) - extent / 2, {extent.x, extent.y}});

    // A rotated frame lies in the sheet with width and height exchanged.
    const Vec2 stored = rotated ? Vec2{rect.size.height, rect.size.width} : rect.size.toVec2();
    const Vec2 from = shareOf(rect.origin, atlas);
    const Vec2 to = shareOf(rect.origin + stored, atlas);
    frame.setUv(from, to);
    // Turns the picture back by a quarter: the bottom edge of the quad runs along the sheet's
    // vertical axis.
    if (rotated) {
        frame.bottomLeft.uv = from;
        frame.bottomRight.uv = {from.x, to.y};
        frame.topLeft.uv = {to.x, from.y};
        frame.topRight.uv = to;
    }
    _frames.push_back(frame);
    // Must stay equal to the number of templates: births and `frameOf` choose their indices below
    // it.
    _frameCount = static_cast<int>(_frames.size());
}

std::span<Quad> TambParticleSystemQuad::quads() {
    const std::span<Quad> all = batchNode() ? batchNode()->quadsOf(*this) : std::span(_quads);
    return all.first(std::min(all.size(), static_cast<size_t>(_particleCount)));
}

void TambParticleSystemQuad::updateParticleQuads() {
    if (_frames.empty())
        return;
    const std::vector<Vec2> positions = drawnPositions();
    const std::span<Quad> living = quads();
    for (int i = 0; i < std::ssize(living); ++i) {
        // Applied from right to left: scale, turn, then move. Width 20 puts corners at -0.5 and
        // 0.5 to -10 and 10 before the turn.
        const Affine placing = Affine::translation(positions[i]) *
                               Affine::rotation(-toRadians(_particles.rotation[i])) *
                               Affine::scaling(expansion().width[i], expansion().height[i]);
        // The slot is overwritten with the untouched template first; otherwise the placing would
        // pile up from one update to the next.
        Quad& quad = living[i] = _frames[expansion().frameIndex[i]];
        quad.setColor(colorOf(i));
        for (Vertex* corner : {&quad.topLeft, &quad.bottomLeft, &quad.topRight, &quad.bottomRight}) {
            corner->position = placing.apply(corner->position);
            corner->extra[2] = expansion().depth[i];
        }
    }
}

Color TambParticleSystemQuad::colorOf(int particle) const {
    const Color shown = shownColor();
    const float alpha = _particles.a[particle];
    // With alpha 0.5, full red and an opaque white tint, red is 127 if opacity modifies the colour
    // and 255 if not.
    const float strength = (_settings.opacityModifiesColor ? alpha : 1) * (static_cast<float>(shown.a) / 255);
    const auto channel = [strength](float value, uint8_t tint) { return truncatedByte(value * strength * tint); };
    return {channel(_particles.r[particle], shown.r), channel(_particles.g[particle], shown.g),
            channel(_particles.b[particle], shown.b), truncatedByte(alpha * shown.a)};
}

std::string TambParticleSystemQuad::getDescription() const {
    return formatText("<TambParticleSystemQuad | Tag = %d, Total Particles = %d>", tag(), totalParticles());
}

Ref<TambParticleSystemQuad> createTambParticle(const std::string& file) {
    const auto system = TambParticleSystemQuad::createWithJsonFile(file);
    if (!system)
        return nullptr;

    const TambParticleSystem::Pictures& pictures = system->pictures();
    // Without a frame name the whole image is the only picture; with neither name, the system is
    // returned without one.
    if (pictures.frameName.empty()) {
        if (!pictures.imagePath.empty())
            system->setTexture(textures().load(pictures.imagePath));
        return system;
    }

    // Only the part before the last underscore counts: "big_fire_01" gives "big_fire". A name
    // without an underscore makes the call return null.
    const size_t underscore = pictures.frameName.rfind('_');
    if (underscore == std::string::npos)
        return nullptr;
    const std::string prefix = pictures.frameName.substr(0, underscore);
    // Computed in 64 bits, as a first frame near the largest int would overflow. The range is cut
    // to `kMostFrames` numbers, and a last frame below the first adds none.
    const int64_t last =
        std::min<int64_t>(pictures.lastFrame,
                          int64_t{pictures.firstFrame} + static_cast<int64_t>(TambParticleSystemQuad::kMostFrames) - 1);
    // Numbers are written without leading zeros: "big_fire_1.png", then "big_fire_2.png".
    for (int64_t number = pictures.firstFrame; number <= last; ++number)
        system->addSpriteFrame(formatText("%s_%d.png", prefix.c_str(), static_cast<int>(number)));
    return system;
}
