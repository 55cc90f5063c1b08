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
    void HandleEvent(eEvent& event) override
    {
        const auto* change = static_cast<const E*>(event.Data());
        changes.emplace_back(uint32_t(event), change ? change->index : 0);
    }
    std::vector<std::pair<uint32_t, int32_t>> changes;
};

}  // namespace

void RPGModule::HandleEvent(eEvent& event)
{
    const auto* change = static_cast<const E*>(event.Data());
    if (!change)
        return;
    if (!cash.AddChange(uint32_t(event), change->value, change->index, nullptr, false))
        return;
    TellChange(uint32_t(event), change->index);
}

void RPGModule::TellChange(uint32_t event, int32_t index)
{
    xEntity::eEntity* owner = Owner();
    if (!owner)
        return;
    switch (event) {
    case E::kStrength:
        NC_StrengthChanged(GetStrength()).Send(owner);
        NC_DpsChanged(GetDps(kMeleeDamage), kMeleeDamage).Send(owner);
        break;
    case E::kAgility:
        NC_AgilityChanged(GetAgility()).Send(owner);
        NC_DpsChanged(GetDps(kMissileDamage), kMissileDamage).Send(owner);
        break;
    case E::kIntellect:
        NC_IntellectChanged(GetIntellect()).Send(owner);
        NC_DpsChanged(GetDps(kMagicDamage), kMagicDamage).Send(owner);
        NC_SetMaxMana(GetMaxMana()).Send(owner);
        break;
    case E::kStamina:
        NC_StaminaChanged(GetStamina()).Send(owner);
        UpdateMaxHealth();
        break;
    case E::kMaxHealth: UpdateMaxHealth(); break;
    case E::kMaxMana: NC_SetMaxMana(GetMaxMana()).Send(owner); break;
    case E::kMovement: NC_MovementChanged(GetMovement()).Send(owner); break;
    case E::kDps: NC_DpsChanged(GetDps(index), index).Send(owner); break;
    case E::kDefence: NC_DefenceChanged(GetDefence(index), index).Send(owner); break;
    case E::kFrequencyFactor: NC_FrequencyChanged(GetFrequencyFactor()).Send(owner); break;
    default: break;
    }
}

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
        for (size_t i = 0; i < perks.size(); ++i) {
            const string name = "perk " + std::to_string(i);
            const string value = perks[i]->Description().name.str();
            xRix::Param(name.c_str(), std::as_const(value));
        }
        xRix::SublevelEnd();
    }
    if (xRix::SublevelBegin("unitClass")) {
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
        cash.Reflect(&collector);
        for (const auto& [event, index] : collector.changes)
            TellChange(event, index);
        xRix::SublevelEnd();
    }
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
                if (target >= 0 && target < 0xFFFF && xScene::eScene::the)
                    taunter = xScene::eScene::the->FindEntity(xEntity::eEntityId(uint16_t(target)));
                ApplyPerk(eTag(name.c_str()), taunter);
            });
        Utility::ServeFunction("remove perk", &typeid(void), [&] { xRix::Param("perk's name", name, &perkNames); },
                               [&] { RemovePerk(eTag(name.c_str())); });
        Utility::ServeFunction("has effect", &typeid(bool), [&] { xRix::Param("perk's name", name, &perkNames); },
                               [&] { Utility::AnswerCall(CanBeAffectedBy(eTag(name.c_str()))); });
    }
    eExtender::RIX_Handle();
}

}  // namespace Game
