// The days counter's announcement.
#include "game/diplomacy/diplomacy_days_counter.h"

namespace Game {

void DaysCounter::BeginDay()
{
    ++day_;
    const DayEvent data(day_);
    eEvent(EVENT_NEW_DAY, &data).Send();
}

}  // namespace Game
