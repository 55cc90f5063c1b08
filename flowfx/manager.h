#pragma once
// The particle manager: the one place particles live, one per scene. Each
// scene quant it lets its clients (the active emitters) emit, then steps
// every live particle; each paint it asks every visible particle's shape to
// draw it.
//
//     eManager* manager = eManager::Get();           // null outside a scene
//     eParticle* p = manager->AllocParticle();       // evicts when full
//     manager->ApplyOperators(flow->Init().quant, *p);
#include <cstdint>

#include "base/string.h"
#include "flowfx/flowfx_api.h"
#include "flowfx/operator.h"
#include "flowfx/pool.h"
#include "scene/scene/scene_fog_owners.h"
#include "scene/scene/scene_quant_distributor.h"

namespace xParticleFlow {

class FLOWFX_API eManager : public xScene::eQuantDistributor {
public:
    // The pool takes "g_FLOWFXMaxParticles" slots, and the manager holds the
    // setting for its lifetime.
    eManager();
    ~eManager() override;

    // A slot for a birth: a free one, else that of a random live particle
    // evicted for it ("xParticleFlow: pool overflow (max %1%)" at most every
    // 5 s); null only for a pool without slots.
    eParticle* AllocParticle();
    // Lowers the birth record's live count, drops it and frees the slot.
    void ReleaseParticle(eParticle& particle);
    // Seeds sources 1 and 3 from the particle and runs the list on it.
    static void ApplyOperators(const eOperators& list, eParticle& particle);
    // One step of one particle with the library's dt.
    void Step(eParticle& particle);

    // The clients' quant, compaction, then the step of every live particle.
    void Quant() override;
    // Every visible particle's shape draws it.
    void Paint() override;
    // Lets go of the setting and of every particle.
    void Destroy() override;
    string GetDump() const override;
    eQuantInfo QuantInfo() const override { return {xScene::ESQO_BetweenEntities, 0}; }

    eParticlePool& Pool() { return pool_; }
    xScene::xFog::eOwners& FogOwners() { return fogOwners_; }
    int32_t TotalCount() const { return total_; }
    int32_t VisibleCount() const { return visible_; }

    // The kind's record lives in the library's start-up table.
    const eStaticInfo& E_StaticInfo() const override { return static_info; }
    static eManager* Get() { return static_cast<eManager*>(SE_Get(static_info)); }
    static eManager* SE_Find() { return static_cast<eManager*>(::xScene::eExtender::SE_Find(static_info.id)); }
    static const eStaticInfo& static_info;

private:
    eParticlePool pool_;
    int32_t total_ = 0;
    int32_t visible_ = 0;
    xScene::xFog::eOwners fogOwners_;
    bool holdsSetting_ = false;
};

}  // namespace xParticleFlow
