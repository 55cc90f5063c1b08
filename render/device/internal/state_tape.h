#pragma once
// Internal to the render library: what a stretch of cached setter calls
// left in the device's cache, so that the same stretch can be made again
// without its calls. A table's entries are kept once each, in the order
// they first changed, with the last value set: setting them so gives the
// table the same pending values and the same order of first changes as
// the calls, whatever the table held before. Constants are kept as they
// were set, in order, as each set's range depends on what the registers
// held. A call the tape cannot stand for (one straight to the device, a
// draw, a binding, anything past its room) spoils it.
//
// A tape may hold two stretches with calls outside it between them (the
// device's RecordMore): the render and sampler states of both are kept as
// one, as the calls between may set none of them; the textures and
// constants of each are kept apart and set in their own stretch's turn.
// Laid out (Lay), the states are in the order a draw's apply sends them:
// the render states from the last first changed to the first, then the
// sampler states stage by stage from the highest, each stage's from the
// last first changed to the first.
#include <cstdint>
#include <cstring>

#include "render/device/internal/primitive_block.h"

namespace xRender::xInternal {

struct eStateTape {
    static constexpr uint32_t kMostWrites = 32;
    static constexpr uint32_t kMostConstantSets = 8;
    static constexpr uint32_t kMostRegisters = 80;
    static constexpr uint32_t kMostTextures = 8;

    enum eTable : uint8_t { kRenderState, kSamplerState, kTexture };
    struct eWrite {
        eTable table;
        uint8_t stage;
        uint16_t index;
        // The stretch a texture was set in.
        uint8_t stretch;
        uintptr_t value;
    };
    struct eConstantSet {
        bool pixel;
        uint16_t start;
        uint16_t count;
        uint16_t at;
    };
    // A render or sampler state as laid out.
    struct eState {
        uint16_t index;
        uint16_t stage;
        uint32_t value;
    };
    struct eTextureSet {
        uint32_t stage;
        uintptr_t texture;
    };

    // What a play reads first, together; then the laid-out states and
    // textures, the constants, and what only recording reads. No
    // initialisers on the arrays: a tape costs nothing before it is
    // started.
    bool spoiled = false;
    // The shaders set last, where one was set.
    bool setsVertexShader = false;
    bool setsPixelShader = false;
    // The stretch being recorded.
    uint8_t stretch = 0;
    // The device's count of state calls made on the tape.
    uint32_t stateWrites = 0;
    uintptr_t vertexShader = 0;
    uintptr_t pixelShader = 0;
    // Laid out: the render states [0, renderStates), the sampler states
    // [renderStates, renderStates + samplerStates); the textures of the
    // first stretch [0, firstTextures), of the second up to textureCount;
    // the constant sets of the first [0, firstSets), of the second up to
    // setCount.
    uint32_t renderStates = 0;
    uint32_t samplerStates = 0;
    uint32_t firstTextures = 0;
    uint32_t textureCount = 0;
    uint32_t firstSets = 0;
    uint32_t setCount = 0;
    eState states[kMostWrites];
    eTextureSet textures[kMostTextures];
    eConstantSet sets[kMostConstantSets];
    float registers[kMostRegisters * 4];
    eWrite writes[kMostWrites];
    uint32_t writeCount = 0;
    uint32_t registerCount = 0;

    // The kinds of constants the second stretch sets, and whether its
    // sets reach the primitive block's parts.
    bool restVertex = false;
    bool restPixel = false;
    bool restVertexPart = false;
    bool restPixelPart = false;
    // Where its sets were played last, the counts of changes of the
    // registers just before (eShaderConstants::Changes, never 0); 0 before
    // its first play. While the counts of the kinds it sets stay so, that
    // play set no register, and the registers hold what they held then: a
    // play of the sets would set none again.
    uint64_t restVertexChanges = 0;
    uint64_t restPixelChanges = 0;

    void Start()
    {
        writeCount = setCount = registerCount = 0;
        stretch = 0;
        firstSets = 0;
        setsVertexShader = setsPixelShader = false;
        stateWrites = 0;
        spoiled = false;
        renderStates = samplerStates = firstTextures = textureCount = 0;
        restVertex = restPixel = restVertexPart = restPixelPart = false;
        restVertexChanges = restPixelChanges = 0;
    }

    // The second stretch begins.
    void Next()
    {
        stretch = 1;
        firstSets = setCount;
    }

    void Write(eTable table, uint32_t stage, uint32_t index, uintptr_t value)
    {
        for (uint32_t k = 0; k < writeCount; ++k) {
            eWrite& w = writes[k];
            if (w.table == table && w.stage == stage && w.index == index &&
                (table != kTexture || w.stretch == stretch)) {
                w.value = value;
                return;
            }
        }
        if (writeCount == kMostWrites) {
            spoiled = true;
            return;
        }
        writes[writeCount++] = {table, static_cast<uint8_t>(stage), static_cast<uint16_t>(index), stretch, value};
    }

    void Constants(bool pixel, uint32_t start, const void* data, uint32_t count)
    {
        if (setCount == kMostConstantSets || count > kMostRegisters - registerCount) {
            spoiled = true;
            return;
        }
        sets[setCount++] = {pixel, static_cast<uint16_t>(start), static_cast<uint16_t>(count),
                            static_cast<uint16_t>(registerCount)};
        if (stretch == 1 && pixel) {
            restPixel = true;
            restPixelPart = restPixelPart || ePrimitiveBlock::TouchesPixelPart(start, count);
        } else if (stretch == 1) {
            restVertex = true;
            restVertexPart = restVertexPart || ePrimitiveBlock::TouchesVertexPart(start, count);
        }
        std::memcpy(registers + 4 * registerCount, data, sizeof(float) * 4 * count);
        registerCount += count;
    }

    // The writes laid out as above; more textures than its room spoil it.
    void Lay()
    {
        if (stretch == 0)
            firstSets = setCount;
        renderStates = samplerStates = firstTextures = textureCount = 0;
        uint32_t highestStage = 0;
        for (uint32_t k = writeCount; k-- > 0;) {
            const eWrite& w = writes[k];
            if (w.table == kRenderState)
                states[renderStates++] = {w.index, 0, static_cast<uint32_t>(w.value)};
            else if (w.table == kSamplerState && w.stage > highestStage)
                highestStage = w.stage;
        }
        for (uint32_t stage = highestStage + 1; stage-- > 0;)
            for (uint32_t k = writeCount; k-- > 0;) {
                const eWrite& w = writes[k];
                if (w.table == kSamplerState && w.stage == stage)
                    states[renderStates + samplerStates++] = {w.index, w.stage, static_cast<uint32_t>(w.value)};
            }
        for (uint8_t which = 0; which < 2; ++which) {
            for (uint32_t k = 0; k < writeCount; ++k) {
                const eWrite& w = writes[k];
                if (w.table != kTexture || w.stretch != which)
                    continue;
                if (textureCount == kMostTextures) {
                    spoiled = true;
                    return;
                }
                textures[textureCount++] = {w.stage, w.value};
            }
            if (which == 0)
                firstTextures = textureCount;
        }
    }
};

}  // namespace xRender::xInternal
