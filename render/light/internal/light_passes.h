#pragma once
// How a primitive's local lights fall into passes and the four pixel
// registers a light takes: what the passes of the light rules and the one
// pass that takes every light share.
#include <cstdint>
#include <vector>

#include "geometry/vec3.h"
#include "render/render_api.h"

namespace xRender::xLight {
struct eDesc;
}

namespace xRender::xInternal {

// The lights of one local pass: from position first in the list, count
// of them (0 beyond the last pass).
struct ePassRange {
    int first = 0;
    int count = 0;
};

// The description of a light id: the light in visibles, or no light.
RENDER_LOCAL const xLight::eDesc& DescribedLight(uint16_t id);

// Walks the lights into passes: a change of type after some lights, or a
// full pass, starts the next one. The range of local pass `wanted` and
// the number of local passes in passes.
RENDER_LOCAL ePassRange LocalPass(const std::vector<uint16_t>& ids, int perPass, int wanted, int* passes);

// The four registers of one light shining along direction: colour and
// intensity, position, the distance ramp with the cone ramp, the axis.
RENDER_LOCAL void LightRegisters(const xLight::eDesc& light, const Vec3& direction, float* r);

}  // namespace xRender::xInternal
