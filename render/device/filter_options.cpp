// The filtering options and the filters they give.
#include "render/device/filter_options.h"

#include "loombase/options_choice.h"
#include "rix/serve_param.h"

namespace xRender {

// Keeps the two derived filters in step with the player's two choices: the handler serves both
// options and derives again only when one changed. Code that sets either choice directly must call
// DeriveFilters itself.
void DeriveFilters()
{
    mip_filter = texture_filtering == TF_TRILINEAR ? D3DTEXF_LINEAR : D3DTEXF_POINT;
    min_filter = anisotropy != ANISOTROPY_OFF ? D3DTEXF_ANISOTROPIC : D3DTEXF_LINEAR;
}

void eOpAnisotropyTF::RIX_Handle()
{
    const xEnumWithNames::eItem* degrees = xEnumWithNames::eDef<eAnisotropy>::Get();
    const xEnumWithNames::eItem* filters = xEnumWithNames::eDef<eTextureFiltering>::Get();
    bool changed = xOptions::ServeChoice("anisotropy", degrees, anisotropy,
                                         xRix::MakeSelectInfo(&xOptions::AllNames, degrees));
    // The |= still makes this call when the first option has changed.
    changed |= xOptions::ServeChoice("texture_filtering", filters, texture_filtering,
                                     xRix::MakeSelectInfo(&xOptions::AllNames, filters));
    if (changed)
        DeriveFilters();
}

}  // namespace xRender
