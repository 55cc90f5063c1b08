// The visual patches manager: its events, the patches applied and the
// entities of a raw re-skinned.
#include "game/units/units_visual_patches_manager.h"

#include <algorithm>

#include "game/campaigns/campaigns_visual_patches.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_events.h"
#include "game/world/world_player_manager.h"

namespace Game {
namespace {

// Turns the record of which client uses which patches into new models on entities. When a scene
// starts, each recorded patch goes through ApplyPatch and ReplaceRawInKingdom to ReplaceSkeleton,
// which does the actual re-skin. Later, a bought or placed building is matched against the same
// record by ForEachItem and re-skinned directly, without adding to the applied names. Both paths
// find patches in the database by name and skip names it does not hold.
eTag CurrentKingdomTag()
{
    return CurrentPlayerFatherland().tag;
}

// An entity without a nationality extender yields the empty tag, which callers compare like any
// other tag.
eTag KingdomTagOf(const xEntity::eEntity* entity)
{
    const EntityNationality* nationality = Extender<EntityNationality>(entity);
    return nationality ? nationality->FatherLand().tag : eTag();
}

// An entry's kingdom matches the asked one, or stands for every kingdom.
bool Matches(const eTag& entryKingdom, const eTag& kingdom) { return entryKingdom.empty() || entryKingdom == kingdom; }

}  // namespace

BuildingBoughtData::~BuildingBoughtData() = default;
SkeletonReplaceData::~SkeletonReplaceData() = default;

VisualPatchesManager::VisualPatchesManager() = default;
VisualPatchesManager::~VisualPatchesManager() = default;

void VisualPatchesManager::Init()
{
    appliedPatches_.clear();
    Follow(true);
}

// The applied names outlive this call; the next Init clears them.
void VisualPatchesManager::Destroy() { Follow(false); }

void VisualPatchesManager::Follow(bool on)
{
    // One list serves both directions, so Destroy drops exactly the handlers that Init set. An
    // event handled below must also be listed here.
    for (uint32_t id : {uint32_t(xScene::EVENT_INIT_BEGIN), kBuildingBought, kBuildingPlaced, kExchangePatches,
                        uint32_t(xEntity::EVENT_SPAWNED), uint32_t(xEntity::EVENT_SKELETON_LOADED)})
        SetHandler(id, on);
}

void VisualPatchesManager::HandleEvent(eEvent& event)
{
    if (event == xScene::EVENT_INIT_BEGIN) {
        OnSceneInitialised();
    } else if (event == kBuildingBought) {
        // An event with no data, or with data of another type, fails the cast and is ignored.
        if (const auto* data = dynamic_cast<const BuildingBoughtData*>(event.Data()))
            OnBuildingBought(*data);
    } else if (event == kBuildingPlaced) {
        if (const auto* data = dynamic_cast<const xEntity::eEntityEventData*>(event.Data()))
            OnBuildingPlaced(data->entity);
    } else if (event == kExchangePatches) {
        OnExchangePatches();
    } else if (event == xEntity::EVENT_SKELETON_LOADED) {
        if (const auto* data = dynamic_cast<const xEntity::eEntityEventData*>(event.Data()))
            OnSkeletonLoaded(data->entity);
    }
    // A spawn (13023) is heard and left alone.
}

void VisualPatchesManager::OnSceneInitialised()
{
    const xScene::eScene* scene = xScene::eScene::the;
    // Without a mission the record is left untouched as well.
    if (!scene || scene->Location().Mission().empty())
        return;
    const VisualPatchesDB& database = VisualPatchesDB::Get();
    VisualPatchesStaticData& record = VisualPatchesStaticData::Get();
    // Outside multiplayer the local client gets every patch of the database, and the reset keeps a
    // second scene from adding them twice. In multiplayer the record is used as it stands.
    if (!Multiplayer::Initialized()) {
        record.Reset();
        for (const VisualPatchData& patch : database.Patches())
            record.AddPatch(Multiplayer::MySessionClientID(), patch.name);
    }
    // Copied: a re-skin may run code that touches the record.
    const std::vector<VisualPatchesStaticData::Entry> entries = record.Entries();
    for (const VisualPatchesStaticData::Entry& entry : entries)
        for (const string& name : entry.patches)
            if (const VisualPatchData* patch = database.Find(name))
                ApplyPatch(KingdomOfClient(entry.clientId), *patch);
}

template <class F>
void VisualPatchesManager::ForEachItem(const eTag& kingdom, const xEntity::xRaw::eId& raw, F&& apply)
{
    const VisualPatchesDB& database = VisualPatchesDB::Get();
    const std::vector<VisualPatchesStaticData::Entry> entries = VisualPatchesStaticData::Get().Entries();
    for (const VisualPatchesStaticData::Entry& entry : entries) {
        // An entry of "north" serves only a request for "north"; an entry whose client has the
        // empty tag serves "north" and "south" alike.
        if (!Matches(KingdomOfClient(entry.clientId), kingdom))
            continue;
        for (const string& name : entry.patches)
            if (const VisualPatchData* patch = database.Find(name))
                for (const VisualPatchData::Item& item : patch->items)
                    if (item.raw == raw)
                        apply(item);
    }
}

void VisualPatchesManager::OnBuildingBought(const BuildingBoughtData& data)
{
    // The prototype of the bought raw is re-skinned here, not a placed building; a raw without one
    // is passed over.
    ForEachItem(data.kingdom, data.raw, [&](const VisualPatchData::Item& item) {
        if (xEntity::eEntity* prototype = item.raw.Entity())
            ReplaceSkeleton(prototype, item.newMesh);
    });
}

void VisualPatchesManager::OnBuildingPlaced(xEntity::eEntity* building)
{
    if (!building)
        return;
    // Held in a local because ForEachItem keeps comparing against it while the building is being
    // re-skinned.
    const xEntity::xRaw::eId raw = building->RawId();
    ForEachItem(KingdomTagOf(building), raw,
                [&](const VisualPatchData::Item& item) { ReplaceSkeleton(building, item.newMesh); });
}

void VisualPatchesManager::OnExchangePatches()
{
    // Only names are sent; the items of a patch are looked up in the database when it is applied.
    VisualPatchesStaticData::Get().Reset();
    for (const VisualPatchData& patch : VisualPatchesDB::Get().Patches())
        Multiplayer::SendVisualPatchData(patch.name);
}

void VisualPatchesManager::ApplyPatch(const eTag& kingdom, const VisualPatchData& patch)
{
    // Two kingdoms using "red_roofs" leave one name in the list, but the loop below still runs for
    // each of them.
    if (std::find(appliedPatches_.begin(), appliedPatches_.end(), patch.name) == appliedPatches_.end())
        appliedPatches_.push_back(patch.name);
    for (const VisualPatchData::Item& item : patch.items)
        ReplaceRawInKingdom(kingdom, item.raw, item.newMesh);
}

void VisualPatchesManager::ReplaceRaw(const xEntity::xRaw::eId& from, const xEntity::xRaw::eId& to)
{
    const xScene::eScene* scene = xScene::eScene::the;
    if (!scene)
        return;
    // Copied: re-skinning deletes the entities placed on the re-skinned.
    const auto entities = scene->Entities();
    for (xEntity::eEntity* entity : entities)
        // An entity that wears the new model already (a loaded mission's,
        // re-skinned before it was stored) keeps its loaded state.
        if (entity && entity->RawId() == from && entity->SkeletonOrigin() != to)
            ReplaceSkeleton(entity, to);
}

void VisualPatchesManager::ReplaceRawInKingdom(const eTag& kingdom, const xEntity::xRaw::eId& from,
                                               const xEntity::xRaw::eId& to)
{
    const xScene::eScene* scene = xScene::eScene::the;
    if (!scene)
        return;
    // With an empty tag and a current player of "north", only entities of "north" are re-skinned,
    // not those of every kingdom as an empty entry tag would mean in Matches.
    const eTag wanted = kingdom.empty() ? CurrentKingdomTag() : kingdom;
    // Copied for the same reason as in ReplaceRaw: a re-skin can delete entities during the walk.
    const auto entities = scene->Entities();
    for (xEntity::eEntity* entity : entities)
        if (entity && entity->RawId() == from && entity->SkeletonOrigin() != to && KingdomTagOf(entity) == wanted)
            ReplaceSkeleton(entity, to);
}

}  // namespace Game
