#pragma once
// A flag's order: which kingdom offers how much gold for how many days on
// which flag entity (OrderInfo), and the heroes that took it on (its
// performers, who drop out when deleted). A change of performers sends
// 7000404 with the order.
//
//     Game::Flags::Order order(Game::Flags::OrderInfo(50.0f, flag->Id(), north, 2));
//     order.AddPerformer(hero);      // 7000404 once
//     order.Store(writer);           // "info" then "heroes"
#include <cstdint>
#include <vector>

#include "base/event.h"
#include "game/buildings/buildings_entity_smart_vector.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/utility/utility_loaded_entities.h"
#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"

namespace Game::Flags {

// 7000404: the order's performers changed.
constexpr uint32_t EVENT_PERFORMERS_CHANGED = 7000404;

struct GAME_API OrderInfo : Utility::ISDLSerialized {
    static constexpr int32_t kNoDays = 2147483647;
    static constexpr uint16_t kNoId = 0xFFFF;

    OrderInfo() = default;
    OrderInfo(float prize, uint16_t id, const KingdomDescriptor& descriptor, int32_t days)
        : days(days), prize(prize), id(id), descriptor(descriptor)
    {
    }
    OrderInfo(const OrderInfo&) = default;
    OrderInfo& operator=(const OrderInfo&) = default;

    // "days", "prize", "id" (an id out of 16 bits is none) and the block
    // "descriptor", in any order; other items are skipped.
    void Load(xIo::xSdl::eReader& reader) override;
    // "days", "prize", "id" in hexadecimal, then the block "descriptor".
    void Store(xIo::xSdl::eWriter& writer) const override;

    int32_t days = kNoDays;
    float prize = -1.0f;
    uint16_t id = kNoId;
    KingdomDescriptor descriptor;
};

class GAME_API Order : public Utility::ISDLSerialized {
public:
    static constexpr const char* kHeroNotFound = "Order::Load() <hero not found>.";

    Order();
    explicit Order(const OrderInfo& info);

    // Appends the hero and sends 7000404; nothing for null or a listed one.
    bool AddPerformer(xEntity::eEntity* hero);
    // Removes the first equal entry and sends 7000404; nothing when absent.
    bool RemovePerformer(xEntity::eEntity* hero);
    // The performers in the order they took it; deleted ones are null.
    // Those loaded join first once none waits for the end of the load.
    const std::vector<xEntity::eEntity*>& Performers() const
    {
        TakeLoaded();
        return performers_.entities;
    }

    // "info" loads the info; "heroes" replaces the performers with the
    // entities of its ids, a line "Order::Load() <hero not found>." (mode 3)
    // for each id without one; other items are skipped. Read with a map or
    // a mission, the heroes join (or are told missing) at the order's first
    // use after the whole load is read.
    void Load(xIo::xSdl::eReader& reader) override;
    // The block "info", then the block "heroes" with one id a line.
    void Store(xIo::xSdl::eWriter& writer) const override;

    OrderInfo info;

private:
    void Changed();
    // The loaded heroes join the performers once none waits any more;
    // every reader of performers_ calls it first.
    void TakeLoaded() const;

    mutable Utility::EntitySmartVector performers_;
    // The heroes read, not yet taken, in the order stored.
    mutable Utility::LoadedEntities loaded_;
};

// The data of 7000404.
struct GAME_API OrderEvent : eEventData {
    explicit OrderEvent(Order* order) : order(order) {}
    Order* order;
};

}  // namespace Game::Flags
