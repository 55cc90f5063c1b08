#pragma once
// Records of the unit actions database for one test, and a probe extender
// ("action_probe") that records what the action manager tells its unit:
// notification 48 and the work states requested (54).
//
//     ActionRecords records;
//     records.Add(ActionRecords::Melee("slash", 10.0f));     // cleared at the end
//     auto* probe = ActionProbe::On(unit);
//     EXPECT_EQ(probe->finished, 1);
#include <vector>

#include "game/extenders/extenders_codes.h"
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

class ActionProbe : public xEntity::eExtender {
public:
    const char* Name() const override { return "action_probe"; }
    eResource* NewObject(unsigned long) const override { return new ActionProbe; }
    void OnNotify(xEntity::eNotify& notify) override
    {
        if (Notify<Game::NC_ActionFinished>())
            ++finished;
        else if (Notify<Game::NC_AnimationRequest>())
            requests.push_back(static_cast<const Game::NC_AnimationRequest&>(notify).name);
    }

    static ActionProbe* On(xEntity::eEntity* entity)
    {
        return static_cast<ActionProbe*>(entity->ExtenderCreate("action_probe"));
    }

    int finished = 0;
    std::vector<eTag> requests;
};
