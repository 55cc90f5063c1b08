#pragma once
// The building extender: its presence marks an entity as a building. This
// slice holds that mark, the building's announcement to the kingdom's units
// (event 7000329 with the building entity), its approach points (where
// units going to the building stop), its guild's member list, its cash
// machine, its "brownie" (the mood its repairs raise) and whether it is
// under construction.
//
//     Game::Building* building = Game::CheckedExtender<Game::Building>(castle);
//     building->AddMember(peasant);   // once; notification 94 to the castle
//     building->RaiseBrownie();       // + "vhRepair_DeltaMood"
#include <memory>
#include <vector>

#include "base/debug.h"
#include "game/buildings/buildings_entity_smart_vector.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/entitytrading/entitytrading_value_bounds.h"
#include "game/game_api.h"
#include "geometry/vec3.h"
#include "loombase/soft_link.h"
#include "loombase/tag.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_notify.h"

namespace Game {

// 94: a member joined the building's guild.
struct NC_GuildMemberAdded : xEntity::eNotifyCode<NC_GuildMemberAdded, 94> {
    explicit NC_GuildMemberAdded(xEntity::eEntity* member) : member(member) {}
    xEntity::eEntity* member;
};

// 95: a member of the building's guild changed its nationality.
struct NC_MemberNationalityChanged : xEntity::eNotifyCode<NC_MemberNationalityChanged, 95> {
    explicit NC_MemberNationalityChanged(xEntity::eEntity* member) : member(member) {}
    xEntity::eEntity* member;
};

class GAME_API Building : public xEntity::eExtender {
public:
    static constexpr const char* kMissing = "Cannot find 'Building' extender. Check '.def' file for errors";
    // Where the reading form (a const entity) reports a missing building;
    // kMissingForChangeWhere the changing form.
    static constexpr xDebug::eWhere kMissingWhere{"Game/Buildings/Building", 315};
    static constexpr xDebug::eWhere kMissingForChangeWhere{"Game/Buildings/Building", 307};
    static constexpr const char* kNoCashMachine = "Cannot find cash machine. Check '.def' file for errors";
    static constexpr xDebug::eWhere kNoCashMachineWhere{"Buildings/Building", 1952};

    // "vhRepair_DeltaMood": what a repair adds to the brownie.
    static float repairDeltaMood;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "building"; }
    eResource* NewObject(unsigned long) const override { return new Building; }
    // Joins the building observer's list when spawned.
    void OnNotify(xEntity::eNotify& notify) override;

    // Sends 7000329 with an xEntity::eEntityEventData of the building.
    static void Announce(xEntity::eEntity* building);

    // The world position of approach bone index mod count (a negative
    // index wraps the same way); the building's own position without
    // approach bones, or when its skeleton lacks the bone.
    Vec3 ApproachPoint(int index) const;

    // The names of the building's approach bones, in order.
    std::vector<eTag> approachBones;

    // Appends the member and sends notification 94 to the building; nothing
    // for a member already there.
    void AddMember(xEntity::eEntity* member);
    // False when it is no member.
    bool RemoveMember(xEntity::eEntity* member);
    // The guild's members; a deleted member leaves a null entry.
    const std::vector<xEntity::eEntity*>& Members() const { return members_.entities; }

    // The brownie raised by "vhRepair_DeltaMood", within its bounds.
    void RaiseBrownie() { brownie += repairDeltaMood; }
    // Under construction.
    bool IsBuilding() const { return underConstruction; }
    // The cash machine; a missing one is reported and gives null.
    Utils::CashMachine* CheckedCashMachine() const;

    Utility::ValueBounds<float> brownie{0.0f, 0.0f, 100.0f};
    bool underConstruction = false;
    // Null when the building keeps no money.
    std::unique_ptr<Utils::CashMachine> cashMachine;

    // What a building re-created for a new look takes over from the one it
    // replaces: its guild, mood, construction and money.
    struct GAME_API LogicState {
        std::vector<xEntity::eEntity*> members;
        Utility::ValueBounds<float> brownie{0.0f, 0.0f, 100.0f};
        bool underConstruction = false;
        std::unique_ptr<Utils::CashMachine> cashMachine;
    };
    // Moves the state out; the building is left without money.
    LogicState TakeLogicState();
    void GiveLogicState(LogicState state);
    // Rebuilds the damage the building shows, and its pieces, for the look
    // it wears now and its current health.
    void RebuildDamage();
    // How many times the damage was rebuilt.
    int DamageRebuilds() const { return damageRebuilds_; }

    // An entity the building keeps beside it (a construction site); it goes
    // with the old look.
    eSoftLink<xEntity::eEntity> extraEntity;
    // Made in place of another for a new look.
    bool recreated = false;
    // The pieces the building is made of in its current look.
    Utility::EntitySmartVector currentPieces;

private:
    Utility::EntitySmartVector members_;
    int damageRebuilds_ = 0;
};

// A unit with money on its personal cash card, or a building whose cash
// machine holds money: something a thief may take.
GAME_API bool HasSomethingToSteal(const xEntity::eEntity* entity);

}  // namespace Game
