#pragma once
// The scene extender "animations": the quant distributor of the animation
// systems that have a running animator. It is quanted before the entities
// (priority -1, after the extenders of that order with higher ones) and
// quants each of its systems once.
//
//     xBone::eAnimationSystems::Get()->Count();    // the systems quanted now
//
// A system discarded while the systems are quanted (an end handler replaced
// its skeleton) is deleted when the quant is over.
#include <vector>

#include "scene/scene/scene_quant_distributor.h"
#include "scene/scene_api.h"

namespace xBone {

class eAnimationSystem;

class SCENE_API eAnimationSystems : public xScene::eQuantDistributor {
public:
    eAnimationSystems();
    // Every client leaves; the discarded systems are deleted.
    ~eAnimationSystems() override;

    eQuantInfo QuantInfo() const override { return {xScene::ESQO_BeforeEntities, -1}; }
    // The distributor's quant, then the systems discarded during it go.
    void Quant() override;
    bool Quanting() const { return quanting_; }
    // The number of active systems but those of shared render instances,
    // which only show and may run on one machine and not on another. The
    // systems sync nothing of their own.
    void Sync(eSyncer& syncer) const override;
    // Every client leaves at once, told so.
    void Clear();

    // The extender that answers outside a scene.
    static xScene::eExtender* Fallback();

    SCENE_EXTENDER_KIND(eAnimationSystems);

private:
    friend class eAnimationSystem;
    void Joined(eAnimationSystem* system);
    void Left(eAnimationSystem* system);
    void Defer(eAnimationSystem* system) { discarded_.push_back(system); }
    void DeleteDiscarded();

    // The systems that joined, each knowing its place: a system that leaves
    // takes the last one's place, and the storage is kept.
    std::vector<eAnimationSystem*> members_;
    std::vector<eAnimationSystem*> discarded_;
    std::vector<eAnimationSystem*> deleting_;
    bool quanting_ = false;
};

}  // namespace xBone
