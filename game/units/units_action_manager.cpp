// The action manager's queries, changes and the phases of its active
// action.
#include "game/units/units_action_manager.h"

#include <algorithm>

#include "base/console.h"
#include "game/ai/ai_placement.h"
#include "game/death/death_death.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_action_event_fx.h"
#include "game/inventoryitems/inventoryitems_actions_db.h"
#include "game/units/units_unit.h"
#include "game/utility/utility_entity_id.h"
#include "game/weapon/weapon_missile.h"
#include "scene/entity/entity_api.h"

namespace Game::UnitActions {
namespace {

// Holds a unit's actions and moves at most one of them from waiting through begun and applied back
// to idle. Starting an action records its index and target, then either sends its animation tag to
// the owner and waits or runs the three phases on the spot. The phases test the state the one
// before left, so a phase that comes early or twice has no effect of its own. While an action's
// effects execute, locked_ makes starts, cancels and phases return at once, which keeps active_
// and the action itself in place.
const ActionsDB& Database() { return Application::Instance().GetUnitActionsDB(); }

}  // namespace

bool ActionManager::debugInfo = false;

ActionManager::ActionManager() { actions_.reserve(kMaxActions); }

ActionManager::~ActionManager() = default;

int ActionManager::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

ActionManager* ActionManager::Of(const xEntity::eEntity* entity) { return Extender<ActionManager>(entity); }

// Entries without a description are passed over, so an index found here always has one. The -1 for
// a missing name may go straight into the index tests, which refuse it.
int ActionManager::IndexOf(const eTag& name) const
{
    for (size_t i = 0; i < actions_.size(); ++i)
        if (actions_[i].Description() && actions_[i].Name() == name)
            return static_cast<int>(i);
    return -1;
}

bool ActionManager::CanStartAction(int index, xEntity::eEntity* target, float& weight)
{
    // Set before any test, so that a refusal leaves -1 and not the caller's old value.
    weight = -1.0f;
    if (index < 0 || index >= static_cast<int>(actions_.size()))
        return false;
    // A waiting action does not block: another may still take its place. From kBegun on every
    // start is refused until the manager is idle again.
    if (active_ != -1 && state_ >= kBegun)
        return false;
    return actions_[index].CanUse(Owner(), target, weight);
}

bool ActionManager::CanStartActionByName(const eTag& name, xEntity::eEntity* target, float& weight)
{
    return CanStartAction(IndexOf(name), target, weight);
}

bool ActionManager::CanStartActionById(const eTag& name, uint16_t id, float& weight)
{
    weight = -1.0f;
    xEntity::eEntity* target = Utility::EntityOfStoredId(id);
    if (!target || IsDead(target))
        return false;
    return CanStartActionByName(name, target, weight);
}

// Does not look at the active action, so it answers for a target even while an action is past its
// start.
bool ActionManager::CanTargetWithAction(int index, const xEntity::eEntity* target, float& weight) const
{
    weight = -1.0f;
    if (index < 0 || index >= static_cast<int>(actions_.size()))
        return false;
    return actions_[index].Score(Owner(), target, weight);
}

// Tries the actions in their order and stops at the first that may start; its weight is dropped.
// While an action is past its start the answer is false for every alignment.
bool ActionManager::CanStartAlignment(int32_t alignment, xEntity::eEntity* target)
{
    for (size_t i = 0; i < actions_.size(); ++i) {
        float weight = -1.0f;
        const ActionStaticData* data = actions_[i].Description();
        if (data && int32_t(data->alignment) == alignment && CanStartAction(static_cast<int>(i), target, weight))
            return true;
    }
    return false;
}

bool ActionManager::CanLearnAction(const eTag& name) const
{
    if (IndexOf(name) != -1)
        return false;
    const ActionStaticData* data = Database().Find(name);
    if (!data)
        return false;
    // The description lists units by name, so the owner's entity name is made a tag to compare
    // with them. The limit of 20 is tested by AddAction, not here.
    const eTag unit(xEntity::Name(Owner()).c_str());
    return std::find(data->units.begin(), data->units.end(), unit) != data->units.end();
}

bool ActionManager::AddAction(const eTag& name)
{
    // Adding is allowed even while locked, since an append within the reserved room moves no
    // action.
    const ActionStaticData* data = Database().Find(name);
    if (!data || IndexOf(name) != -1 || actions_.size() >= kMaxActions)
        return false;
    // Room for all 20 was reserved: an action under way never moves.
    actions_.emplace_back(data);
    return true;
}

bool ActionManager::RemoveAction(const eTag& name)
{
    const int index = IndexOf(name);
    // An action being applied stays until its use is over.
    if (index == -1 || (locked_ && index <= active_))
        return false;
    // Comes before the erase: afterwards the index belongs to the next action or to none.
    actions_[index].ReleasePets();
    actions_.erase(actions_.begin() + index);
    // With action 2 active, removing 2 ends it, removing 0 makes the active index 1, and removing
    // 3 leaves it alone.
    if (index == active_)
        BecomeIdle();
    else if (index < active_)
        --active_;
    return true;
}

bool ActionManager::StartAction(int index, xEntity::eEntity* target)
{
    if (locked_ || IsDead(Owner()))
        return false;
    float weight = -1.0f;
    if (!CanStartAction(index, target, weight)) {
        xConsole::eWriter(3) << "AM: Cannot start action " << index;
        return false;
    }
    // All four fields are set before the phases run or the tag is sent, so whatever answers finds
    // the new action waiting on its new target.
    active_ = index;
    state_ = kWaiting;
    waiting_ = 0.0f;
    target_ = target;
    // The result is true even if a phase drops the action, so true means that it was started, not
    // that its effects took place.
    if (!HasAnimation()) {
        RunAllPhases();
        return true;
    }
    TagNotify(actions_[index].Description()->animation).Send(Owner());
    return true;
}

bool ActionManager::StartActionByName(const eTag& name, xEntity::eEntity* target)
{
    return StartAction(IndexOf(name), target);
}

bool ActionManager::StartActionById(const eTag& name, uint16_t id)
{
    xEntity::eEntity* target = Utility::EntityOfStoredId(id);
    if (!target || IsDead(target))
        return false;
    return StartActionByName(name, target);
}

// Also true when nothing was active. No finish notification is sent.
bool ActionManager::CancelAction()
{
    if (locked_)
        return false;
    BecomeIdle();
    return true;
}

// The target and the waiting time keep their last values; StartAction sets both anew.
void ActionManager::BecomeIdle()
{
    active_ = -1;
    state_ = kIdle;
}

bool ActionManager::TargetGone() const { return !target_.Get() || IsDead(target_.Get()); }

bool ActionManager::HasAnimation() const
{
    return active_ >= 0 && active_ < static_cast<int>(actions_.size()) && actions_[active_].Description() &&
           !actions_[active_].Description()->animation.empty();
}

// Needs no tests in between: if Begin drops the action, Apply and Finish find it idle and do
// nothing more.
void ActionManager::RunAllPhases()
{
    Begin();
    Apply();
    Finish();
}

void ActionManager::Begin()
{
    if (locked_)
        return;
    // Tested before the state, so a begin on a lost or dead target drops the action whatever its
    // phase.
    if (TargetGone()) {
        BecomeIdle();
        return;
    }
    if (state_ != kWaiting || active_ == -1)
        return;
    state_ = kBegun;
    ShowEvent(ActionEvent::OnStart, actions_[active_], target_.Get(), {});
}

void ActionManager::ShowEvent(ActionEvent event, const UnitAction& action, xEntity::eEntity* target,
                              const std::vector<xEntity::eEntity*>& missiles)
{
    if (const ActionStaticData* data = action.Description())
        FireEvent(event, Owner(), target, *data, missiles);
}

void ActionManager::Apply()
{
    if (locked_)
        return;
    if (TargetGone()) {
        BecomeIdle();
        return;
    }
    // A target that went into a building ends the action: the cancel makes it idle, and the state
    // test below then returns.
    if (const Unit* unit = Extender<Unit>(target_.Get()); unit && unit->inBuilding)
        CancelAction();
    if (state_ != kBegun || active_ == -1)
        return;
    // Execute may reach back into this manager; the lock keeps it from ending, replacing or
    // removing the action it runs in.
    locked_ = true;
    ExecuteDescribed(actions_[active_], target_.Get());
    locked_ = false;
}

void ActionManager::ExecuteDescribed(UnitAction& action, xEntity::eEntity* target)
{
    std::vector<xEntity::eEntity*> missiles;
    // A failed Execute ends the action before kApplied, so Finish sends no notification for it.
    if (!action.Execute(Owner(), target, missiles)) {
        BecomeIdle();
        return;
    }
    state_ = kApplied;
    const ActionStaticData& data = *action.Description();
    if (!data.ranged) {
        ShowEvent(ActionEvent::OnApply, action, target, {});
        return;
    }
    ShowEvent(ActionEvent::OnSpawnMissile, action, target, missiles);
    // Each missile shows the onApply effects when its hits land.
    FxAttachRequests onApply;
    CollectEventFx(ActionEvent::OnApply, Owner(), target, data, missiles, onApply);
    for (xEntity::eEntity* entity : missiles)
        if (Missile* missile = Extender<Missile>(entity))
            missile->effects = onApply;
}

void ActionManager::Finish()
{
    if (locked_ || state_ != kApplied || active_ == -1)
        return;
    // Idle before the send, so that a receiver may start the next action at once.
    BecomeIdle();
    NC_ActionFinished().Send(Owner());
}

// A waiting action stays; a begun or applied one ends without the finish notification.
void ActionManager::AbortAfterBegin()
{
    if (!locked_ && state_ >= kBegun)
        BecomeIdle();
}

}  // namespace Game::UnitActions
