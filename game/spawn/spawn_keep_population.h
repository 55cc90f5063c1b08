#pragma once
// The population keeper ("keeppopulation"): keeps a guild (the owner's
// building, else its sewer) filled with a target number of members of
// given kinds. Every 1.5 s it counts the members of each kind and asks the
// owner's entity spawner for the missing ones, staggered from 15 s on, 2 s
// apart; a unit of a kept kind that the spawner sends out (75) joins the
// guild.
//
//     {targetpopulation "peasant" 3 "caravan" 1}    // its block in a definition
#include <cstdint>
#include <vector>

#include "base/debug.h"
#include "game/campaigns/campaigns_infrequent_quant_manager.h"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_raw_id.h"

namespace Game {

class Guild;

class GAME_API KeepPopulation : public xEntity::eExtender, public InfrequentQuantSubscriber {
public:
    // A kind and its number of members.
    struct Kind {
        xEntity::xRaw::eId raw;
        int32_t count = 0;
    };

    static constexpr float kPeriod = 1.5f;
    static constexpr float kFirstDelay = 15.0f;
    static constexpr float kDelayStep = 2.0f;
    static constexpr xDebug::eWhere kWhere{"Buildings/KeepPopulation", 0};
    static constexpr const char* kNegative = "Target population of \"%1%\" is negative (%2%): the kind is skipped";

    static int FastId();
    int GetFastId() const override { return FastId(); }
    uint32_t Options() const override { return eO_SecondGroup; }
    const char* Name() const override { return "keeppopulation"; }
    eResource* NewObject(unsigned long) const override { return new KeepPopulation; }
    // Spawn subscribes to the 1.5 s ticks, Delete ends them; 75 takes a
    // kept kind's unit into the guild.
    void OnNotify(xEntity::eNotify& notify) override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // One tick: counts the members, schedules the missing ones.
    void OnInfrequentQuant() override;

    // The owner's building guild, else its sewer; null without either.
    Guild* OwnerGuild() const;

    std::vector<Kind> targetpopulation;
    // Per kind, the members found at the last tick.
    std::vector<Kind> current;
};

}  // namespace Game
