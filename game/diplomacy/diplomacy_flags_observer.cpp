// The scene's flags: listing the flagged entities.
#include "game/diplomacy/diplomacy_flags_observer.h"

#include <algorithm>

#include "game/diplomacy/diplomacy_flag_holders.h"
#include "game/extenders/extenders_extender.h"
#include "scene/entity/entity.h"

namespace Game::Flags {
namespace {

// The flags' events: each kind's start, then its end.
constexpr uint32_t kListEvents[3][2] = {{EVENT_FEAR_FLAG_ACTIVE, EVENT_FEAR_FLAG_ENDED},
                                        {EVENT_ORDER_FLAG_ACTIVE, EVENT_ORDER_FLAG_ENDED},
                                        {EVENT_EXPLORE_FLAG_ACTIVE, EVENT_EXPLORE_FLAG_ENDED}};

}  // namespace

void FlagsObserver::Init()
{
    xScene::eExtender::Init();
    // The lists start empty, so entities flagged before Init appear only through a later start
    // event or AddFlagged.
    for (Utility::EntitySmartVector* list : {&fearFlags, &orderFlags, &exploreFlags})
        list->entities.clear();
    // The same table drives registering, unregistering and HandleEvent, so a changed event id
    // stays matched in all three.
    for (const auto& kind : kListEvents)
        for (uint32_t id : kind)
            SetHandler(id);
}

void FlagsObserver::Destroy()
{
    for (const auto& kind : kListEvents)
        for (uint32_t id : kind)
            SetHandler(id, false);
    xScene::eExtender::Destroy();
}

void FlagsObserver::HandleEvent(eEvent& event)
{
    const auto* data = dynamic_cast<const xEntity::eEntityEventData*>(event.Data());
    // Events whose data is of another type, or names no entity, change no list.
    if (!data || !data->entity)
        return;
    // The lists must stand in the row order of kListEvents: index 1 pairs the order flag events
    // with orderFlags.
    Utility::EntitySmartVector* lists[3] = {&fearFlags, &orderFlags, &exploreFlags};
    for (size_t kind = 0; kind < 3; ++kind) {
        std::vector<xEntity::eEntity*>& list = lists[kind]->entities;
        if (uint32_t(event) == kListEvents[kind][0]) {
            Utility::AddUnique(list, data->entity);
        } else if (uint32_t(event) == kListEvents[kind][1]) {
            // An end for an entity that is not listed is ignored. Erasing one match is enough,
            // because both ways of adding go through AddUnique.
            if (auto found = std::find(list.begin(), list.end(), data->entity); found != list.end())
                list.erase(found);
        }
    }
}

void FlagsObserver::AddFlagged(xEntity::eEntity* entity)
{
    if (!entity)
        return;
    // The three tests are independent: an entity with several holders enters several lists, one
    // with none enters no list.
    if (Extender<FearFlagHolder>(entity))
        Utility::AddUnique(fearFlags.entities, entity);
    if (Extender<OrderFlagHolder>(entity))
        Utility::AddUnique(orderFlags.entities, entity);
    if (Extender<ExploreFlagHolder>(entity))
        Utility::AddUnique(exploreFlags.entities, entity);
}

}  // namespace Game::Flags
