#pragma once
// What a building knows as a guild and an account: its base value for the
// city, its brownie, its last announced state, the owner guild, the
// members, the construction and attack flags, and its cash machine (owned).
// The building extender derives from it; a building re-created for a new
// look takes the same state over.
#include <cstdint>
#include <memory>

#include "game/buildings/buildings_brownie.h"
#include "game/buildings/buildings_building_flag.h"
#include "game/buildings/buildings_guild.h"
#include "game/buildings/buildings_use_record.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/game_api.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene_wake_list.h"
#include "game/utility/utility_entity_link.h"

namespace Game {

class Death;
class EntityClasses;
class EntityNationality;
class Health;
class Home;
class Upgrades;
namespace Trading {
class EntitySeller;
}

class GAME_API BuildingLogic : public Guild {
public:
    static constexpr size_t kMemberRoom = 8;

    // What the state queries read of an entity's health: whether it has a
    // health extender, the health in percent and as a share (a maximum of 0
    // or less counting as whole).
    struct HealthReading {
        bool known;
        float percent;
        float share;
    };

    BuildingLogic();
    ~BuildingLogic() override;
    BuildingLogic(const BuildingLogic&) = delete;
    BuildingLogic& operator=(const BuildingLogic&) = delete;

    void AddGuildEntity(xEntity::eEntity*) override {}
    // Whoever changes the list through it may put nulls in.
    UnitsList& GetUnitsList() override
    {
        members.MarkChanged();
        return members;
    }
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
    // The building keeps this machine (null: none) from now on; the count
    // of its machine's changes goes up. The machine it keeps tells each of
    // its changes to the building's use record (Building::Use).
    void SetCashMachine(std::unique_ptr<Utils::CashMachine> machine);
    // How often the building's machine was replaced.
    uint32_t CashMachineChanges() const { return cashMachineChanges_; }
    // A part the use record reads changed (Building::Use): its death,
    // nationality, seller, health, classes, machine or construction flag
    // tell it so; the building observer that lists the building is told.
    void PartChanged() const;

    // What every quant reads lies together, first: the flags, the last
    // state, the building's own health update's inputs (whether its pieces
    // wait for their first sort, the health percent it last updated for),
    // the brownie (its mood last in it), what the building keeps of its
    // owner's other extenders, and the members.
    bool destroyedEventSent = false;
    BuildingFlag in_build{true, this};
    bool can_attack = false;
    bool piecesInitPending = true;
    int lastState = 5;
    float lastupdatedhealthpercent = 0.0f;
    Utils::Brownie brownie;

    // The owner's extenders that the building's quant and the building
    // tasks' scans read, kept while no table's extenders change
    // (xEntity::eExtenders::ChangeStamp) and the owner stays: reading them
    // then costs no search of the table. Beside them what the quant asks of
    // them, read again with them and told by the health and classes
    // extenders on each change: the health reading and whether the owner is
    // a magic construction. The building keeps them (Building::Own,
    // Building::Parts); they lie here, beside the rest of its quant's inputs.
    struct OwnExtenders {
        uint64_t stamp = 0;
        const xEntity::eEntity* owner = nullptr;
        HealthReading health_reading{false, 100.0f, 1.0f};
        bool magic = false;
        Health* health = nullptr;
        EntityClasses* classes = nullptr;
        Upgrades* upgrades = nullptr;
        EntityNationality* nationality = nullptr;
        Death* death = nullptr;
        Trading::EntitySeller* seller = nullptr;
        Home* home = nullptr;
    };

protected:
    mutable OwnExtenders own_;
    // What the building tasks' scans read, gathered when stale, with the
    // offers it lists.
    mutable BuildingUseRecord use_;
    mutable std::vector<BuildingWare> useWares_;
    // Tells the use record that its owner moved: hung on the owner's
    // placement watches and on its skeleton's root when the record is
    // gathered.
    class PlaceWatch final : public xScene::eWakeLink {
    public:
        explicit PlaceWatch(const BuildingLogic& building) : building_(building) {}

    private:
        void OnWake() override { building_.PartChanged(); }
        const BuildingLogic& building_;
    };
    mutable PlaceWatch placeWatch_{*this};
    mutable PlaceWatch rootWatch_{*this};
    // Where the building observer lists the building's record, when it does.
    static constexpr uint32_t kUnlisted = ~0u;
    mutable uint32_t listedAt_ = kUnlisted;
    friend class BuildingObserver;

private:
    uint32_t cashMachineChanges_ = 0;

public:
    UnitsList members;
    float building_value = 0.0f;
    Utility::EntityLink ownerguild;
    // Null when the building keeps no money; replaced through
    // SetCashMachine.
    std::unique_ptr<Utils::CashMachine> cashMachine;
};

}  // namespace Game
