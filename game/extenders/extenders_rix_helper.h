#pragma once
// The reflection helper ("rix_helper"): functions for the editor and the
// console on a unit. "Upgrade unit" makes the unit buy one of the upgrades
// that its kingdom's shops offer it, chosen by the synced generator, at
// once and for nothing. Refused in a multiplayer game, where one console
// would change the state that every player shares.
//
//     {"rix_helper"}
//     xRix::xService::Call(helper, "Upgrade unit", nullptr, nullptr, &typeid(void));
#include "base/debug.h"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API RIXFunctionsHelper : public xEntity::eExtender {
public:
    // The commodity type an upgrade order is made for.
    static constexpr int32_t kUpgradeOrderType = 2;
    static constexpr xDebug::eWhere kRefusedWhere{"Game/Units/RIXFunctionsHelper", 0};
    static constexpr const char* kRefused = "Upgrade unit: not available in a multiplayer game";

    RIXFunctionsHelper() = default;
    RIXFunctionsHelper(const RIXFunctionsHelper&) = delete;
    RIXFunctionsHelper& operator=(const RIXFunctionsHelper&) = delete;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    uint32_t Options() const override { return 0; }
    const char* Name() const override { return "rix_helper"; }
    const char* FullName() const override { return "rix_helper"; }
    eResource* NewObject(unsigned long) const override { return new RIXFunctionsHelper; }
    void RIX_Handle() override;

    // One of the unit's upgrade offers, drawn once, bought from its shop.
    void UpgradeUnit();
};

}  // namespace Game
