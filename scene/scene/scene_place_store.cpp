// Writing the scene's files: a place's extender blocks around its
// entities, and each entity's links, tags and extender data after them.
#include "io/buffer_stream.h"
#include "io/sdl_writer.h"
#include "loombase/tag_list.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_placer.h"
#include "scene/entity/entity_recreate.h"
#include "scene/entity/entity_tags.h"
#include "scene/scene/internal/scene_place_links.h"
#include "scene/scene/internal/scene_place_state.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_extenders.h"
#include "scene/scene/scene_io_progress.h"
#include "scene/scene/scene_manager_flags.h"
#include "scene/scene/scene_quant_control.h"

namespace xScene {
namespace {

using xEntity::eEntity;
using xIo::xSdl::eWriter;

// Link kinds (the linker's uplink types).
constexpr int kInPlace = 2;
constexpr int kInPlaceToo = 3;
// WriteUplink writes no block for a link of this kind.
constexpr int kOwnPosition = 4;
constexpr int kInFlexiblePlace = 5;
constexpr int kTrailer = 6;

// The scene state's store flags, given back when the entity is written.
class eKeptStoreFlags {
public:
    // Restoring in the destructor covers each return of StoreEntity, so flags changed for one
    // linked entity do not reach the next.
    eKeptStoreFlags() : kept_(state.storeFlags) {}
    ~eKeptStoreFlags() { state.storeFlags = kept_; }
    eKeptStoreFlags(const eKeptStoreFlags&) = delete;
    eKeptStoreFlags& operator=(const eKeptStoreFlags&) = delete;

private:
    uint32_t kept_;
};

bool HasLinksOrTags(const eEntity* entity)
{
    return !xInternal::Downlinks(entity).empty() || !xEntity::Tags(entity).empty();
}

// Whether the link keeps the child where it stands itself.
bool KeepsOwnPosition(const eEntity* child, const eEntity* parent)
{
    const int kind = xInternal::UplinkKind(child);
    if (kind == kOwnPosition || kind == kTrailer)
        return true;
    if (kind != kInFlexiblePlace)
        return false;
    // The link kind alone does not decide here: the place itself must also carry the flexible
    // flag.
    const xEntity::xLinkage::ePlacer* placer = xEntity::Placer(parent);
    const xEntity::xLinkage::ePlaceId id = placer->GetPlaceBySlotId(child->Id().Get());
    return id.Valid() && (*placer)[id].Has(xEntity::xLinkage::ePlace::eF_Flexible);
}

// May be null, so WriteExtendersBlock checks it before asking for the prototype's extenders.
const eEntity* PrototypeOf(const eEntity* entity) { return entity->RawId().Entity(); }

void WriteEntityBlock(eWriter& writer, const eEntity* entity)
{
    {
        eWriter::eBlock block(writer, "entity");
        block << entity->RawId();
        xInternal::WriteId(writer, entity->Id());
        writer << xIo::xSdl::endl;
        entity->Store(writer, PrototypeOf(entity));
    }
}

void WriteExtendersBlock(eWriter& writer, const eEntity* entity)
{
    const eEntity* prototype = PrototypeOf(entity);
    writer << xIo::xSdl::begb << xIo::xSdl::ident("extenders");
    xInternal::WriteId(writer, entity->Id());
    writer << xIo::xSdl::endl << xIo::xSdl::stateof;
    entity->Extenders()->Store(writer, true, prototype ? prototype->Extenders() : nullptr, xEntity::ModelExtenders(entity));
    writer << xIo::xSdl::endbl;
}

// Whether a linked entity writes anything against its prototype.
bool DiffersFromPrototype(const eEntity* entity)
{
    // The entity is written on trial into memory and any output counts as a difference. The
    // current store flags apply, so StoreEntity must adjust them first, or a position set by the
    // parent would count. The inner scope ends the writer before the size is read.
    xIo::eMemoryStream scratch(4096, 4096);
    {
        eWriter writer(&scratch);
        entity->Store(writer, PrototypeOf(entity));
        if (entity->Extenders())
            WriteExtendersBlock(writer, entity);
    }
    return scratch.Size() > 0;
}

void WriteUplink(eWriter& writer, const eEntity* child)
{
    const int kind = xInternal::UplinkKind(child);
    if (kind == kInPlace || kind == kInPlaceToo || kind == kInFlexiblePlace) {
        eWriter::eBlock block(writer, "link");
        xInternal::WriteId(writer, child->Id());
        // The path is forced one step up because the child usually has its stored flag by now;
        // unforced, it would name the child itself instead of its parent and place.
        xInternal::WritePath(writer, child, true);
    } else if (kind == kTrailer) {
        eWriter::eBlock block(writer, "linktrailer");
        xInternal::WriteId(writer, child->Id());
        // A trailer occupies no named place, so the parent's id is enough.
        xInternal::WriteId(writer, xInternal::Parent(child)->Id());
    }
}

}  // namespace

bool eScene::StoreRequired(const eEntity* entity, int mask)
{
    // Map entities own bit 1 and all others bit 2. A map entity under mask 2 gives 1 & 2 = 0 and
    // is refused; mask 3 accepts both.
    return (entity->Manager() == MT_MAP ? 1 : 2) & mask;
}

void eScene::StorePlace(eWriter& writer, eExtenderStorePlace place)
{
    // The extenders are asked twice for a place, first with the before-entities bit added and then
    // without it, so a block can come on either side of the entities.
    extenders_->Store(writer, place | ESP_BeforeEntities);
    if (place == ESP_Map || place == ESP_Mission)
        StoreEntities(writer, entities_, place == ESP_Map ? 1 : 2);
    extenders_->Store(writer, place);
    // The entities' placements and the synchronised generator are read
    // back after the entities have spawned, so that a restored game goes on
    // as it would have.
    if (place == ESP_State && state.GameMode()) {
        xInternal::StorePlacements(writer, *this);
        if (const eQuantControl* control = eQuantControl::SE_Find())
            eExtenders::StoreBlock(writer, *control, ESP_State);
    }
}

void eScene::StoreEntities(eWriter& writer, const eEntities& list, int mask)
{
    // The entities go first and the links after them, because StoreLinks and WritePath test the
    // stored flag, which must be set on the whole list by then.
    eEntities written;
    for (eEntity* entity : list)
        if (StoreEntity(writer, entity, mask))
            written.push_back(entity);
    StoreLinks(writer, written, mask);
}

bool eScene::StoreEntity(eWriter& writer, eEntity* entity, int mask)
{
    // A clipboard copy also takes entities that are not storeable, but one being deleted is
    // refused in either case.
    if (!(entity->Flag(xEntity::xFlags::storeable) || Storing(ESF_TOCLIPBOARD)) || entity->Deleting())
        return false;
    // In the mission pass a map entity gets no entity block, yet true still lists it when it has
    // links or tags, so that StoreLinks writes its tags and extender data.
    if (!StoreRequired(entity, mask))
        return mask == 2 && entity->Manager() == MT_MAP && HasLinksOrTags(entity);
    io_progress.Increment("storing/entities", 1);
    const eKeptStoreFlags kept;
    if (const eEntity* parent = xInternal::Parent(entity)) {
        // No store flag is registered for linked entities alone.
        eStoreFlags flags(state.storeFlags);
        // Where the parent's place decides the position, the child's own is left out of the file.
        if (!KeepsOwnPosition(entity, parent))
            flags.Flag(ESF_POSITION, false);
        state.storeFlags = flags.Bits();
        // A linked entity with no children, no tags and no difference from its prototype gets no
        // block. Its stored flag stays unset and it is not listed, so no link is written for it
        // either.
        if (!HasLinksOrTags(entity) && !DiffersFromPrototype(entity))
            return false;
    }
    WriteEntityBlock(writer, entity);
    entity->Flag(xEntity::xFlags::stored, true);
    return true;
}

void eScene::StoreLinks(eWriter& writer, const eEntities& list, int mask)
{
    for (const eEntity* entity : list) {
        if (!StoreRequired(entity, mask))
            continue;
        // A link is written on the parent's turn when the child is stored. The check after this
        // loop handles a child whose parent is not stored; testing that flag keeps the same link
        // from being written twice.
        for (const eEntity* child : xInternal::Downlinks(entity))
            if (child->Flag(xEntity::xFlags::stored))
                WriteUplink(writer, child);
        const eEntity* parent = xInternal::Parent(entity);
        if (parent && !parent->Flag(xEntity::xFlags::stored))
            WriteUplink(writer, entity);
    }
    // Tags belong to passes with bit 2, so a map pass, with mask 1, writes none.
    if (mask & 2) {
        for (const eEntity* entity : list) {
            const std::vector<eTag>& tags = xEntity::Tags(entity);
            if (tags.empty())
                continue;
            eWriter::eBlock block(writer, "tags");
            ::Store(writer, tags, nullptr);
            // Unforced, a stored entity is named by its own id; an unstored one with a parent is
            // reached through place names from an ancestor.
            xInternal::WritePath(writer, entity, false);
        }
    }
    for (const eEntity* entity : list)
        if (entity->Extenders())
            WriteExtendersBlock(writer, entity);
}

void eScene::StoreEnd()
{
    // The flag outlives StorePlace, so it must be cleared once saving is done; left set, it would
    // make the next save's paths stop at entities that save has not written.
    for (eEntity* entity : entities_)
        entity->Flag(xEntity::xFlags::stored, false);
}

}  // namespace xScene
