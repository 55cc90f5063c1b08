#pragma once
// A test extender ("test_castle_victim") for units told to die (78): it
// counts the requests, leaves its kingdom's list at once as a unit whose
// soul phase begins (7000361 with 7) and deletes another entity, as a
// handler of the request might.
#include "game/extenders/extenders_codes.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"

class CastleVictim : public xEntity::eExtender {
public:
    const char* Name() const override { return "test_castle_victim"; }
    eResource* NewObject(unsigned long) const override { return new CastleVictim; }
    void OnNotify(xEntity::eNotify& notify) override
    {
        if (!Notify<Game::NC_Remove>())
            return;
        ++heard;
        const Game::eEntityNumber soul(Owner(), 7);
        eEvent(Game::EVENT_DEATH_PHASE, &soul).Send();
        if (xEntity::eEntity* other = victim.Get())
            xEntity::Delete(other, xEntity::DM_PLAIN);
    }

    static CastleVictim* On(xEntity::eEntity* entity)
    {
        return static_cast<CastleVictim*>(entity->ExtenderCreate("test_castle_victim"));
    }

    int heard = 0;
    eSoftLink<xEntity::eEntity> victim;
};
