#pragma once
// What the device wrapper holds for the device: the pending and applied
// shaders and layout, the constant caches, the state tables and the
// buffers of the next draw.
#include <cstdint>

#include "platform/render_device.h"
#include "render/device/internal/device_constants.h"
#include "render/device/internal/primitive_block.h"
#include "render/device/internal/device_state_table.h"

namespace xRender::xInternal {

constexpr uint32_t kRenderStates = 256;
constexpr uint32_t kTextureStages = 16;
constexpr uint32_t kSamplerStages = 16;
constexpr uint32_t kSamplerStates = 256;
constexpr uint32_t kVertexRegisters = 256;
constexpr uint32_t kPixelRegisters = 32;

// All bits set: no real value matches it, so the next apply sends.
constexpr uintptr_t kUnknownHandle = ~uintptr_t{0};
constexpr uint32_t kUnknownState = ~uint32_t{0};

struct eDeviceCache {
    uintptr_t vertexShader = 0;
    uintptr_t pixelShader = 0;
    uintptr_t declaration = 0;
    uint32_t fvf = 0;
    uintptr_t appliedVertexShader = 0;
    uintptr_t appliedPixelShader = 0;
    uintptr_t appliedDeclaration = 0;
    uint32_t appliedFvf = 0;

    eShaderConstants<kVertexRegisters> vertexConstants;
    eShaderConstants<kPixelRegisters> pixelConstants;

    eStateTable<uint32_t, kRenderStates> renderStates;
    eStateTable<const IDirect3DTexture9*, kTextureStages> textures;
    eStateTable<uint32_t, kSamplerStates> samplers[kSamplerStages];
    // Bit s: sampler stage s has changes to send.
    uint32_t samplerStagesChanged = 0;

    // The last primitive block and the parts nobody else wrote since.
    eBlockInForce block;

    const IDirect3DIndexBuffer9* indices = nullptr;
    const IDirect3DVertexBuffer9* streams[2] = {nullptr, nullptr};
    uint32_t strides[2] = {0, 0};
};

}  // namespace xRender::xInternal
