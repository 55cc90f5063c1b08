// The days counter: the day's end, the new day and the stored form.
#include "game/diplomacy/diplomacy_days_counter.h"

#include "game/ai/ai_load_time_settings.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "scene/scene/scene.h"

namespace Game {

void DaysCounter::BeginDay()
{
    ++day_;
    const DayEvent data(day_);
    eEvent(EVENT_NEW_DAY, &data).Send();
}

void DaysCounter::Quant()
{
    const xScene::eScene* scene = xScene::eScene::the;
    if (!scene || !scene->GameMode())
        return;
    const uint32_t now = eQuantImpl::current;
    if (dayEnd_ == 0) {
        dayEnd_ = now + uint32_t(AI::LoadTimeSettings::longDay * 1000.0f);
        // 0 means no schedule: a day's end that wraps onto it is a
        // millisecond later.
        if (dayEnd_ == 0)
            dayEnd_ = 1;
        return;
    }
    // Quant time wraps: the end has come when the difference is not
    // negative.
    if (int32_t(now - dayEnd_) < 0)
        return;
    dayEnd_ = 0;
    BeginDay();
}

void DaysCounter::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    writer["timer"] << dayEnd_;
    writer["days_count"] << day_;
}

void DaysCounter::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    if (item.IsKey("timer"))
        item >> dayEnd_;
    else if (item.IsKey("days_count"))
        item >> day_;
    else
        // The old "dayscount" and "seclasttime", and unknown items.
        SkipItem(item);
}

}  // namespace Game
