// The land's block of the map: its entity and the water altitude. The
// land entity is the scene's once a block was read into it; a land that was
// never made writes an empty block.
#include <cmath>

#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/view/view_big_poly.h"
#include "scene/land/internal/land_big_poly.h"
#include "scene/land/land_extender.h"
#include "scene/land/land_heightmap.h"
#include "scene/scene/scene.h"

namespace xScene::xLand {
namespace {

// A water altitude closer to 0 than this is not written.
constexpr float kWaterEpsilon = 0.00001f;

}  // namespace

void eLand::LoadLocal(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    if (!heightmap_)
        Create(false);
    if (item.IsKey("entity")) {
        if (!eScene::the || !entity_)
            return;
        if (!ownsEntity_) {
            // The scene has the land entity already: a further block (a
            // second one, or one of a later file) completes it, under the
            // ids the scene keeps it by.
            CompleteEntity(item.Reader());
            return;
        }
        // The scene reads the block into the land entity and keeps it from
        // then on; a block it refuses destroys the entity.
        xEntity::eEntity* entity = entity_;
        entity_ = nullptr;
        view_ = nullptr;
        mesh_ = nullptr;
        ownsEntity_ = false;
        if (eScene::the->LoadEntity(item.Reader(), entity)) {
            entity_ = entity;
            view_ = xInternal::FindBigPolyView(entity_);
            mesh_ = view_ ? view_->Mesh() : nullptr;
        }
    } else if (item.IsKey("water_altitude")) {
        item >> waterAltitude_;
        GroundChanged();
    }
}

void eLand::CompleteEntity(xIo::xSdl::eReader& reader)
{
    // The ids are given back however the block ends, so that the scene's
    // tables and the entity agree.
    struct eKeptIds {
        explicit eKeptIds(xEntity::eEntity* e) : entity(e), id(e->Id()), actor(e->ActorId()) {}
        ~eKeptIds()
        {
            entity->Id(id);
            entity->ActorId(actor);
        }
        eKeptIds(const eKeptIds&) = delete;
        eKeptIds& operator=(const eKeptIds&) = delete;
        xEntity::eEntity* entity;
        xEntity::eEntityId id;
        xEntity::eActorId actor;
    } kept(entity_);
    entity_->Load(reader);
    view_ = xInternal::FindBigPolyView(entity_);
    mesh_ = view_ ? view_->Mesh() : nullptr;
}

void eLand::Store(xIo::xSdl::eWriter& writer, const eResource* other) const
{
    StoreLocal(writer, dynamic_cast<const eLand*>(other));
}

void eLand::StoreLocal(xIo::xSdl::eWriter& writer, const eLand*) const
{
    // A land never made (its block was empty) stays so: an "entity" item
    // would make it when the file is read again.
    if (!heightmap_)
        return;
    {
        xIo::xSdl::eWriter::eBlock block(writer, "entity");
        writer << xIo::xSdl::endl;
        if (entity_) {
            writer << xIo::xSdl::stateof;
            entity_->Store(writer, entity_);
        }
    }
    if (std::fabs(waterAltitude_) >= kWaterEpsilon)
        writer["water_altitude"] << waterAltitude_;
}

}  // namespace xScene::xLand
