#pragma once
// The prime cost of an entity ("entityprimecost"), which the heroes' target
// managers weigh targets by; 0 for an entity without one.
//
//     float cost = Game::EntityPrimeCost::CostOf(target);
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API EntityPrimeCost : public xEntity::eExtender {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "entityprimecost"; }
    uint32_t Options() const override { return 0; }
    void OnNotify(xEntity::eNotify& notify) override;
    // "prime cost", refused when negative.
    void RIX_Handle() override;

    // "cost" when it differs from the prototype's.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    // "cost", refused when negative.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long) const override { return new EntityPrimeCost; }

    static float CostOf(const xEntity::eEntity* entity);
    float Cost() const { return cost_; }

private:
    float cost_ = 0.0f;
};

}  // namespace Game
