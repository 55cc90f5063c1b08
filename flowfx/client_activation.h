#pragma once
// What the emitting views of both particle systems do to be quanted: join
// their manager's quant distributor, or leave it, only while a scene
// exists.
//
//     xParticleFlow::ActivateClient(*this, true);   // from the next quant on
#include "flowfx/flowfx_api.h"
#include "scene/scene/scene_quant_distributor.h"

namespace xParticleFlow {

// Joins (on) or leaves the client's distributor when its membership
// differs; nothing without a scene or a distributor.
FLOWFX_API void ActivateClient(xScene::eQuantDistributor::eClient& client, bool on);

}  // namespace xParticleFlow
