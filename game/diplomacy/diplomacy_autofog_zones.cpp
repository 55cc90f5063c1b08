// The autofog zones: their closed list, the quant that opens them, their
// stored forms and events.
#include "game/diplomacy/diplomacy_autofog_zones.h"

#include <algorithm>

#include "base/event_value.h"
#include "game/buildings/buildings_entity_smart_vector.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/diplomacy_open_fog_user_action.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_units_observer.h"
#include "game/utility/utility_concave_zones.h"
#include "geometry/dispatch.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/param.h"
#include "rix/service.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_events.h"

namespace Game {
namespace {

// Keeps a working copy of the designer's fog zones and takes a zone out of it once a unit of the
// local kingdom stands inside. A mission load, or leaving the editor's simulation, fills the copy
// through Init; Quant then tests the zone at the cursor and hands an entered one to Spread, which
// opens and removes it with its touching neighbours. Whatever refills or shortens the copy also
// puts the cursor back to 0.
bool Touch(const xHelper::eZone& a, const xHelper::eZone& b)
{
    const xGeometry::eBoundingObject* first = a.Area();
    const xGeometry::eBoundingObject* second = b.Area();
    return first && second && xGeometry::Intersecting(*first, *second);
}

void SkipAll(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item)
        SkipItem(item);
}

}  // namespace

AutofogZones::AutofogZones()
{
    SetHandler(xScene::EVENT_INIT_PREPARED);
    SetHandler(kEditorSwitch);
    SetHandler(kDropConcave);
}

AutofogZones::~AutofogZones() = default;

void AutofogZones::RIX_Handle()
{
    if (xRix::SublevelBegin("zones")) {
        zones_.RIX_Handle();
        xRix::SublevelEnd();
    }
}

void AutofogZones::Destroy()
{
    zones_.Clear();
    closed_.Clear();
    cursor_ = 0;
}

void AutofogZones::Init()
{
    // A state loaded before the mission has already set the closed list; copying the designer's
    // zones over it would close again those opened in the saved game.
    if (notOpenedLoaded_)
        return;
    CloseAll();
}

void AutofogZones::CloseAll()
{
    closed_.Clear();
    // The closed list keeps copies: the designer's list is edited apart.
    xRix::xService::CopyFrom(&closed_, &zones_);
    closed_.Reindex();
    cursor_ = 0;
}

void AutofogZones::Quant()
{
    const xScene::eScene* scene = xScene::eScene::the;
    if (!scene || !scene->GameMode() || closed_.Size() == 0)
        return;
    if (cursor_ >= size_t(closed_.Size()))
        cursor_ = 0;
    xHelper::eZone* zone = closed_.Zone(int(cursor_));
    const UnitsObserver* observer = UnitsObserver::SE_Find();
    const Utility::EntitySmartVector* units =
        observer ? observer->GetKingdomEntry(GetCurrentPlayerKingdom()) : nullptr;
    bool entered = false;
    if (zone && units)
        for (xEntity::eEntity* unit : units->entities) {
            if (!zone->Inside(unit))
                continue;
            // The loop goes on past the first unit found: each unit inside issues its own action,
            // with the descriptor taken from that unit.
            entered = true;
            OpenFogOfWarUserAction action(zone->Id(), EntityKingdomDescriptor(unit));
            ApplyUserAction(action);
        }
    if (!entered) {
        // With three zones closed, cursor 2 goes on to (2 + 1) % 3 = 0. The early return on an
        // empty list keeps the divisor from being zero.
        cursor_ = (cursor_ + 1) % size_t(closed_.Size());
        return;
    }
    Spread(zone);
}

void AutofogZones::Spread(xHelper::eZone* entered)
{
    const KingdomDescriptor& local = GetCurrentPlayerKingdom();
    std::vector<xHelper::eZone*> opened{entered};
    // Passes repeat until one adds nothing, since a zone may touch one that is found later in the
    // list. With the order C, B, A, where A is entered, B touches A and C touches only B, the
    // first pass finds B, the second C, and the third ends the search.
    for (bool added = true; added;) {
        added = false;
        for (int i = 0; i < closed_.Size(); ++i) {
            xHelper::eZone* zone = closed_.Zone(i);
            if (!zone || std::find(opened.begin(), opened.end(), zone) != opened.end())
                continue;
            const bool touches = std::any_of(opened.begin(), opened.end(),
                                             [zone](const xHelper::eZone* open) { return Touch(*zone, *open); });
            if (!touches)
                continue;
            OpenFogOfWarUserAction action(zone->Id(), local);
            ApplyUserAction(action);
            opened.push_back(zone);
            added = true;
        }
    }
    // Removal waits until the search is done: Touch still reads the areas of the opened zones, and
    // erasing earlier would shift the indexes the search runs on.
    for (xHelper::eZone* zone : opened) {
        auto& items = closed_.Items();
        const auto at = std::find(items.begin(), items.end(), zone);
        if (at == items.end())
            continue;
        items.erase(at);
        closed_.Item_Delete(zone);
    }
    closed_.Reindex();
    cursor_ = 0;
}

void AutofogZones::LoadFrom(xIo::xSdl::eReader& reader, xScene::eExtenderStorePlace place)
{
    if (place == xScene::ESP_Mission) {
        xRix::xService::Load(this, reader);
        Init();
        return;
    }
    if (place != xScene::ESP_State) {
        SkipAll(reader);
        return;
    }
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (!item.IsKey("not_opened")) {
            SkipItem(item);
            continue;
        }
        closed_.Clear();
        xRix::xService::Load(&closed_, item.Reader());
        closed_.Reindex();
        // Set even when the block holds no zones, so a game saved with every zone opened does not
        // have them closed again by Init.
        notOpenedLoaded_ = true;
        cursor_ = 0;
    }
}

void AutofogZones::StoreTo(xIo::xSdl::eWriter& writer, xScene::eExtenderStorePlace place) const
{
    if (place == xScene::ESP_Mission) {
        xRix::xService::Store(this, writer);
    } else if (place == xScene::ESP_State) {
        const auto block = writer["not_opened"];
        xRix::xService::Store(&closed_, writer);
    }
}

void AutofogZones::HandleEvent(eEvent& event)
{
    if (event == xScene::EVENT_INIT_PREPARED) {
        zones_.UpdatePositions();
    } else if (event == kEditorSwitch) {
        // Data of another type gives null from the cast and is ignored. So is a true value: only
        // leaving the simulation closes the zones again.
        const auto* data = dynamic_cast<const eEventValue<bool>*>(event.Data());
        if (data && data->value && !*data->value)
            Init();
    } else if (event == kDropConcave) {
        Utility::DropConcaveZones(zones_);
        // What left the designer's list is tested no more.
        Utility::DropConcaveZones(closed_, false);
        cursor_ = 0;
    }
}

}  // namespace Game
