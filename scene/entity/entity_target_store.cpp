// A target in its owner's data: the store, the load and the sync check.
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_target.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_syncer.h"

namespace xEntity {

// A point (1, 2, 3) is written as 2 1 2 3, and an empty target writes nothing, which Load takes as
// no change. For an entity the position is not stored.
void eTarget::Store(xIo::xSdl::eWriter& writer) const
{
    switch (kind_) {
    case TK_ENTITY:
        // Without an actor the id is 0 and the name empty, so the three values Load reads are
        // still there.
        writer << static_cast<int>(TK_ENTITY) << static_cast<unsigned short>(actor_ ? actor_->ActorId().Get() : 0)
               << (actor_ ? volume_.str() : string());
        break;
    case TK_POINT:
        writer << static_cast<int>(TK_POINT) << position_.x << position_.y << position_.z;
        break;
    default:
        break;
    }
}

void eTarget::Load(xIo::xSdl::eReader& reader)
{
    if (!reader.Test(xIo::xSdl::lexInt))
        return;
    const int kind = reader.GetInt();
    if (kind == TK_ENTITY) {
        eActorId id(static_cast<unsigned short>(reader.GetInt()));
        eEntity* entity = nullptr;
        if (xScene::eScene* scene = xScene::eScene::the) {
            // An id that names no entity is cleared.
            scene->Validate(id);
            entity = id.Get() != 0 ? scene->FindActor(id) : nullptr;
        }
        // ChangeActor rather than Select, since Select would drop the target on null. An entity
        // not found thus leaves kind TK_ENTITY without an actor, and Position answers the stored
        // point. The volume name follows because ChangeActor clears it.
        ChangeActor(entity);
        volume_ = eTag(reader.GetString());
        kind_ = TK_ENTITY;
    } else if (kind == TK_POINT) {
        Vec3 point;
        point.x = reader.GetFloat();
        point.y = reader.GetFloat();
        point.z = reader.GetFloat();
        Select(point);
    } else {
        kind_ = static_cast<eKind>(kind);
    }
}

// An entity is compared by id alone: neither its volume name nor the stored position enters the
// stream.
void eTarget::Sync(eSyncer& syncer) const
{
    syncer << static_cast<int>(kind_);
    if (kind_ == TK_ENTITY)
        syncer << static_cast<unsigned short>(actor_ ? actor_->ActorId().Get() : 0);
    else
        syncer << position_;
}

}  // namespace xEntity
