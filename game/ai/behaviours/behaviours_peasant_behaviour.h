#pragma once
// The peasants' behaviour ("behaviour.peasantbehaviour"): on the work
// motive the peasant repairs the building that needs it most, else shelters
// until one needs it, else strolls; one whose guild building is gone
// shelters, or dies when no safety building takes it. Sheltering or on its
// way there, it comes out as soon as a building needs repair. A "smart"
// peasant fights back against an attacker; the default one does not.
//
//     auto* peasant = dynamic_cast<Game::AI::PeasantBehaviour*>(Game::Extender<Game::AI::Behaviour>(unit));
//     peasant->OnAttacked(1, enemy);   // false unless "smart"
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_peasant_target_manager.h"
#include "game/ai/ai_safety_params.h"

namespace Game::AI {

class GAME_API PeasantBehaviour : public Behaviour, public PeasantTargetManager {
public:
    // True when a building needs repair: the unit visits it and raises its
    // brownie by "vhRepair_DeltaMood".
    class GAME_API GoSafetyBuidingExitCondition : public ExitCondition {
    public:
        bool Check(xEntity::eEntity* unit) override;
    };
    // True when a building needs repair (acceptVisited false): the
    // unit visits it.
    class GAME_API GoSafetyBuidingBreakCondition : public BreakCondition {
    public:
        bool Check(xEntity::eEntity* unit) override;
    };

    // The stroll of a peasant with nothing to repair.
    static constexpr float kWalkMin = 20.0f;
    static constexpr float kWalkMax = 25.0f;

    PeasantBehaviour();
    ~PeasantBehaviour() override;

    const char* GetTypeName() const override { return "peasantbehaviour"; }
    eResource* NewObject(unsigned long) const override { return new PeasantBehaviour; }
    // The behaviour, then the target manager's factors.
    void RIX_Handle() override;
    TargetManager* GetTargetManager() const override;
    void OnWorkMotive(const char* endedTaskId) override;
    // The peasant's own exit condition and no break condition.
    GoSafetyBuildingDynamicParams* GetSafetyDynamicParams() override;
    // The peasant becomes its target manager's owner.
    void OnAttached() override;
    // Only a peasant that is not timid fights back.
    bool OnAttacked(int reason, xEntity::eEntity* attacker) override;
    void Store(xIo::xSdl::eWriter&) const override {}
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override
    {
        Behaviour::Store(writer, prototype);
    }
    // "peasanttargetmanager", "smart" (its presence: not timid), then the
    // base keys.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The base part, the target factors and the timid flag.
    void MakeInstance(const eResource* prototype, unsigned long key) override;

    bool IsTimid() const { return timid_; }

private:
    GoSafetyBuidingExitCondition exitCondition_;
    GoSafetyBuidingBreakCondition breakCondition_;
    GoSafetyBuildingDynamicParams safetyParams_;
    bool timid_ = true;
};

}  // namespace Game::AI
