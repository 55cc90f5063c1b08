#pragma once
// A probe extender ("action_probe") that records what the action manager
// tells its unit: notification 48 and the work states requested (54).
//
//     auto* probe = ActionProbe::On(unit);
//     EXPECT_EQ(probe->finished, 1);
#include <vector>

#include "game/extenders/extenders_codes.h"
#include "loombase/tag.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"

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
