// Reading the scene's files: each top-level item of a place, the entities
// registered as they are read, links and tags kept for Init.
#include <memory>

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "loombase/tag_list.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/scene/internal/scene_place_links.h"
#include "scene/scene/internal/scene_place_state.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_extenders.h"
#include "scene/scene/scene_io_progress.h"
#include "scene/scene/scene_manager.h"

namespace xScene {
namespace {

// Reads a place file item by item into the scene. LoadPlace notes which place is being read, and
// LoadLocal sorts each item by its name: string names go to the extenders, keywords are handled
// here. Entities are built from their prototypes and registered at once, while tags and links that
// may reach into other places collect in pending_.
constexpr xDebug::eWhere kCantSpawn{"scene_serialize", 277};
constexpr xDebug::eWhere kTrailerFailed{"scene_serialize", 314};

using xIo::xSdl::eReader;
using xIo::xSdl::eReaderIterator;

// The place being read, for as long as the file is read.
class eLoadingPlace {
public:
    eLoadingPlace(eExtenderStorePlace& field, eExtenderStorePlace place) : field_(field) { field_ = place; }
    // Runs also when Load throws, so a failed read does not leave the field naming a place.
    ~eLoadingPlace() { field_ = ESP_None; }
    eLoadingPlace(const eLoadingPlace&) = delete;
    eLoadingPlace& operator=(const eLoadingPlace&) = delete;

private:
    eExtenderStorePlace& field_;
};

}  // namespace

void eScene::LoadPlace(eReader& reader, eExtenderStorePlace place)
{
    // The guard needs a name: an unnamed temporary would be destroyed at the end of this line, and
    // Load would run with ESP_None.
    const eLoadingPlace loading(loadPlace_, place);
    Load(reader);
}

xEntity::eEntity* eScene::LoadEntity(eReader& reader, xEntity::eEntity* entity)
{
    io_progress.Increment("loading/entities", 1);
    if (!entity)
        return nullptr;
    // Flag and manager are set before Load, so they already hold while the entity's block is read.
    entity->Flag(xEntity::xFlags::loaded, true);
    entity->Manager(state.loader);
    try {
        entity->Load(reader);
    } catch (...) {
        // A bad block leaves no instance behind.
        entity->Destroy();
        throw;
    }
    // Reached only when Load has returned, so an entity whose block throws is not registered here.
    RegisterEntity(entity, true);
    return entity;
}

void eScene::StoreLocal(xIo::xSdl::eWriter&) const {}

void eScene::LoadLocal(eReaderIterator& item)
{
    if (!(item.Flags() & eReaderIterator::onItem))
        return;
    eReader& reader = item.Reader();
    if (item.Flags() & eReaderIterator::nameIsString) {
        item.MarkHandled();
        extenders_->Load(reader, item.Token().text, loadPlace_);
        return;
    }
    // Made at the first keyword item, whether or not that item ends up adding a record.
    if (!pending_)
        pending_ = std::make_shared<xInternal::ePendingPlaces>();
    if (item.IsKey("entity")) {
        string raw = PreprocessItem(reader.GetString());
        xIo::NormalizeName(&raw);
        const xEntity::eEntity* prototype = xEntity::xRaw::eId(raw).Entity();
        if (!prototype) {
            xDebug::Warning(0, kCantSpawn, format("can't spawn entity %1%") % raw);
            // The block is stepped over so that reading goes on at the next item; one unknown
            // entity does not end the load.
            reader.SkipBlock(true);
            return;
        }
        // A null instance is allowed here: LoadEntity counts it as progress and returns null.
        LoadEntity(reader, static_cast<xEntity::eEntity*>(prototype->GetInstance_(1)));
    } else if (item.IsKey("tags")) {
        xInternal::ePendingTags record;
        ::Load(reader, record.tags, nullptr);
        record.entity = xInternal::ReadPath(reader);
        pending_->tags.push_back(std::move(record));
    } else if (item.IsKey("link")) {
        xInternal::ePendingLink link;
        link.child = xInternal::ReadId(reader);
        link.parent = xInternal::ReadPath(reader);
        // A parent path with fewer than two places is resolved at once, so its entities must stand
        // earlier in the file; one with two or more waits in pending_.
        if (link.parent.places.size() < 2)
            xInternal::ResolveLink(link);
        else
            pending_->links.push_back(std::move(link));
    } else if (item.IsKey("linktrailer")) {
        // Both ids are read before either is looked up, child first, so the reader stands past the
        // item even when an entity is not found.
        const xEntity::eEntityId childId = xInternal::ReadId(reader);
        const xEntity::eEntityId parentId = xInternal::ReadId(reader);
        xEntity::eEntity* child = FindEntity(childId);
        xEntity::eEntity* parent = FindEntity(parentId);
        if (child && parent)
            xInternal::LinkTrailer(parent, child);
        else
            xDebug::Warning(0, kTrailerFailed,
                            format("LinkTrailer failed - %04x to %04x") % int(childId.Get()) % int(parentId.Get()));
    } else if (item.IsKey("extenders")) {
        if (xEntity::eEntity* entity = xInternal::Resolve(xInternal::ReadPath(reader), nullptr))
            entity->Load(reader);
        else
            reader.SkipBlock(true);
    } else if (item.IsKey("placement") && loadPlace_ == ESP_State) {
        // In a place other than ESP_State the item falls through to the last branch and is skipped
        // like an unknown key.
        xInternal::LoadPlacement(reader, *this);
    } else {
        item.MarkHandled();
        reader.SkipBlock(true);
    }
}

}  // namespace xScene
