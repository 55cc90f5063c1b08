#pragma once
// Texture filtering chosen by the player: the options "anisotropy" and
// "texture_filtering" of the group "video", and the mip and minifying
// filters they give, which textured drawing sets on its samplers.
//
//     xRix::xService::Set(&options, "video/texture_filtering", text, &typeid(string));   // "trilinear"
//     dev->SetSamplerState(0, D3DSAMP_MIPFILTER, xRender::mip_filter);
#include "base/named_enum.h"
#include "loombase/options.h"
#include "platform/render_types.h"
#include "render/render_api.h"

namespace xRender {

// "texture_filtering": "none", "bilinear", "trilinear".
enum eTextureFiltering : int { TF_NONE = 0, TF_BILINEAR = 1, TF_TRILINEAR = 2 };
// "anisotropy": "off" or the degree, "2x" to "16x" in steps of two.
enum eAnisotropy : int { ANISOTROPY_OFF = 0, ANISOTROPY_MAX = 16 };

class RENDER_API eOpAnisotropyTF : public eOptions::eParameter {
public:
    eOpAnisotropyTF() : eParameter("video") {}
    // Both choices by name; a change of either derives the two filters
    // again. An unknown name keeps the choice with a warning.
    void RIX_Handle() override;
};

// The choices (anisotropy 0, bilinear).
RENDER_API extern int anisotropy;
RENDER_API extern int texture_filtering;
// Linear when trilinear, else point.
RENDER_API extern D3DTEXTUREFILTERTYPE mip_filter;
// Anisotropic with an anisotropy, else linear.
RENDER_API extern D3DTEXTUREFILTERTYPE min_filter;

// Derives the mip and minifying filters from the two choices.
RENDER_API void DeriveFilters();

}  // namespace xRender

template <>
RENDER_API const xEnumWithNames::eItem* xEnumWithNames::eDef<xRender::eTextureFiltering>::Get();
template <>
RENDER_API const xEnumWithNames::eItem* xEnumWithNames::eDef<xRender::eAnisotropy>::Get();
