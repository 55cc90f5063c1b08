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

#include "base/debug.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "game/inventions/inventions_gold_reservation.h"
#include "game/multiplayer/multiplayer_user_action.h"
#include "geometry/vec3.h"

namespace xEntity {
class eEntity;
}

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

protected:
    // Reads the item when it is one of the common values; false otherwise.
    bool LoadValue(xIo::xSdl::eReaderIterator& item);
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

// The kingdom's order on the entity's flag takes the new prize, paying the
// difference. Issued on this machine, the raise is held back from the
// kingdom's spendable gold until the action is carried out.
//
//     Game::Flags::ChangeOrderAction change(80.0f, tower, north);
//     Game::ApplyUserAction(change);
class GAME_API ChangeOrderAction : public FlagUserAction {
public:
    static constexpr const char* kNoEntity = "ooooh crap!!!!";
    static constexpr xDebug::eWhere kNoEntityWhere{".\\Flags\\Actions\\ChangeOrderAction", 39};

    ChangeOrderAction() = default;
    // The prize, the entity's id and the kingdom; an entity without id is
    // reported (kNoEntity). When the kingdom exists and can spend the
    // raise over its displayed prize on the entity's flag, the displayed
    // prize grows by it and the raise is reserved.
    ChangeOrderAction(float prize, const xEntity::eEntity* entity, const KingdomDescriptor& kingdom);

    // The common values, then the block "reservation" ("amount", "kind",
    // "kingdom").
    void Store(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;
    // The reservation goes back to the kingdom, which then places the new
    // prize on the entity's flag.
    void Execute() override;
    const char* GetClassName() const override { return "ChangeOrderAction"; }

    GoldReservation reservation{0.0f, 2, KingdomDescriptor()};
};

}  // namespace Game::Flags
