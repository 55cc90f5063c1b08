// The halo layer.
#include "scene/view/view_halo_layer.h"

#include "render/context/operation_flags.h"

namespace xRender {

eLayerHalo::~eLayerHalo() = default;

void eLayerHalo::SetupDesc(eLayerDescription* description)
{
    // Writes only these two settings, so every other field keeps the value the caller gave it.
    description->sortMode = 1;
    description->flags.Flag(OPF_WATER_REFLECTION, true);
}

}  // namespace xRender
