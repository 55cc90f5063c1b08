#pragma once
// The splashes of one scene ("foot_fx_render", created with the scene,
// stored nowhere): the units' requests of one quant become
// "unit_water_splash" effects, at most 20 alive, nearest to the camera
// first. Only requests inside the camera view are taken.
//
// The splashes depend on the local camera, so they stay out of the synced
// state: they are built without being registered in the scene (no entity
// id is taken, nothing lists or stores them) and with the local generator
// as the current one while they are made. The render holds them by soft
// links and deletes them itself: when they mark themselves deleted, and
// all at once when the scene goes.
//
//     if (Game::AI::FootFXRender* render = Game::AI::FootFXRender::Get())
//         render->Request(unit->Position());
#include <array>
#include <cstdint>

#include "game/game_api.h"
#include "geometry/vec3.h"
#include "loombase/soft_link.h"
#include "scene/scene/scene_extender.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

class GAME_API FootFXRender : public xScene::eExtender {
public:
    static constexpr uint32_t kMaxEffects = 20;
    // Requests are taken while fewer than this many are held.
    static constexpr uint32_t kMaxRequests = 19;

    // Hears the scene's destruction.
    FootFXRender();
    ~FootFXRender() override;
    SCENE_EXTENDER_KIND(FootFXRender);

    // Drops the effects that are gone, spawns the quant's requests nearest
    // first while live effects plus those taken stay below 20, and clears
    // the requests.
    void Quant() override;
    eQuantInfo QuantInfo() const override { return {xScene::ESQO_BetweenEntities, 0}; }
    xScene::eExtenderStorePlace StorePlace() const override { return xScene::ESP_None; }
    // The scene goes: every live effect is deleted at once.
    void HandleEvent(eEvent& event) override;

    // A splash at the position, when fewer than 19 are asked for in this
    // quant and the position is inside the camera view.
    void Request(const Vec3& position);

    uint32_t LiveCount() const { return liveCount_; }
    uint32_t RequestCount() const { return requestCount_; }
    // The live effect of the index, below LiveCount.
    xEntity::eEntity* Live(uint32_t index) const;

private:
    void DeleteAll();

    std::array<eSoftLink<xEntity::eEntity>, kMaxEffects> live_;
    uint32_t liveCount_ = 0;
    std::array<Vec3, kMaxEffects> requests_{};
    uint32_t requestCount_ = 0;
};

}  // namespace Game::AI
