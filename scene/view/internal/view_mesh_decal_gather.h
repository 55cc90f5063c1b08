#pragma once
// The scratch of decals on meshes that every addition reuses: the pieces
// gathered from the bone's meshes, in vertex format 23.
#include <cstdint>
#include <vector>

#include "render/sprite/sprite_types.h"
#include "scene/scene_api.h"

namespace xView::xMeshDecal::xInternal {

struct eGathering {
    std::vector<xRender::xSprite::eVertex> vertices;
    std::vector<uint16_t> indices;
    // A copy of the target mesh's vertices, in the decal's frame.
    std::vector<uint8_t> copy;
};

SCENE_LOCAL eGathering& Gathering();

}  // namespace xView::xMeshDecal::xInternal
