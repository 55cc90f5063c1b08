#pragma once
// The offers that sell an entity of a raw id: units to recruit and
// buildings to construct. The "Entity" text names the raw id; a guild limit
// keeps the seller's guild below "Max count" members of that raw id,
// counting the orders queued.
//
//     Game::Trading::CommodityUnit ranger(xEntity::xRaw::eId("hero_ranger"), 0);
//     ranger.rawId;                               // hero_ranger
//     Game::Trading::CommodityRequirement line;
//     ranger.FillGuildLimitRequirement(false, line, guild);   // type 6, "Max count"
#include <cstdint>

#include "base/string.h"
#include "game/buildings/buildings_guild_prerequisite.h"
#include "game/entitytrading/entitytrading_commodity.h"
#include "game/entitytrading/internal/entitytrading_commodity_pool.h"
#include "game/game_api.h"
#include "scene/entity/entity_raw_id.h"

namespace Game::Trading {

class GAME_API CommodityEntity : public Commodity {
public:
    // The cast to the entity offers takes units only.
    static constexpr CommodityKind kKindOf = kUnits;
    using Browse = CommodityParam<string>::Browse;

    // The "Entity" text offers the browse's raw ids.
    explicit CommodityEntity(Browse browse);

    // The base's, "Cost", "Entity" (rawId and the guild limit's raw follow;
    // a changed text calls OnEntitySet), then "Max count" (the guild limit's
    // limit follows).
    void RIX_Handle() override;
    // The guild limit allows it and the base's IsAvailable.
    bool IsAvailable(bool forCurrentPlayer, const xEntity::eEntity* entity) const override;
    // Blocks "entity_base" (the base's Store) and "entity_raw" (the text).
    void Store(xIo::xSdl::eWriter& writer) const override;
    // The two blocks in any order; rawId follows a loaded text, then OnEntitySet.
    void Load(xIo::xSdl::eReader& reader) override;
    // The entity text was set anew.
    virtual void OnEntitySet(CommodityParam<string>& entity);

    // Type 6, "Max count" as the value, the guild limit's answer as satisfied.
    void FillGuildLimitRequirement(bool forCurrentPlayer, CommodityRequirement& record,
                                   const xEntity::eEntity* entity) const;
    // Sets the list to exactly two lines: the cost, then the guild limit.
    void SetCostAndLimitRequirements(bool forCurrentPlayer, CommodityRequirements& list,
                                     const xEntity::eEntity* entity) const;
    // Takes the raw id: the text and rawId (unmarked, as at construction).
    void SetEntity(const xEntity::xRaw::eId& raw);

    CommodityParam<string> entity;
    xEntity::xRaw::eId rawId;
    Browse browse = nullptr;
    GuildEntitiesPrerequsity guildLimit;
};

// A unit to recruit, offered for a kind of order.
class GAME_API CommodityUnit : public CommodityEntity {
public:
    static constexpr CommodityKind kKindOf = kUnits;
    GAME_COMMODITY_POOLED;

    CommodityUnit(const xEntity::xRaw::eId& unit, int kind);
    const char* RIX_Name() const override { return "commodity_unit"; }
    CommodityKind GetKind() const override { return kUnits; }
    // Exactly two lines: the cost, then the guild limit.
    void GetRequirements(bool forCurrentPlayer, CommodityRequirements& list,
                         const xEntity::eEntity* entity) const override;

    // The kind of order it is offered for.
    int kind;
};

}  // namespace Game::Trading
