#pragma once
// The tax collectors' behaviour ("behaviour.taxerbehaviour"): on the work
// motive the collector carries the duty it holds to the treasury (a castle
// or a guard tower), else collects more, else waits a moment; one whose
// guild building is gone dies. Sheltering, it comes out as soon as there is
// duty to collect. Its target manager rates the buildings.
//
//     auto* taxer = dynamic_cast<Game::AI::TaxerBehaviour*>(Game::Extender<Game::AI::Behaviour>(unit));
//     taxer->OnWorkMotive(Game::AI::WaitingTask::kId);   // collecting, then shelter, before paying
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_safety_params.h"
#include "game/ai/ai_task_params.h"
#include "game/ai/ai_taxer_target_manager.h"

namespace Game::AI {

class GAME_API TaxerBehaviour : public Behaviour, public TaxerTargetManager {
public:
    // True while there is duty to collect: the unit's "CollectDutyTask"
    // finds a target.
    class GAME_API GoSafetyBuidingExitCondition : public ExitCondition {
    public:
        bool Check(xEntity::eEntity* unit) override;
    };

    // How long a collector with nothing to do waits, in seconds.
    static constexpr float kStandTime = 2.0f;

    TaxerBehaviour();
    ~TaxerBehaviour() override;

    const char* GetTypeName() const override { return "taxerbehaviour"; }
    eResource* NewObject(unsigned long) const override { return new TaxerBehaviour; }
    // The behaviour, then the target manager's factors.
    void RIX_Handle() override;
    TargetManager* GetTargetManager() const override;
    void OnWorkMotive(const char* endedTaskId) override;
    // The collector becomes its target manager's owner; its
    // "GoSafetyBuildingTask" takes the exit condition.
    void OnAttached() override;
    // The target manager's part: nothing, its factors live in the
    // definition.
    void Store(xIo::xSdl::eWriter&) const override {}
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override
    {
        Behaviour::Store(writer, prototype);
    }
    // "taxertargetmanager", then the base keys.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The base part and the target factors of the prototype.
    void MakeInstance(const eResource* prototype, unsigned long key) override;

    // Where the duty is paid: flag false, "castle" and "tower_guard".
    const PayDutyStaticParams& PayDutyParams() const { return payDuty_; }

private:
    GoSafetyBuidingExitCondition exitCondition_;
    PayDutyStaticParams payDuty_;
};

}  // namespace Game::AI
