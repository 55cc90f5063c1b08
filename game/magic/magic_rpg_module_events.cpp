// The RPG module's item events and what it tells the owner of them, its
// maximum health, and its reflection.
#include <utility>
#include <vector>

#include "game/buildings/buildings_building.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/magic/magic_effector_change_event.h"
#include "game/magic/magic_perks_database.h"
#include "game/magic/magic_rpg_module.h"
#include "game/magic/magic_rpg_notify.h"
#include "game/utility/utility_rix_call.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "scene/scene/scene.h"

namespace Game {
namespace {

using E = EffectorChangeEvent;

// What an edit of the cash's reflection changed, collected instead of
// applied: the setters stored the values already.
struct ChangeCollector : eEventable {
    // An event without data is kept with index 0, so the replay in RIX_Handle still tells totals
    // that take no index.
    void HandleEvent(eEvent& event) override
    {
        const auto* change = static_cast<const E*>(event.Data());
        changes.emplace_back(uint32_t(event), change ? change->index : 0);
    }
    std::vector<std::pair<uint32_t, int32_t>> changes;
};

// A total is worked out only for a notice that some extender of the owner
// hears: one that none hears would go nowhere.
template <class N>
bool Heard(const xEntity::eEntity* owner)
{
    // The table may be null for an owner without extenders; that counts as nobody listening.
    const xEntity::eExtenders* table = owner->Extenders();
    return table && table->Wants(uint32_t(N::Id()));
}

// Some extender of the owner hears a notice TellChange sends.
bool HearsTotals(const xEntity::eEntity* owner)
{
    const xEntity::eExtenders* table = owner->Extenders();
    if (!table)
        return false;
    // These codes must match the notices TellChange can send. A notice added there but not here
    // would be lost in AddChanges whenever its code is the only one the owner hears. The maximum
    // health is absent because it is set on the Health extender directly, not sent.
    for (int code : {NC_StrengthChanged::Id(), NC_AgilityChanged::Id(), NC_IntellectChanged::Id(),
                     NC_StaminaChanged::Id(), NC_SetMaxMana::Id(), NC_MovementChanged::Id(), NC_DpsChanged::Id(),
                     NC_DefenceChanged::Id(), NC_FrequencyChanged::Id()})
        if (table->Wants(uint32_t(code)))
            return true;
    return false;
}

}  // namespace

// The event's code selects the parameter and its data gives the amount and index. The cast is
// unchecked, so whoever sends data here must send an EffectorChangeEvent; an event with no data is
// ignored.
void RPGModule::HandleEvent(eEvent& event)
{
    const auto* change = static_cast<const E*>(event.Data());
    if (change)
        AddChange(uint32_t(event), change->value, change->index);
}

void RPGModule::AddChange(uint32_t event, float value, int32_t index)
{
    // Only an output slot for the cash. The notices do not use it: TellChange asks the getters for
    // the whole new total.
    float sent = 0.0f;
    if (cash.AddChange(event, value, index, sent) != EffectorParams::Taken::kUnknown)
        TellChange(event, index);
}

// Has the effect of AddChange on each entry in turn, but asks once who is listening and asks again
// only after TellChange has run. The entries are applied in order, and codes the cash does not
// know are passed over.
void RPGModule::AddChanges(const EffectorChange* changes, size_t count)
{
    const xEntity::eEntity* owner = Owner();
    // Whether TellChange would send nothing but the maximum health, which
    // it sets itself: known until it has run, which may change the owner.
    bool quiet = !owner || !HearsTotals(owner);
    for (size_t i = 0; i < count; ++i) {
        const EffectorChange& change = changes[i];
        float sent = 0.0f;
        if (cash.AddChange(change.event, change.value, change.index, sent) == EffectorParams::Taken::kUnknown)
            continue;
        // The cash already holds the change, so only the telling is skipped. With no listener and
        // a batch of strength, stamina and movement, all three are summed but only stamina reaches
        // TellChange, because the Health extender must still get its new maximum.
        if (quiet && change.event != E::kStamina && change.event != E::kMaxHealth)
            continue;
        TellChange(change.event, change.index);
        owner = Owner();
        quiet = !owner || !HearsTotals(owner);
    }
}

// Turns one changed parameter into notices for each total that follows from it. It sends absolute
// values read back through the getters, so the cash has to be changed before the call. Codes
// outside the switch are ignored.
void RPGModule::TellChange(uint32_t event, int32_t index)
{
    xEntity::eEntity* owner = Owner();
    if (!owner)
        return;
    // Both helpers test for a listener first, so the getter's work is not done for nothing. The
    // kind travels with the value because one code serves all damage kinds.
    auto dps = [&](int32_t kind) {
        if (Heard<NC_DpsChanged>(owner))
            NC_DpsChanged(GetDps(kind), kind).Send(owner);
    };
    auto maxMana = [&] {
        if (Heard<NC_SetMaxMana>(owner))
            NC_SetMaxMana(GetMaxMana()).Send(owner);
    };
    switch (event) {
    case E::kStrength:
        if (Heard<NC_StrengthChanged>(owner))
            NC_StrengthChanged(GetStrength()).Send(owner);
        // Each of these three attributes feeds one damage kind: strength melee, agility missile,
        // intellect magic. A change of the attribute therefore has to announce that kind's damage
        // too.
        dps(kMeleeDamage);
        break;
    case E::kAgility:
        if (Heard<NC_AgilityChanged>(owner))
            NC_AgilityChanged(GetAgility()).Send(owner);
        dps(kMissileDamage);
        break;
    case E::kIntellect:
        if (Heard<NC_IntellectChanged>(owner))
            NC_IntellectChanged(GetIntellect()).Send(owner);
        dps(kMagicDamage);
        // Intellect also feeds the maximum mana, so this one change can send three notices:
        // intellect, magic damage and maximum mana.
        maxMana();
        break;
    case E::kStamina:
        if (Heard<NC_StaminaChanged>(owner))
            NC_StaminaChanged(GetStamina()).Send(owner);
        UpdateMaxHealth();
        break;
    case E::kMaxHealth: UpdateMaxHealth(); break;
    case E::kMaxMana: maxMana(); break;
    case E::kMovement:
        if (Heard<NC_MovementChanged>(owner))
            NC_MovementChanged(GetMovement()).Send(owner);
        break;
    // Here the change names its own damage kind through the index, unlike the attributes above,
    // which each imply a fixed one.
    case E::kDps: dps(index); break;
    case E::kDefence:
        if (Heard<NC_DefenceChanged>(owner))
            NC_DefenceChanged(GetDefence(index), index).Send(owner);
        break;
    case E::kFrequencyFactor:
        if (Heard<NC_FrequencyChanged>(owner))
            NC_FrequencyChanged(GetFrequencyFactor()).Send(owner);
        break;
    default: break;
    }
}

// Works without a notice: the new maximum goes straight to the owner's Health extender, if it has
// one. A building is left out, so its maximum health is never driven by these totals.
void RPGModule::UpdateMaxHealth()
{
    xEntity::eEntity* owner = Owner();
    if (!owner || Extender<Building>(owner))
        return;
    if (Health* health = Extender<Health>(owner))
        health->SetMaxHealth(GetMaxHealth());
}

void RPGModule::RIX_Handle()
{
    if (xRix::SublevelBegin("Perks")) {
        // The number in the label keeps the entries apart, as in "perk 0" and "perk 1". The value
        // is a local copy of the name, so nothing entered here can reach the perk's description.
        for (size_t i = 0; i < perks.size(); ++i) {
            const string name = "perk " + std::to_string(i);
            const string value = perks[i]->Description().name.str();
            xRix::Param(name.c_str(), std::as_const(value));
        }
        xRix::SublevelEnd();
    }
    if (xRix::SublevelBegin("unitClass")) {
        // Serving this section sends every total afresh, with no check for listeners, so extenders
        // can be brought back in step with the module. Damage and defence go out once per kind,
        // from 0 to kDamageKinds - 1.
        if (xEntity::eEntity* owner = Owner()) {
            NC_StrengthChanged(GetStrength()).Send(owner);
            NC_AgilityChanged(GetAgility()).Send(owner);
            NC_IntellectChanged(GetIntellect()).Send(owner);
            NC_StaminaChanged(GetStamina()).Send(owner);
            UpdateMaxHealth();
            NC_SetMaxMana(GetMaxMana()).Send(owner);
            NC_MovementChanged(GetMovement()).Send(owner);
            for (int32_t i = 0; i < kDamageKinds; ++i)
                NC_DpsChanged(GetDps(i), i).Send(owner);
            for (int32_t i = 0; i < kDamageKinds; ++i)
                NC_DefenceChanged(GetDefence(i), i).Send(owner);
            NC_FrequencyChanged(GetFrequencyFactor()).Send(owner);
        }
        xRix::SublevelEnd();
    }
    if (xRix::SublevelBegin("cash")) {
        // Each edit is set once by the cash's setter and told once here;
        // the module's own event handler would add it a second time.
        ChangeCollector collector;
        // The notices wait until the whole cash has been reflected, so each total told below
        // already includes every edit of this pass.
        cash.Reflect(&collector);
        for (const auto& [event, index] : collector.changes)
            TellChange(event, index);
        xRix::SublevelEnd();
    }
    // The lambdas below capture name and target by reference, so they are valid only within this
    // block.
    if (Utility::FunctionsRequested()) {
        string name;
        int32_t target = -1;
        const xRix::eValueInfo perkNames = xRix::MakeSelectInfo(&TriggerSystem::GetAllPerks, nullptr);
        Utility::ServeFunction(
            "apply perk", &typeid(void),
            [&] {
                xRix::Param("perk's name", name, &perkNames);
                xRix::Param("perk's target id", target);
            },
            [&] {
                xEntity::eEntity* taunter = nullptr;
                // The default of -1 means no taunter. The upper bound keeps the cast to 16 bits
                // from wrapping: 65536 would otherwise become entity 0. Without a scene the perk
                // is applied with no taunter.
                if (target >= 0 && target < 0xFFFF && xScene::eScene::the)
                    taunter = xScene::eScene::the->FindEntity(xEntity::eEntityId(uint16_t(target)));
                ApplyPerk(eTag(name.c_str()), taunter);
            });
        Utility::ServeFunction("remove perk", &typeid(void), [&] { xRix::Param("perk's name", name, &perkNames); },
                               [&] { RemovePerk(eTag(name.c_str())); });
        // Only asks: the perk is tested against the immunities on the unit and its effects are not
        // applied.
        Utility::ServeFunction("has effect", &typeid(bool), [&] { xRix::Param("perk's name", name, &perkNames); },
                               [&] { Utility::AnswerCall(CanBeAffectedBy(eTag(name.c_str()))); });
    }
    eExtender::RIX_Handle();
}

}  // namespace Game
