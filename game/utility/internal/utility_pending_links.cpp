// The links waiting for the end of a load, and their resolution.
#include "game/utility/internal/utility_pending_links.h"

#include <algorithm>
#include <utility>

#include "base/console.h"
#include "base/event_value.h"
#include "game/stdlib/stdlib_report.h"
#include "game/utility/utility_entity_id.h"
#include "game/utility/utility_entity_link.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_extenders.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_events.h"

namespace Utility::Internal {

// Holds entity links and extender callbacks until the entities they name can be looked up. Add and
// AddTaker queue them with stored ids; Resolve, run from two scene events, fills the links first
// and then calls the takers still attached to their owners. A link whose entity is not found is
// reported through its LinkMiss. Each waiting link carries its index in entries_ as slot_, so
// Forget finds it without a search, and entries are blanked rather than erased to keep the other
// indexes true.
void LinkMiss::Report(int id) const
{
    if (where && error)
        Game::ReportError(*where, text);
    else if (where)
        xDebug::Warning(1, *where, text);
    else if (className)
        xConsole::eWriter(3) << className << "::Load() <" << what << " not found, id " << id << ">."
                             << xConsole::endl;
}

PendingLinks::~PendingLinks() { Release(); }

void PendingLinks::Init()
{
    SetHandler(xScene::EVENT_LOAD_PLACES);
    SetHandler(xScene::EVENT_INIT_BEGIN);
}

void PendingLinks::Destroy() { Release(); }

void PendingLinks::HandleEvent(eEvent& event)
{
    if (event == xScene::EVENT_INIT_BEGIN) {
        Resolve();
        return;
    }
    // The end of the places, heard before the scene forgets the ids it
    // remapped while reading them (it subscribes after its extenders).
    const auto* data = static_cast<const eEventValue<int>*>(event.Data());
    if (event == xScene::EVENT_LOAD_PLACES && data && data->value && *data->value == 1)
        Resolve();
}

bool PendingLinks::Deferring()
{
    const xScene::eScene* scene = xScene::eScene::the;
    if (!scene)
        return false;
    const xScene::eExtenderStorePlace place = scene->LoadingPlace();
    return place == xScene::ESP_Map || place == xScene::ESP_Mission;
}

void PendingLinks::Add(EntityLink& link, uint16_t id, const LinkMiss& miss)
{
    // A link waits for one id at a time: alone in slot 0 and added again, it has its old entry
    // blanked and moves to slot 1.
    if (link.Waiting())
        Forget(link);
    link.slot_ = uint32_t(entries_.size());
    entries_.push_back({&link, id, miss});
}

void PendingLinks::AddTaker(xEntity::eExtender& extender, uint16_t id, TakeEntity take)
{
    // The extender may be gone by the time of Hand, which compares this pointer with the owner's
    // attached extenders before using it.
    takers_.push_back({eSoftLink<xEntity::eEntity>(extender.Owner()), &extender, take, id});
}

void PendingLinks::Forget(EntityLink& link)
{
    // The entry must name this very link, or a stale slot would blank another's.
    if (link.slot_ < entries_.size() && entries_[link.slot_].link == &link)
        entries_[link.slot_].link = nullptr;
    link.slot_ = EntityLink::kNoSlot;
}

void PendingLinks::Resolve()
{
    // Taken first: a link given its entity may make or copy others.
    std::vector<Entry> entries = std::move(entries_);
    entries_.clear();
    // All slots are reset before the first link is filled: entries_ may refill meanwhile, and old
    // indexes would then mean other entries.
    for (Entry& entry : entries)
        if (entry.link)
            entry.link->slot_ = EntityLink::kNoSlot;
    for (Entry& entry : entries) {
        if (!entry.link)
            continue;
        xEntity::eEntity* entity = EntityOfStoredId(entry.id);
        *entry.link = entity;
        if (!entity)
            entry.miss.Report(entry.id);
    }
    // Taken after the links are filled, so a taker queued meanwhile is still served now; a link
    // queued meanwhile waits for the next Resolve.
    std::vector<Taker> takers = std::move(takers_);
    takers_.clear();
    Hand(takers);
}

void PendingLinks::Hand(std::vector<Taker>& takers)
{
    for (Taker& taker : takers) {
        xEntity::eEntity* owner = taker.owner.Get();
        if (!owner || !owner->Extenders())
            continue;
        const std::vector<xEntity::eExtender*>& attached = owner->Extenders()->Attached();
        const auto found = std::find(attached.begin(), attached.end(), taker.extender);
        // The taker is called even when no entity was found, and gets the id to deal with that
        // itself.
        if (found != attached.end())
            taker.take(**found, EntityOfStoredId(taker.id), taker.id);
    }
}

void PendingLinks::Release()
{
    for (Entry& entry : entries_)
        if (entry.link)
            entry.link->slot_ = EntityLink::kNoSlot;
    entries_.clear();
    takers_.clear();
}

}  // namespace Utility::Internal
