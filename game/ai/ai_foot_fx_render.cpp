// The scene's splashes: requests of a quant, the effects spawned from them
// and the effects that went.
#include "game/ai/ai_foot_fx_render.h"

#include <utility>

#include "game/utility/utility_entity.h"
#include "loombase/randomizer.h"
#include "render/context/camera.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_spawn.h"
#include "scene/scene/scene_events.h"

namespace Game::AI {
namespace {

const xEntity::xRaw::eId& SplashId()
{
    static const xEntity::xRaw::eId id("unit_water_splash");
    return id;
}

// A splash built outside the scene's registry and spawned, with the local
// generator current: the synced state does not see it.
xEntity::eEntity* SpawnSplash(const Vec3& position)
{
    xRnd::eRandomizer* saved = xRnd::randomizer;
    xRnd::randomizer = &xRnd::std;
    xEntity::eEntity* entity = nullptr;
    try {
        entity = xEntity::eSpawn(SplashId()).Position(position).Manager(xScene::MT_GAME).DisableSpawn().DoSpawn();
        if (entity)
            entity->Spawn();
    } catch (...) {
        xRnd::randomizer = saved;
        if (entity)
            Utility::DeleteEntityNow(entity);
        throw;
    }
    xRnd::randomizer = saved;
    return entity;
}

}  // namespace

FootFXRender::FootFXRender() { SetHandler(xScene::EVENT_DESTROYING); }

FootFXRender::~FootFXRender() = default;

xEntity::eEntity* FootFXRender::Live(uint32_t index) const { return live_[index].Get(); }

void FootFXRender::Request(const Vec3& position)
{
    if (requestCount_ >= kMaxRequests || !xRender::PointInCamera(position))
        return;
    requests_[requestCount_++] = position;
}

void FootFXRender::HandleEvent(eEvent& event)
{
    if (uint32_t(event) == xScene::EVENT_DESTROYING)
        DeleteAll();
}

void FootFXRender::DeleteAll()
{
    for (uint32_t i = 0; i < liveCount_; ++i) {
        xEntity::eEntity* entity = live_[i].Get();
        live_[i] = eSoftLink<xEntity::eEntity>();
        Utility::DeleteEntityNow(entity);
    }
    liveCount_ = 0;
}

void FootFXRender::Quant()
{
    if (requestCount_ == 0)
        return;
    // The effects that went or marked themselves deleted leave, the others
    // keeping their order.
    uint32_t kept = 0;
    for (uint32_t i = 0; i < liveCount_; ++i) {
        xEntity::eEntity* entity = live_[i].Get();
        if (entity && entity->Deleting()) {
            live_[i] = eSoftLink<xEntity::eEntity>();
            Utility::DeleteEntityNow(entity);
            entity = nullptr;
        }
        if (entity)
            live_[kept++] = live_[i];
    }
    for (uint32_t i = kept; i < liveCount_; ++i)
        live_[i] = eSoftLink<xEntity::eEntity>();
    liveCount_ = kept;

    if (liveCount_ < kMaxEffects) {
        // Nearest first; an insertion sort keeps equal depths in order and
        // allocates nothing.
        const xRender::eCamera& camera = *xRender::cameraPerspective;
        std::array<float, kMaxEffects> depth{};
        for (uint32_t i = 0; i < requestCount_; ++i)
            depth[i] = camera.GetDepth(requests_[i]);
        for (uint32_t i = 1; i < requestCount_; ++i)
            for (uint32_t j = i; j > 0 && depth[j] < depth[j - 1]; --j) {
                std::swap(depth[j], depth[j - 1]);
                std::swap(requests_[j], requests_[j - 1]);
            }
        // Each splash counts as live and as taken.
        uint32_t taken = 0;
        for (uint32_t i = 0; i < requestCount_ && liveCount_ + taken < kMaxEffects; ++i, ++taken)
            if (xEntity::eEntity* entity = SpawnSplash(requests_[i]))
                live_[liveCount_++] = eSoftLink<xEntity::eEntity>(entity);
    }
    requestCount_ = 0;
}

}  // namespace Game::AI
