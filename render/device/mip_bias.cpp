// "r_mipbias" (0): the mip-map level-of-detail bias of texture stages 0 to
// 2. A change reaches the device in force through its cache, as the
// float's bits; the library listens from the moment the setting exists.
#include <cstdint>
#include <cstring>

#include "base/set.h"
#include "render/device/internal/device_settings.h"
#include "render/device/render_device.h"

namespace xRender::xInternal {

namespace {

constexpr uint32_t kBiasedStages = 3;

}  // namespace

void ApplyMipBias()
{
    if (dev == nullptr)
        return;
    const float bias = mipBias.Value();
    uint32_t bits = 0;
    std::memcpy(&bits, &bias, sizeof bits);
    for (uint32_t stage = 0; stage < kBiasedStages; ++stage)
        dev->SetSamplerState(stage, D3DSAMP_MIPMAPLODBIAS, bits);
}

}  // namespace xRender::xInternal
