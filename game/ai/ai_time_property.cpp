// The time properties' block and copy.
#include "game/ai/ai_time_property.h"

#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"

namespace Game {

// Keeps one time value per property, read from the "time" item of its block or taken over from a
// source property when an instance is made; storing writes nothing.
TimeProperty::TimeProperty() = default;
TimeProperty::~TimeProperty() = default;

void TimeProperty::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    if (item.IsKey("time"))
        item >> time;
    else
        SkipItem(item);
}

void TimeProperty::Store(xIo::xSdl::eWriter&, const eResource*) const {}

void TimeProperty::MakeInstance(const eResource* source, unsigned long key)
{
    eProperty::MakeInstance(source, key);
    // The base does its part first. A source that is no TimeProperty leaves the time as it was,
    // 1.0 on a fresh property.
    if (const auto* from = dynamic_cast<const TimeProperty*>(source))
        time = from->time;
}

}  // namespace Game
