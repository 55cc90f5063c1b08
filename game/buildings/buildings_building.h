#pragma once
// The building extender: its presence marks an entity as a building. This
// slice holds that mark, the building's announcement to the kingdom's units
// (event 7000329 with the building entity) and its guild's member list.
//
//     Game::Building* building = Game::CheckedExtender<Game::Building>(castle);
//     building->AddMember(peasant);   // once; notification 94 to the castle
#include "base/debug.h"
#include "game/buildings/buildings_entity_smart_vector.h"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_notify.h"

namespace Game {

// 94: a member joined the building's guild.
struct NC_GuildMemberAdded : xEntity::eNotifyCode<NC_GuildMemberAdded, 94> {
    explicit NC_GuildMemberAdded(xEntity::eEntity* member) : member(member) {}
    xEntity::eEntity* member;
};

class GAME_API Building : public xEntity::eExtender {
public:
    static constexpr const char* kMissing = "Cannot find 'Building' extender. Check '.def' file for errors";
    static constexpr xDebug::eWhere kMissingWhere{"Game/Buildings/Building", 307};

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "building"; }
    eResource* NewObject(unsigned long) const override { return new Building; }

    // Sends 7000329 with an xEntity::eEntityEventData of the building.
    static void Announce(xEntity::eEntity* building);

    // Appends the member and sends notification 94 to the building; nothing
    // for a member already there.
    void AddMember(xEntity::eEntity* member);
    // False when it is no member.
    bool RemoveMember(xEntity::eEntity* member);
    // The guild's members; a deleted member leaves a null entry.
    const std::vector<xEntity::eEntity*>& Members() const { return members_.entities; }

private:
    Utility::EntitySmartVector members_;
};

}  // namespace Game
