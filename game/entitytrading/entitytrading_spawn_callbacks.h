#pragma once
// The callbacks that spawn what was bought: a hero recruited at the guild's
// door, and a building placed where the kingdom chose. The new entity takes
// the guild's kingdom and belongs to the guild.
//
//     Game::Trading::BuyBuildingOrderCallback build(castle, Vec3(40, 12, 0));
//     build.Process(farmOffer);   // 7000549, "Spawn farm", the farm at (40, 12), 7000326
#include "game/entitytrading/entitytrading_trade_order_callback.h"

namespace Game::Trading {

// What the guild's recruit and building callbacks share: the guild
// (stored under the key) and the place of the new entity.
class GAME_API SpawningCallback : public OwnedCallback {
public:
    static constexpr const char* kNotSpawned = "Can't sell entity with Raw ";

    SpawningCallback(xEntity::eEntity* guild, const char* key, const Vec3& position)
        : OwnedCallback(guild, key), position_(position)
    {
    }
    xEntity::eEntity* Guild() const { return Owner(); }
    Vec3 Position() const override { return position_; }
    // The unit x axis.
    Vec3 Direction() const override { return Vec3::I; }

protected:
    // The spawned entity takes the guild's kingdom, when the guild has one
    // and the entity a nationality.
    void GiveNationality(xEntity::eEntity& spawned) const;
    // The console line of a prototype that gave no entity.
    static void NotSpawned(const string& prototype);

    Vec3 position_;
};

class GAME_API RecruitHeroOrderCallback : public CallbackClass<RecruitHeroOrderCallback, SpawningCallback> {
public:
    static constexpr const char* kClassName = "RecruitHeroOrderCallback";
    static constexpr const char* kMismatch = "Can't process recruit hero trade order. Commodity unit expected but ";
    // The interface sound of a hero recruited for the current player.
    static constexpr const char* kRecruitedSound = "unit_recruted";

    explicit RecruitHeroOrderCallback(xEntity::eEntity* guild = nullptr)
        : CallbackClass(guild, "guild", Vec3::ZERO)
    {
    }
    // The unit of the offer's raw id at the guild's door (its own position
    // without one), facing away, of the guild's kingdom, a member of the
    // guild; the sound for the current player's kingdom. The position is
    // worked out anew here and never stored.
    void Process(Commodity* commodity) override;
};

class GAME_API BuyBuildingOrderCallback : public CallbackClass<BuyBuildingOrderCallback, SpawningCallback> {
public:
    static constexpr const char* kClassName = "BuyBuildingOrderCallback";
    static constexpr const char* kMismatch = "Can't process building trade order. Commodity building expected but ";
    static constexpr const char* kNoBuildingExtender = "Can't add building in guild. Building extender not found";

    explicit BuyBuildingOrderCallback(xEntity::eEntity* guild = nullptr, const Vec3& position = Vec3::ZERO)
        : CallbackClass(guild, "buildingguild", position)
    {
    }
    // 7000549, the building of the offer's raw id at the position, of the
    // guild's kingdom and given to the guild, then 7000326.
    void Process(Commodity* commodity) override;
    // The guild's block, then "pos".
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;
};

}  // namespace Game::Trading
