/*
 * Keeps a list of the totals an entity is told about, in the order they arrive. OnNotify tries the
 * incoming notice against each known type through two templates, which append a record on a match.
 * Notices of other types leave the list as it was.
 */
#pragma once
// A test extender ("totals_probe") that records the new totals the RPG
// module tells its owner, by code, with the combat kind of dps and defence.
//
//     xEntity::eEntity* unit = scene.Entity({"test_rpg", "totals_probe"});
//     auto* probe = static_cast<TotalsProbe*>(unit->ExtenderFind("totals_probe"));
//     EXPECT_EQ(probe->told[0], (TotalsProbe::Told{60, 2.0f, 0}));
#include <cstdint>
#include <vector>

#include "game/extenders/extenders_codes.h"
#include "game/magic/magic_rpg_notify.h"
#include "scene/entity/entity_extender.h"

class TotalsProbe : public xEntity::eExtender {
public:
    const char* Name() const override { return "totals_probe"; }
    eResource* NewObject(unsigned long) const override { return new TotalsProbe; }
    void OnNotify(xEntity::eNotify& notify) override
    {
        // The tests do the recording themselves, hence the empty body. The chain stops at the
        // first match, so one notice adds at most one record.
        if (Total<Game::NC_StrengthChanged>(notify) || Total<Game::NC_AgilityChanged>(notify) ||
            Total<Game::NC_IntellectChanged>(notify) || Total<Game::NC_StaminaChanged>(notify) ||
            Total<Game::NC_MovementChanged>(notify) || Total<Game::NC_FrequencyChanged>(notify) ||
            Kind<Game::NC_DpsChanged>(notify) || Kind<Game::NC_DefenceChanged>(notify)) {
        } else if (Notify<Game::NC_SetMaxMana>()) {
            // This notice carries its number in maximum instead of value, so it is recorded apart
            // from the templates, under code 64.
            told.push_back({64, static_cast<const Game::NC_SetMaxMana&>(notify).maximum, 0});
        }
    }
    template <class N>
    bool Total(xEntity::eNotify& notify)
    {
        if (!Notify<N>())
            return false;
        // The cast is valid only because the type was checked just above.
        told.push_back({N::Id(), static_cast<const N&>(notify).value, 0});
        return true;
    }
    template <class N>
    bool Kind(xEntity::eNotify& notify)
    {
        if (!Notify<N>())
            return false;
        told.push_back({N::Id(), static_cast<const N&>(notify).value, static_cast<const N&>(notify).index});
        return true;
    }
    struct Told {
        int code;
        float value;
        int32_t index;
        // Floats are compared exactly, so an expected total must be the very value sent.
        bool operator==(const Told&) const = default;
    };
    std::vector<Told> told;
};
