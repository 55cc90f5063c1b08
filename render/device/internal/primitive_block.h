#pragma once
// Internal to the render library: the state a material's first pass sets
// for each primitive, as one block (the texture transform in c7-c8, the
// placement in c13-c15, the luminosity in pixel c13, the texture of stage
// 0). The device keeps the last block it took beside a mark for each part
// that says nothing else has written that part since; a block equal to
// the last one in a marked part sends nothing of that part again. Each is
// what the part's own setters would have left, so the calls that reach
// the device do not change.
//
//     xRender::xInternal::ePrimitiveBlock block;
//     block.uv = material.UVTM();
//     block.world = primitive.transform;
//     dev->SetPrimitiveBlock(block);
#include <cstdint>

#include "geometry/matrix34.h"
#include "geometry/matrix44.h"
#include "platform/render_device.h"

namespace xRender::xInternal {

// On a sixteen-byte boundary, as its parts are: a placement is compared
// with the block's in whole lanes read straight from it.
struct alignas(16) ePrimitiveBlock {
    // Vertex registers: the first two rows of the transposed texture
    // transform from kUvRegister, the three of the transposed placement
    // from kWorldRegister.
    static constexpr uint32_t kUvRegister = 7;
    static constexpr uint32_t kWorldRegister = 13;
    // Pixel register of the luminosity.
    static constexpr uint32_t kLuminosityRegister = 13;

    Matrix44 uv = Matrix44::ID;
    Matrix34 world = Matrix34::ID;
    float luminosity[4] = {0, 0, 0, 0};
    const IDirect3DTexture9* texture = nullptr;
    // Who made the block (a material), for SetPrimitivePlacement; not sent.
    const void* owner = nullptr;

    // Whether a write of count registers from start reaches the part.
    static bool TouchesVertexPart(uint32_t start, uint32_t count)
    {
        const uint64_t end = uint64_t{start} + count;
        return (start < kUvRegister + 2 && end > kUvRegister) || (start < kWorldRegister + 3 && end > kWorldRegister);
    }
    static bool TouchesPixelPart(uint32_t start, uint32_t count)
    {
        return start <= kLuminosityRegister && uint64_t{start} + count > kLuminosityRegister;
    }
};

// The last block the device took and the parts still as it left them.
struct eBlockInForce {
    ePrimitiveBlock block;
    bool vertex = false;
    bool pixel = false;
    bool texture = false;

    void Forget() { vertex = pixel = texture = false; }
};

}  // namespace xRender::xInternal
