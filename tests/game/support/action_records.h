#pragma once
// Records of the unit actions database for one test, and the action probe.
//
//     ActionRecords records;
//     records.Add(ActionRecords::Melee("slash", 10.0f));     // cleared at the end
#include <vector>

#include "tests/game/support/action_probe.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_actions_db.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"

class ActionRecords {
public:
    ActionRecords() = default;
    ~ActionRecords() { Db().Clear(); }
    ActionRecords(const ActionRecords&) = delete;
    ActionRecords& operator=(const ActionRecords&) = delete;

    static Game::UnitActions::ActionsDB& Db() { return Game::Application::Instance().GetUnitActionsDB(); }
    const Game::UnitActions::ActionRecord* Add(const Game::UnitActions::ActionRecord& record)
    {
        return Db().Add(record);
    }

    // An action of one damage entry whose use applies at once; an
    // animation name makes it wait for that work state.
    static Game::UnitActions::ActionRecord Melee(const char* name, float damage, const char* animation = nullptr)
    {
        Game::UnitActions::ActionRecord record;
        record.name = eTag(name);
        record.animation = eTag(animation);
        record.effects.push_back({eTag(name), damage, 0, false, Game::UnitActions::LogicEffectKind::Damage});
        record.events[Game::UnitActions::ActionRecord::OnApply - 1].applyHits = true;
        return record;
    }
};
