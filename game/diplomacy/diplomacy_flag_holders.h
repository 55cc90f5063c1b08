#pragma once
// The flags as an entity carries them: an order flag's reward records and
// an explore flag's reward, found on the flag's entity by the heroes'
// target choice.
//
//     if (const auto* order = Game::Extender<Game::Flags::OrderFlagHolder>(target))
//         reward = order->flag.AttackReward(kingdom).reward;
#include "game/diplomacy/diplomacy_flags.h"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game::Flags {

class GAME_API OrderFlagHolder : public xEntity::eExtender {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "orderflag"; }
    eResource* NewObject(unsigned long) const override { return new OrderFlagHolder; }

    OrderFlag flag;
};

class GAME_API ExploreFlagHolder : public xEntity::eExtender {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "exploreflag"; }
    eResource* NewObject(unsigned long) const override { return new ExploreFlagHolder; }

    ExploreFlag flag;
};

}  // namespace Game::Flags
