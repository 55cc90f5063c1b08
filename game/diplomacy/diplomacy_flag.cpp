// The flag base's price and the flag kinds' names.
#include "game/diplomacy/diplomacy_flag.h"

#include "game/diplomacy/diplomacy_days_counter.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "loombase/tag.h"
#include "game/world/world_player_manager.h"

namespace Game::Flags {

// Names the four flag kinds and keeps a flag's cached price equal to the reward that its derived
// class reports for the current kingdom. The constructor subscribes to both events on which
// HandleEvent works the price out again.
const char* GetFlagKindName(int32_t kind)
{
    // Interned once, at the first call.
    static const eTag tags[kKinds] = {eTag("flag_attack"), eTag("flag_protect"), eTag("flag_fear"),
                                      eTag("flag_explore")};
    return kind >= 0 && kind < kKinds ? tags[kind].str().c_str() : "";
}

Flag::Flag()
{
    SetHandler(EVENT_NEW_DAY);
    SetHandler(EVENT_LEVEL_STARTED);
}

Flag::~Flag() = default;

void Flag::HandleEvent(eEvent& event)
{
    if (event == EVENT_LEVEL_STARTED) {
        UpdatePrice();
    } else if (event == EVENT_NEW_DAY) {
        // Runs before the price is refreshed, so that the price shows what the day did to the
        // orders.
        if (const auto* day = dynamic_cast<const DayEvent*>(event.Data()))
            OnNewDay(day->day);
        UpdatePrice();
    }
}

void Flag::ResetPriceFor(const Kingdom& kingdom)
{
    if (kingdom.Descriptor() == CurrentPlayerFatherland())
        price_ = 0.0f;
}

void Flag::UpdatePrice()
{
    if (const Kingdom* current = GetCurrentKingdom()) {
        // A reward of -1, meaning no order, is shown as 0.
        const float price = GetReward(*current);
        price_ = price < 0.0f ? 0.0f : price;
    }
}

}  // namespace Game::Flags
