#pragma once
// The action manager ("actionmanager"): a unit's actions in order of
// addition, at most 20, and the one under way. Starting an action requests
// its animation's work state; the work state's notifications then drive it
// through begin ("onStart"), apply (the effects; ranged actions hand them
// to their missiles) and finish (notification 48 to the unit). An action
// without animation runs all phases at once; one whose work state never
// comes is forced through after 10 seconds.
//
//     auto* actions = Game::UnitActions::ActionManager::Of(unit);
//     if (actions && actions->AddAction(eTag("fireball")))
//         actions->StartActionByName(eTag("fireball"), enemy);   // 48 when done
#include <cstdint>
#include <vector>

#include "base/debug.h"
#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_action_static_data.h"
#include "game/inventoryitems/inventoryitems_unit_action.h"
#include "loombase/soft_link.h"
#include "loombase/tag.h"
#include "scene/entity/entity_extender.h"
#include "game/utility/utility_entity_link.h"

namespace xScript {
class eAtom;
}

namespace Game::UnitActions {

// The console command "vhActionsDebugInfo" <bool>.
GAME_API xScript::eAtom* MakeActionsDebugInfoCommand();

class GAME_API ActionManager : public xEntity::eExtender {
public:
    static constexpr size_t kMaxActions = 20;
    // The phases of the active action.
    enum State : int32_t { kIdle = 0, kWaiting = 1, kBegun = 2, kApplied = 3 };
    // A waiting action runs through after this many seconds.
    static constexpr float kWaitLimit = 10.0f;
    static constexpr xDebug::eWhere kWhere{"Units/Actions/ActionManager", 0};

    ActionManager();
    ~ActionManager() override;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* RIX_Name() const override { return "ActionManager"; }
    void RIX_Handle() override;
    uint32_t Options() const override { return eO_SecondGroup; }
    const char* Name() const override { return "actionmanager"; }
    const char* FullName() const override { return "actionmanager"; }
    void OnNotify(xEntity::eNotify& notify) override;

    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long) const override { return new ActionManager; }

    // The entity's manager, or null.
    static ActionManager* Of(const xEntity::eEntity* entity);

    // The index of the action of that name, -1 when the unit lacks it.
    int IndexOf(const eTag& name) const;
    // False for -1, an unknown index, or an action past its start (state 2
    // or 3); otherwise the action's own test.
    bool CanStartAction(int index, xEntity::eEntity* target, float& weight);
    bool CanStartActionByName(const eTag& name, xEntity::eEntity* target, float& weight);
    // False for no entity of the id or a dead one.
    bool CanStartActionById(const eTag& name, uint16_t id, float& weight);
    // The target-group tests and weight alone; false for -1.
    bool CanTargetWithAction(int index, const xEntity::eEntity* target, float& weight) const;
    // Whether some action of the alignment may start on the target.
    bool CanStartAlignment(int32_t alignment, xEntity::eEntity* target);
    // Not held yet, known to the database, and listing the unit's name.
    bool CanLearnAction(const eTag& name) const;

    // False when held, unknown, or 20 are held.
    bool AddAction(const eTag& name);
    // False when not held; the action's removal hook runs, then it goes.
    // Removing the active action cancels it; removing one before it moves
    // the active index with it.
    bool RemoveAction(const eTag& name);

    bool StartAction(int index, xEntity::eEntity* target);
    bool StartActionByName(const eTag& name, xEntity::eEntity* target);
    bool StartActionById(const eTag& name, uint16_t id);
    // False while locked; otherwise idle.
    bool CancelAction();

    // The phases, as the work-state notifications call them.
    void Begin();
    void Apply();
    void Finish();
    void AbortAfterBegin();

    const std::vector<UnitAction>& Actions() const { return actions_; }
    UnitAction& Action(size_t index) { return actions_[index]; }
    int ActiveAction() const { return active_; }
    int32_t GetState() const { return state_; }
    xEntity::eEntity* Target() const { return target_.Get(); }
    float WaitingTime() const { return waiting_; }
    bool Locked() const { return locked_; }

    // Set by "vhActionsDebugInfo"; read by nobody yet.
    static bool debugInfo;

private:
    void BecomeIdle();
    bool TargetGone() const;
    bool HasAnimation() const;
    void RunAllPhases();
    void ServeSlots();
    void ServeFunctions();
    // Apply of an action with a description: its Execute, then the events'
    // visual effects (a ranged one's onApply go with its missiles).
    void ExecuteDescribed(UnitAction& action, xEntity::eEntity* target);
    // The visual effects of the event, from the action's description, when
    // the database describes it.
    void ShowEvent(ActionEvent event, const UnitAction& action, xEntity::eEntity* target,
                   const std::vector<xEntity::eEntity*>& missiles);

    std::vector<UnitAction> actions_;
    int32_t active_ = -1;
    int32_t state_ = kIdle;
    Utility::EntityLink target_;
    float waiting_ = 0.0f;
    bool locked_ = false;
};

}  // namespace Game::UnitActions
