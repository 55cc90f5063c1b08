#pragma once
// The base of the kingdoms' reward flags: its kind for a kingdom, its
// entity, its reward for a kingdom and the orders kingdoms place on it, with
// the reward for the current player's kingdom kept up to date at the level's
// start (7000079) and at each new day (7000190). And the four flag kinds
// with their interned tags.
//
//     if (Game::Flags::PlaceReward(*kingdom, flag, 99.9f)) ...  // prize 99, 7000401
//     const char* name = Game::Flags::GetFlagKindName(Game::Flags::kFear);   // "flag_fear"
#include <cstdint>

#include "base/event.h"
#include "game/diplomacy/diplomacy_flag_order.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"

namespace Game {
class Kingdom;
}

namespace Game::Flags {

enum FlagKind : int32_t { kAttack = 0, kProtect = 1, kFear = 2, kExplore = 3 };
constexpr int32_t kKinds = 4;

// "flag_attack", "flag_protect", "flag_fear", "flag_explore"; "" for any
// other kind.
GAME_API const char* GetFlagKindName(int32_t kind);

// 7000079: a level has started; 7000401: a flag order was placed.
constexpr uint32_t EVENT_LEVEL_STARTED = 7000079;
constexpr uint32_t EVENT_FLAG_ORDER_PLACED = 7000401;
struct GAME_API FlagOrderPlaced : eEventData {
    FlagOrderPlaced(xEntity::eEntity* flag, const KingdomDescriptor& descriptor, bool flagByte)
        : flag(flag), descriptor(descriptor), flagByte(flagByte)
    {
    }
    xEntity::eEntity* flag;
    KingdomDescriptor descriptor;
    bool flagByte;
};

class GAME_API Flag : public eEventable {
public:
    Flag();
    ~Flag() override;

    // 7000079: UpdatePrice; 7000190: OnNewDay with the day, then UpdatePrice.
    void HandleEvent(eEvent& event) override;

    // The kind the flag has for the kingdom.
    virtual int32_t GetKind(const Kingdom& kingdom) const = 0;
    virtual xEntity::eEntity* GetEntity() const = 0;
    // The flag's reward for the kingdom; below 0 when the kingdom has
    // nothing on it.
    virtual float GetReward(const Kingdom& kingdom) const = 0;
    // Lets the kingdom place the order; false when refused. The flag byte
    // goes with the announcement.
    virtual bool SetOrder(Kingdom& kingdom, const OrderInfo& info, bool& flagByte) = 0;
    // The kingdom's order leaves the flag; false when it had none there.
    virtual bool RemoveOrder(const KingdomDescriptor& kingdom) = 0;
    // The price back to 0 when the kingdom is the current player's.
    virtual void ResetPriceFor(const Kingdom& kingdom);
    virtual void OnNewDay(int32_t day) {}

    // The current player's kingdom's price, never below 0; nothing without
    // a current kingdom.
    void UpdatePrice();
    float Price() const { return price_; }
    // Shows a raise before it is carried out; the next UpdatePrice puts
    // the price right.
    void RaisePrice(float by) { price_ += by; }

protected:
    float price_ = 0.0f;
};

}  // namespace Game::Flags
