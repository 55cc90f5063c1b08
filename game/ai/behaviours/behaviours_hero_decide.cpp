// The hero behaviour's decisions: the home check, the work and relaxation
// chains and the answer to an attacker.
#include <memory>

#include "base/color.h"
#include "base/console.h"
#include "game/ai/ai_static_params.h"
#include "game/ai/ai_success.h"
#include "game/ai/ai_task.h"
#include "game/ai/ai_task_params.h"
#include "game/ai/behaviours/behaviours_hero_behaviour.h"
#include "game/ai/behaviours/internal/behaviours_attempts.h"
#include "game/ai/internal/ai_behaviour_party.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "game/ai/tasks/tasks_buff_entity_task.h"
#include "game/ai/tasks/tasks_go_safety_building_task.h"
#include "game/ai/tasks/tasks_heal_entity_task.h"
#include "game/ai/tasks/tasks_pay_duty_task.h"
#include "game/ai/tasks/tasks_purchase_task.h"
#include "game/ai/tasks/tasks_random_walk_task.h"
#include "game/ai/tasks/tasks_search_adventure_task.h"
#include "game/ai/tasks/tasks_undergo_treatment_task.h"
#include "game/death/death_unit_death.h"
#include "game/extenders/extenders_codes.h"
#include "game/inventoryitems/inventoryitems_elixir.h"
#include "game/units/units_unit.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity_api.h"

namespace Game::AI {
namespace {

// Chooses what a hero does next by making attempts in a fixed order until one starts a task. Both
// motives first pass CheckHome, which settles the matter itself when the hero has no guild. The
// attempts are then joined with ||, so the first that returns true keeps the later ones from
// running, and their order is the hero's priority. When all fail, the work motive falls back on a
// search and the relaxation motive on a walk.
constexpr eRGBAColor kCyan(0, 255, 255, 255);

}  // namespace

bool HeroBehaviour::TryCrazy()
{
    // 24 bits of the shared generator: r in [0, 1).
    const float r = float(xRnd::randomizer->Next()) / 16777216.0f;
    // The default factor of -1 never passes, since r is at least 0. A factor of 0.25 passes for r
    // up to 0.25, about one decision in four, and a factor of 1 always passes.
    if (!(crazyFactor_ >= r))
        return false;
    AttackEntityStaticParams params(true, true, 0);
    if (!TryEveryday(*this, AttackEntityTask::kId, &params))
        return false;
    const xEntity::eEntity* hero = Owner();
    xConsole::eWriter(0) << kCyan << "Crazy hero \"" << xEntity::Name(hero) << "\" id "
                         << unsigned(hero ? hero->Id() : 0xFFFF) << ".\n";
    return true;
}

bool HeroBehaviour::TryTreatment(bool potionTest)
{
    // On the work motive a hero that carries a health potion skips treatment; the relaxation
    // motive passes false and tries it regardless.
    if (potionTest && HasHealthPotion(Owner()))
        return false;
    return TryEveryday(*this, UndergoTreatmentTask::kId, nullptr);
}

bool HeroBehaviour::TryAdventure()
{
    int index = -1;
    // The result is owned here and freed on return, after the task has been set up from it. The
    // index tells which entry of adventures_ it belongs to.
    const std::unique_ptr<Success> best(ChooseBestTask(adventures_, index));
    if (!best || index < 0)
        return false;
    Task* task = adventures_[size_t(index)].second;
    task->Setup(nullptr, best.get());
    StartTask(task);
    return true;
}

void HeroBehaviour::Search() { StartTask(FindTask(kEveryday, SearchAdventureTask::kId)); }

bool HeroBehaviour::CheckHome()
{
    xEntity::eEntity* hero = Owner();
    const xEntity::eEntity* guild = Unit::GetOwnerBuilding(hero);
    if (guild && UnitDeath::IsActive(guild))
        return true;
    // A hero whose guild is missing or no longer active is first offered another one, and only
    // when that fails does it lose its party. A hero without a Unit module counts as failed.
    if (Unit* unit = Extender<Unit>(hero); unit && Unit::AssignOwnerBuilding(unit))
        return true;
    // The guild is lost: no party follows a hero without one.
    if (IsValidPartyId(partyId_)) {
        // The member is removed while the behaviour still carries its party id; clearing the id
        // afterwards also ends the listening for the party's dissolution.
        BehaviourParty::RemoveMember(*this);
        SetPartyId(-1);
        SetPartyRank(-1);
    }
    if (!TryShelter(*this, true, false))
        Kill(*this);
    // False comes back whether shelter was found or the hero was killed, so the caller must return
    // without starting another task.
    return false;
}

void HeroBehaviour::OnWorkMotive(const char*)
{
    if (!CheckHome())
        return;
    BuffEntityStaticParams buff(false);
    if (TryEveryday(*this, PayDutyTask::kId, nullptr) || TryCrazy() ||
        TryEveryday(*this, HealEntityTask::kId, nullptr) || TryEveryday(*this, BuffEntityTask::kId, &buff) ||
        TryTreatment(true) || TryAdventure())
        return;
    Search();
}

void HeroBehaviour::OnRelaxationMotive(const char*)
{
    if (!CheckHome())
        return;
    BuffEntityStaticParams buff(false);
    if (TryEveryday(*this, HealEntityTask::kId, nullptr) || TryEveryday(*this, BuffEntityTask::kId, &buff) ||
        TryTreatment(false) || TryEveryday(*this, PurchaseTask::kId, nullptr) || TryShelter(*this, false, false))
        return;
    Walk(*this, kWalkMin, kWalkMax);
}

bool HeroBehaviour::OnAttacked(int reason, xEntity::eEntity* attacker)
{
    return FightBack(*this, reason, attacker);
}

}  // namespace Game::AI
