#pragma once
// "emitters.manager": every particle of every particle system of a scene,
// in records taken from blocks of 16384 and a free list, at most 40000 alive
// (the newest gives way to a new one). Each quant it ages them and lets the
// dead go; each frame it draws the visible ones, point particles through
// the particle flows' point renderer.
//
//     xParticleSystem::eBirth birth{position, speed, 2.0f};
//     xParticleSystem::eManager::Get()->Add(birth);
#include <cstdint>
#include <memory>
#include <vector>

#include "base/string.h"
#include "emitters/emitters_api.h"
#include "emitters/particle.h"
#include "scene/scene/scene_fog_owners.h"
#include "scene/scene/scene_quant_distributor.h"

namespace xEntity {
class eEntity;
}

namespace xParticleSystem {

// What a new particle starts with.
struct eBirth {
    Vec3 position{0, 0, 0};
    Vec3 speed{0, 0, 0};
    float life = 0;
    float rotation = 0;
    // Survived the quality thinning.
    bool visible = true;
    eRGBAColor colour;
    // The entity that spawned the emitter's owner; null for none.
    xEntity::eEntity* spawner = nullptr;
    // Moves the particle; null: it stays where it is born. Counted.
    eMover* mover = nullptr;
    // Chooses its sprites; null: a coloured point. Counted.
    eVisualizer* visualizer = nullptr;
};

class EMITTERS_API eManager : public xScene::eQuantDistributor {
public:
    enum : int32_t { maxAlive = 40000, blockSize = 16384 };

    eManager();
    ~eManager() override;

    // A new particle at the head of the list; the newest one goes first
    // when 40000 are alive.
    eParticle& Add(const eBirth& birth);
    // The clients' quant, then every particle aged and the dead let go.
    void Quant() override;
    // Every visible particle inside the camera and out of the fog drawn.
    void Paint() override;
    string GetDump() const override;
    eQuantInfo QuantInfo() const override { return {xScene::ESQO_AfterEntities, 0}; }

    int32_t Count() const { return count_; }
    int32_t Painted() const { return painted_; }
    size_t Blocks() const { return blocks_.size(); }
    eParticle* Newest() const { return head_; }
    xScene::xFog::eOwners& FogOwners() { return fogOwners_; }

    const eStaticInfo& E_StaticInfo() const override { return static_info; }
    static eManager* Get() { return static_cast<eManager*>(SE_Get(static_info)); }
    // The scene's manager when it exists; never makes one.
    static eManager* SE_Find() { return static_cast<eManager*>(::xScene::eExtender::SE_Find(static_info.id)); }
    static const eStaticInfo& static_info;

private:
    struct eBlock {
        eParticle records[blockSize];
        uint32_t used = 0;
    };
    // Unlinks the particle and returns its record to the free list.
    void Release(eParticle& particle);

    std::vector<std::unique_ptr<eBlock>> blocks_;
    std::vector<eParticle*> free_;
    eParticle* head_ = nullptr;
    int32_t count_ = 0;
    int32_t painted_ = 0;
    // Only shown in the dump.
    float square_ = 0;
    xScene::xFog::eOwners fogOwners_;
};

}  // namespace xParticleSystem
