// The data of the flow's events.
#include "game/gamestates/gamestates_event_data.h"

#include "base/event_value.h"
#include "game/stdlib/stdlib_debug.h"

namespace GameStates {
namespace {

// Unwraps a location or a text from an event's data, falling back to an empty value when there is
// none.
const string kEmptyText;

}  // namespace

xScene::eLocation CarriedLocation(const eEvent& event)
{
    const auto* payload = static_cast<const eEventValue<xScene::eLocation>*>(event.Data());
    const xScene::eLocation* data = payload ? payload->value : nullptr;
    Assert(data);
    return data ? *data : xScene::eLocation();
}

// The reference is either the sender's string, valid only as long as that lives, or kEmptyText,
// which outlasts the call.
const string& CarriedText(const eEvent& event)
{
    const auto* payload = static_cast<const eEventValue<string>*>(event.Data());
    return payload && payload->value ? *payload->value : kEmptyText;
}

}  // namespace GameStates
