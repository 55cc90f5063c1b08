#pragma once
// A guild prerequisite: a guild may hold fewer than max_count members of
// one kind, counting the recruits of that kind queued in its shop.
//
//     Game::GuildEntitiesPrerequsity limit;
//     limit.raw = "hero_ranger";
//     limit.max_count = 2;
//     if (limit.IsSatisfied(false, guild)) ...   // room for one more ranger
#include "game/buildings/buildings_prerequisite.h"

namespace Game {

class GAME_API GuildEntitiesPrerequsity : public Prerequesity {
public:
    static constexpr const char* kSoul = "Guild has SOUL ENTITY {name = ";
    static constexpr const char* kNullOwner =
        "Trying to get prerequsity data in guild_entities_prerequsity with NULL owner. Please check prerequsity owner";

    // "raw" and "max_count".
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;
    // "Entity" (with the unit kinds to choose from) and "Max count".
    void RIX_Handle() override;
    // max_count above the members of the kind (souls left out, said on the
    // console) and the recruits of the kind queued; false for null.
    bool IsSatisfied(bool flag, const xEntity::eEntity* entity) const override;
    // One member-limit record; nothing for null, said on the console.
    void CollectData(bool flag, PrerequsityDataArray& array, const xEntity::eEntity* entity) const override;
    bool IsAchievable(bool flag) const override { return true; }

    string raw;
    float max_count = 0.0f;
};

}  // namespace Game
