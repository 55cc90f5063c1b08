// A sampler stage's filtering.
#include "render/device/filtering.h"

#include "render/device/internal/filtering_settings.h"
#include "render/device/render_device.h"
#include "render/light/shadow.h"

namespace xRender {

void SetFiltering(int stage, bool filtered)
{
    const auto s = static_cast<uint32_t>(stage);
    if (filtered && xShadow::mode == 0) {
        dev->SetSamplerState(s, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
        dev->SetSamplerState(s, D3DSAMP_MINFILTER, filtering_options.minFilter);
        dev->SetSamplerState(s, D3DSAMP_MIPFILTER, filtering_options.mipFilter);
        dev->SetSamplerState(s, D3DSAMP_MAXANISOTROPY,
                             filtering_options.anisotropy > 1 ? filtering_options.anisotropy : 1);
        return;
    }
    dev->SetSamplerState(s, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    dev->SetSamplerState(s, D3DSAMP_MINFILTER, D3DTEXF_POINT);
    dev->SetSamplerState(s, D3DSAMP_MIPFILTER, xInternal::shadowMIP.Value() ? D3DTEXF_POINT : D3DTEXF_NONE);
}

}  // namespace xRender
