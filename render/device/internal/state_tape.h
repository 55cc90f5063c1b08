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
#include <cstdint>
#include <cstring>

namespace xRender::xInternal {

struct eStateTape {
    static constexpr uint32_t kMostWrites = 16;
    static constexpr uint32_t kMostConstantSets = 8;
    static constexpr uint32_t kMostRegisters = 80;

    enum eTable : uint8_t { kRenderState, kSamplerState, kTexture };
    struct eWrite {
        eTable table;
        uint8_t stage;
        uint16_t index;
        uintptr_t value;
    };
    struct eConstantSet {
        bool pixel;
        uint16_t start;
        uint16_t count;
        uint16_t at;
    };

    // No initialisers on the arrays: a tape costs nothing before it is
    // started.
    eWrite writes[kMostWrites];
    eConstantSet sets[kMostConstantSets];
    float registers[kMostRegisters * 4];
    uint32_t writeCount = 0;
    uint32_t setCount = 0;
    uint32_t registerCount = 0;
    // The shaders set last, where one was set.
    bool setsVertexShader = false;
    bool setsPixelShader = false;
    uintptr_t vertexShader = 0;
    uintptr_t pixelShader = 0;
    // The device's count of state calls made on the tape.
    uint32_t stateWrites = 0;
    bool spoiled = false;

    void Start()
    {
        writeCount = setCount = registerCount = 0;
        setsVertexShader = setsPixelShader = false;
        stateWrites = 0;
        spoiled = false;
    }

    void Write(eTable table, uint32_t stage, uint32_t index, uintptr_t value)
    {
        for (uint32_t k = 0; k < writeCount; ++k) {
            eWrite& w = writes[k];
            if (w.table == table && w.stage == stage && w.index == index) {
                w.value = value;
                return;
            }
        }
        if (writeCount == kMostWrites) {
            spoiled = true;
            return;
        }
        writes[writeCount++] = {table, static_cast<uint8_t>(stage), static_cast<uint16_t>(index), value};
    }

    void Constants(bool pixel, uint32_t start, const void* data, uint32_t count)
    {
        if (setCount == kMostConstantSets || count > kMostRegisters - registerCount) {
            spoiled = true;
            return;
        }
        sets[setCount++] = {pixel, static_cast<uint16_t>(start), static_cast<uint16_t>(count),
                            static_cast<uint16_t>(registerCount)};
        std::memcpy(registers + 4 * registerCount, data, sizeof(float) * 4 * count);
        registerCount += count;
    }
};

}  // namespace xRender::xInternal
