/*
 * Holds the declared switches in a map and the delayed toggles in a list. Toggle either writes the
 * map at once or files a record, and Quant later compares that record's deadline with the quant
 * clock and writes the map. Loading a saved state also notes in loaded_ how much time each pending
 * toggle had left. HandleEvent needs those notes when the load is over, to count the deadlines
 * again from the clock as it then stands, so whatever replaces a pending toggle must drop its note
 * too.
 */
#include "scene/helper/helper_events.h"

#include <algorithm>
#include <cmath>

#include "base/debug.h"
#include "base/event_value.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "scene/scene/scene_events.h"

namespace xHelper {
namespace {

constexpr xDebug::eWhere kNotDelayed{"helper_events", __LINE__};

// The longest delay a toggle waits, in milliseconds.
constexpr double kDelayMax = 2147483648.0;

// The delay in whole milliseconds, truncated; 0 for one that is no number
// or negative.
uint64_t DelayMilliseconds(float delay)
{
    // Computed in double, where 2.5 s gives 2500 ms and the limit of 2^31 is exact.
    const double ms = double(delay) * 1000.0;
    // Written as a negation so that a NaN, for which every comparison is false, also gives 0.
    if (!(ms > 0))
        return 0;
    // The limit is applied before the cast, since converting a double too large for the integer
    // type is undefined. An infinite delay ends at the limit as well.
    return uint64_t(std::min(ms, kDelayMax));
}

}  // namespace

eEvents::eEvents() { SetHandler(xScene::EVENT_LOAD_PLACES); }

eEvents::~eEvents() = default;

xEvent::eState* eEvents::Find(const eEventId& id)
{
    const auto found = events_.find(id);
    return found == events_.end() ? nullptr : &found->second;
}

const xEvent::eState* eEvents::Find(const eEventId& id) const
{
    const auto found = events_.find(id);
    return found == events_.end() ? nullptr : &found->second;
}

void eEvents::Add(const eEventId& id) { events_.emplace(id, xEvent::eState{}); }

void eEvents::Remove(const eEventId& id) { events_.erase(id); }

void eEvents::Clear()
{
    // All three go together: a note left in loaded_ could otherwise move the deadline of a later
    // toggle with the same id.
    events_.clear();
    pending_.clear();
    loaded_.clear();
}

void eEvents::Toggle(const eEventId& id, bool value, float delay)
{
    // An immediate toggle does not touch a pending one of the same event, which still takes effect
    // when due. A NaN fails this test and goes on as a delayed toggle of 0 ms.
    if (std::fabs(delay) < 0.00001f) {
        if (xEvent::eState* state = Find(id))
            state->on = value;
        return;
    }
    eDelayedEvent* record = GetDelayed(id);
    record->value = value;
    // At clock 10000 a delay of 2.5 s gives the deadline 12500.
    record->time.deadline = uint64_t(eQuantImpl::current) + DelayMilliseconds(delay);
    record->applied = false;
    // Without this, HandleEvent would overwrite the new deadline with the time left from the saved
    // state.
    std::erase_if(loaded_, [&](const eLoaded& loaded) { return loaded.id == id; });
}

// Keeps at most one record per id; a reused record keeps its place in the list. The pointer leads
// into the vector and holds only until the next insertion or removal.
eEvents::eDelayedEvent* eEvents::GetDelayed(const eEventId& id)
{
    for (eDelayedEvent& record : pending_)
        if (record.id == id)
            return &record;
    pending_.push_back(eDelayedEvent{id, false, {}, false});
    return &pending_.back();
}

void eEvents::Quant()
{
    const uint64_t now = eQuantImpl::current;
    for (eDelayedEvent& record : pending_) {
        // A deadline equal to the clock already counts as due.
        if (record.applied || now < record.time.deadline)
            continue;
        // Records are only marked here and erased after the loop, because erasing inside it would
        // invalidate the iteration.
        record.applied = true;
        // Looked up when due, not when filed, so an event removed in the meantime is not declared
        // again.
        if (xEvent::eState* state = Find(record.id))
            state->on = record.value;
    }
    if (!pending_.empty())
        std::erase_if(pending_, [](const eDelayedEvent& record) { return record.applied; });
}

void eEvents::Init()
{
    for (auto& [id, state] : events_)
        state.on = false;
}

xScene::eExtender::eQuantInfo eEvents::QuantInfo() const { return {xScene::ESQO_BeforeEntities, 0}; }

xScene::eExtenderStorePlace eEvents::StorePlace() const { return xScene::ESP_All; }

void eEvents::LoadFrom(xIo::xSdl::eReader& reader, xScene::eExtenderStorePlace place)
{
    switch (place) {
    case xScene::ESP_Mission:
        while (reader.Test(xIo::xSdl::lexBlockStart)) {
            reader.GetToken(xIo::xSdl::lexBlockStart);
            eEventId id;
            xHelper::Load(reader, &id);
            // Declares the event if it is new and turns it off if it was there already.
            events_[id].on = false;
            reader.GetToken(xIo::xSdl::lexBlockEnd);
        }
        break;
    case xScene::ESP_State:
        while (reader.Test(xIo::xSdl::lexString)) {
            eEventId id;
            xHelper::Load(reader, &id);
            // A bare name is an event that is on; a name followed by an identifier is a pending
            // toggle.
            if (!reader.Test(xIo::xSdl::lexIdent)) {
                events_[id].on = true;
                continue;
            }
            if (reader.GetIdent(true) != "delayed")
                xDebug::Error(kNotDelayed, xIo::xSdl::eReader::defaultError);
            eDelayedEvent* record = GetDelayed(id);
            reader >> record->value >> record->time;
            record->applied = false;
            // A time already past reads as unset: due at the next quant.
            const uint64_t now = eQuantImpl::current;
            // Compared before subtracting, as the unsigned difference would wrap. With the clock
            // at 4000, a deadline of 9000 leaves 5000 and one of 3000 leaves 0.
            const uint64_t left = record->time.deadline > now ? record->time.deadline - now : 0;
            record->time.deadline = now + left;
            std::erase_if(loaded_, [&](const eLoaded& loaded) { return loaded.id == id; });
            loaded_.push_back({id, left});
        }
        break;
    default:
        break;
    }
}

void eEvents::StoreTo(xIo::xSdl::eWriter& writer, xScene::eExtenderStorePlace place) const
{
    switch (place) {
    case xScene::ESP_Mission:
        for (const auto& [id, state] : events_)
            writer << xIo::xSdl::begb << id << xIo::xSdl::endbl;
        break;
    case xScene::ESP_State:
        // Events that are off are not written, and reading the state turns none off: a switch that
        // is on before the read stays on.
        for (const auto& [id, state] : events_)
            if (state.on)
                writer << id << xIo::xSdl::endl;
        for (const eDelayedEvent& record : pending_)
            if (!record.applied)
                writer << record.id << xIo::xSdl::ident("delayed") << record.value << record.time << xIo::xSdl::endl;
        break;
    default:
        break;
    }
}

void eEvents::HandleEvent(eEvent& event)
{
    if (event != xScene::EVENT_LOAD_PLACES)
        return;
    const auto* data = static_cast<const eEventValue<int>*>(event.Data());
    // Any other value, or no data, leaves the notes waiting for a later event.
    if (!data || *data->value != 1)
        return;
    const uint64_t now = eQuantImpl::current;
    for (const eLoaded& loaded : loaded_)
        for (eDelayedEvent& record : pending_)
            if (record.id == loaded.id && !record.applied)
                record.time.deadline = now + loaded.left;
    // Emptied so that a further event does not push the same deadlines back again.
    loaded_.clear();
}

}  // namespace xHelper
