// A sampler stage's filtering.
#include "render/device/filtering.h"

#include "render/device/filter_options.h"
#include "render/device/render_device.h"
#include "render/internal/render_settings.h"
#include "render/light/shadow.h"

namespace xRender {

// Sets a stage's sampler states from the derived filters, or to point sampling when filtering is
// off or a shadow mode is set. The choices are read at each call, so a changed option reaches a
// stage only when it is set again.
void SetFiltering(int stage, bool filtered)
{
    const auto s = static_cast<uint32_t>(stage);
    if (filtered && xShadow::mode == 0) {
        dev->SetSamplerState(s, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
        dev->SetSamplerState(s, D3DSAMP_MINFILTER, min_filter);
        dev->SetSamplerState(s, D3DSAMP_MIPFILTER, mip_filter);
        // "Off" is stored as 0, but the sampler's lowest degree is 1: 0 gives 1, 8 gives 8.
        dev->SetSamplerState(s, D3DSAMP_MAXANISOTROPY,
                             anisotropy > 1 ? static_cast<uint32_t>(anisotropy) : 1u);
        return;
    }
    dev->SetSamplerState(s, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    dev->SetSamplerState(s, D3DSAMP_MINFILTER, D3DTEXF_POINT);
    dev->SetSamplerState(s, D3DSAMP_MIPFILTER, xInternal::shadowMIP.Value() ? D3DTEXF_POINT : D3DTEXF_NONE);
}

}  // namespace xRender
