#pragma once
// The players' flag commands, carried as user actions so that every machine
// of a game carries them out alike: set an order flag on an entity, plant a
// fear or an explore flag at a point, remove or change a kingdom's order.
// Each is refused quietly where the kingdom may not do it.
//
//     Game::Flags::SetOrderFlagAction action;
//     action.kingdom = north; action.entity = uint16_t(tower->Id());
//     action.kind = Game::Flags::kAttack; action.prize = 50.0f;
//     Game::ApplyUserAction(action);
#include <cstdint>

#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "game/multiplayer/multiplayer_user_action.h"
#include "geometry/vec3.h"

namespace Game::Flags {

// What the flag commands carry, stored as "kingdom" (a descriptor block),
// "entity" (hexadecimal), "kind", "prize" and "x", "y", "z".
class GAME_API FlagUserAction : public UserAction {
public:
    void Store(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    KingdomDescriptor kingdom;
    uint16_t entity = 0xFFFF;
    int32_t kind = 0;
    float prize = 0.0f;
    Vec3 position{0.0f, 0.0f, 0.0f};
};

// An order flag of the kind on the entity, with the kingdom's order.
class GAME_API SetOrderFlagAction : public FlagUserAction {
public:
    void Execute() override;
    const char* GetClassName() const override { return "SetOrderFlagAction"; }
};

// A fear flag at the position, with the kingdom's order.
class GAME_API SetFearFlagAction : public FlagUserAction {
public:
    void Execute() override;
    const char* GetClassName() const override { return "SetFearFlagAction"; }
};

// An explore flag at the position, with the kingdom's order.
class GAME_API SetExploreFlagAction : public FlagUserAction {
public:
    void Execute() override;
    const char* GetClassName() const override { return "SetExploreFlagAction"; }
};

// The kingdom's order leaves the entity's order flag, and its entry the
// entity's flag view.
class GAME_API RemoveOrderAction : public FlagUserAction {
public:
    void Execute() override;
    const char* GetClassName() const override { return "RemoveOrderAction"; }
};

// The kingdom's order on the entity's order flag takes the whole prize.
class GAME_API ChangeOrderAction : public FlagUserAction {
public:
    void Execute() override;
    const char* GetClassName() const override { return "ChangeOrderAction"; }
};

}  // namespace Game::Flags
