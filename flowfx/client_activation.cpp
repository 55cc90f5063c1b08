// Joining and leaving a manager's quant distributor.
#include "flowfx/client_activation.h"

#include "scene/scene/scene_state.h"

namespace xParticleFlow {

void ActivateClient(xScene::eQuantDistributor::eClient& client, bool on)
{
    if (!xScene::state.SceneExist() || !client.Distributor())
        return;
    // Any state other than eOutside counts as joined, so repeating a call with the same flag
    // neither joins nor leaves a second time.
    const bool registered = client.State() != xScene::eQuantDistributor::eClient::eOutside;
    if (registered == on)
        return;
    if (on)
        client.Join();
    else
        client.Leave();
}

}  // namespace xParticleFlow
