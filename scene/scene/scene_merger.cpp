/*
 * Keeps entity ids grouped under part names and deletes a whole group on request. AddToPart fills
 * the groups and RemovePart empties one, then announces it with EVENT_PART_REMOVED. The groups are
 * not stored: StoreTo writes nothing and LoadFrom skips its block.
 */
#include "scene/scene/scene_merger.h"

#include "base/event.h"
#include "base/event_value.h"
#include "io/sdl_reader.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"

namespace xScene {

eMerger::eMerger() = default;

eMerger::~eMerger() = default;

void eMerger::LoadFrom(xIo::xSdl::eReader& reader, eExtenderStorePlace)
{
    reader.SkipBlock(true);
}

void eMerger::StoreTo(xIo::xSdl::eWriter&, eExtenderStorePlace) const {}

void eMerger::AddToPart(const string& part, uint16_t entity)
{
    groups_[part].push_back(entity);
}

bool eMerger::RemovePart(const string& part)
{
    const auto found = groups_.find(part);
    if (found == groups_.end())
        return false;
    // The ids are moved out and the group erased before any entity is deleted, so the loop does
    // not depend on groups_ staying unchanged. Ids that no longer find an entity are passed over.
    const std::vector<uint16_t> ids = std::move(found->second);
    groups_.erase(found);
    if (eScene* scene = eScene::the)
        for (uint16_t id : ids)
            if (xEntity::eEntity* entity = scene->FindEntity(xEntity::eEntityId(id)))
                xEntity::Delete(entity, xEntity::DM_QUIET);
    // The event carries the part with a final slash, "a" as "a/", and goes out even without a
    // scene.
    const string prefix = part + "/";
    const eEventValue<const string> data(&prefix);
    eEvent(EVENT_PART_REMOVED, &data).Send();
    return true;
}

}  // namespace xScene
