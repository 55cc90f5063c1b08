#pragma once
// What the user actions, the interface and the saves do with flags: find
// an entity's flag, plant a point flag, set an order flag on an entity,
// show a flag's marker and rebuild an entity's flag view.
//
//     const Game::Flags::FlagOwner owner{north};
//     Flag* flag = Game::Flags::CreateOrderFlag(owner, enemyTower, Game::Flags::kAttack);
//     if (flag && Game::Flags::PlaceReward(*kingdom, *flag, 50.0f)) ...
#include <cstdint>
#include <vector>

#include "game/diplomacy/diplomacy_flag.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "geometry/vec3.h"

namespace Game::Flags {

// Who sets a flag: the kingdom the flag and its view are for.
struct FlagOwner {
    KingdomDescriptor descriptor;
};

// The kind UpdateViewEntry leaves alone.
constexpr int32_t kNoMarkerKind = 4;

// The entity's fear flag, else its order flag, else its explore flag; null
// for a null entity or one without a flag.
GAME_API Flag* GetFlag(const xEntity::eEntity* entity);
// With an order and a kind other than 4: the marker of the entity's flag
// view (when it has one) for the owner's kingdom and the kind, with a prize
// mark when the order's whole prize is above 0.
GAME_API void UpdateViewEntry(const FlagOwner& owner, const Order* order, int32_t kind, xEntity::eEntity* entity);
// A ground flag of the kind (fear or explore) spawned at the position for
// the owner's kingdom ("flag_fear", "flag_explore"); null when none could
// be spawned.
GAME_API Flag* CreateGroundFlag(const FlagOwner& owner, const Vec3& position, int32_t kind);
// Gives the entity an order flag ("orderflag") and a flag view entry of the
// kind for the owner's kingdom; the entity's flag.
GAME_API Flag* CreateOrderFlag(const FlagOwner& owner, xEntity::eEntity* entity, int32_t kind);
// Places the kingdom's order on the flag, paid from the treasury: the
// reward (refused below 0 or not finite) truncated to whole gold, the days
// of a fear ("vhFearFlag_ActivePeriod") or protect
// ("vhProtectFlag_ActivePeriod") flag, unlimited otherwise; on success
// 7000401 with the flag's entity, the descriptor and the flag byte.
GAME_API bool PlaceReward(Kingdom& kingdom, Flag& flag, float reward);
// Rebuilds the entity's flag view of the kind: one entry per descriptor
// (at most eight). Nothing for an empty list.
GAME_API void AddViewEntries(const std::vector<KingdomDescriptor>& descriptors, xEntity::eEntity* entity,
                              int32_t kind);

}  // namespace Game::Flags
