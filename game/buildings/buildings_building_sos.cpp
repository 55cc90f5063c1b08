// A building under attack calls the heroes it senses for help: its own
// guild's heroes lose their fear, heroes inside turn to protect it, the
// others are told (72).
#include <vector>

#include "base/color.h"
#include "base/console.h"
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_behaviour_codes.h"
#include "game/ai/ai_order.h"
#include "game/ai/ai_sensor.h"
#include "game/buildings/buildings_building.h"
#include "game/extenders/extenders_extender.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "scene/entity/entity_api.h"

namespace Game {
namespace {

constexpr float kProtectInside = 10.2f;
constexpr float kProtectOutside = 12.0f;

}  // namespace

void Building::CallForHelp(xEntity::eEntity* attacker)
{
    xEntity::eEntity* owner = Owner();
    ++sos_counter;
    if (!owner || sosCounter <= 0 || sos_counter % sosCounter != 0 || !(ReadHealth(Own().health).percent < sosPercent))
        return;
    const AI::Vision::Sensor* sensor = Extender<AI::Vision::Sensor>(owner);
    if (!sensor)
        return;
    static const eTag fearless("test_fearless");
    for (int list = 0; list < AI::Vision::Sensor::kLists; ++list) {
        // A hero told may change what the building senses: a copy is walked.
        const std::vector<xEntity::eEntity*> sensed = sensor->Seen(list);
        for (xEntity::eEntity* hero : sensed) {
            Unit* unit = hero && EntityClasses::IsHero(hero) ? Extender<Unit>(hero) : nullptr;
            if (!unit)
                continue;
            AI::Behaviour* behaviour = Extender<AI::Behaviour>(hero);
            const xEntity::eEntity* home = unit->OwnerBuilding();
            if (home && home->Id() == owner->Id()) {
                if (behaviour && behaviour->IsFear()) {
                    behaviour->ClearFear();
                    xConsole::eWriter(0) << xColors::CYAN << "Ferlesses unit in building \"" << xEntity::Name(hero)
                                         << "\" id " << unsigned(hero->Id()) << ".";
                }
                if (RPGModule* rpg = Extender<RPGModule>(hero))
                    rpg->ApplyPerk(fearless);
            } else if (unit->InBuilding() == owner) {
                if (behaviour && behaviour->GetCurrentStrategy() != AI::kGolem) {
                    behaviour->SetStrategy(AI::kGolem);
                    behaviour->ExecuteOrder(AI::Order("ProtectEntityTask", owner, kProtectInside, kProtectOutside, sosTime));
                }
            } else {
                AI::NC_CallForHelp(owner, attacker).Send(hero);
            }
        }
    }
}

}  // namespace Game
