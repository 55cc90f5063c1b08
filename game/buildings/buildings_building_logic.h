#pragma once
// What a building knows as a guild and an account: its base value for the
// city, its brownie, its last announced state, the owner guild, the
// members, the construction and attack flags, and its cash machine (owned).
// The building extender derives from it; a building re-created for a new
// look takes the same state over.
#include <memory>

#include "game/buildings/buildings_brownie.h"
#include "game/buildings/buildings_guild.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/game_api.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"

namespace Game {

class GAME_API BuildingLogic : public Guild {
public:
    static constexpr size_t kMemberRoom = 8;

    BuildingLogic();
    ~BuildingLogic() override;
    BuildingLogic(const BuildingLogic&) = delete;
    BuildingLogic& operator=(const BuildingLogic&) = delete;

    void AddGuildEntity(xEntity::eEntity*) override {}
    UnitsList& GetUnitsList() override { return members; }
    const UnitsList& GetUnitsList() const override { return members; }
    xEntity::eEntity* GetGuildEntity() override { return ownerguild.Get(); }
    const xEntity::eEntity* GetGuildEntity() const override { return nullptr; }

    // The logic part of another building: values, links, the brownie's
    // mood, bounds and factor, the members entry by entry, and a copy of
    // its cash machine installed as a loaded one is.
    void CopyLogic(const BuildingLogic& other);
    // The machine becomes a copy of the given one; an old machine hands its
    // two lists of accepted classes to the copy and goes.
    void InstallCashMachine(const Utils::CashMachine& machine);

    float building_value = 0.0f;
    Utils::Brownie brownie;
    // What every quant reads lies together, beside the members.
    bool destroyedEventSent = false;
    bool in_build = true;
    bool can_attack = false;
    int lastState = 5;
    UnitsList members;
    eSoftLink<xEntity::eEntity> ownerguild;
    // Null when the building keeps no money.
    std::unique_ptr<Utils::CashMachine> cashMachine;
};

}  // namespace Game
