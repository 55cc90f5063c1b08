// The entity in the sync checksum: the state peers must agree on, byte by
// byte in a fixed order, then the extenders' own.
#include <cstdint>
#include <cstring>

#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"
#include "scene/scene/scene_syncer.h"

namespace xEntity {

namespace {

// The bytes of the entity's own values: id, inactive, player, actor id,
// operatable, orientation, position, placement frame.
constexpr size_t kSyncedBytes = 2 + 4 + 1 + 2 + 4 + 36 + 12 + 2;

template <class T>
inline uint8_t* Put(uint8_t* at, const T& value)
{
    std::memcpy(at, &value, sizeof value);
    return at + sizeof value;
}

}  // namespace

void eEntity::WriteSynced(uint8_t* at) const
{
    const int32_t inactive = Inactive() ? 1 : 0;
    const int32_t operatable = Operatable() ? 1 : 0;
    at = Put(at, id_.Get());
    at = Put(at, inactive);
    at = Put(at, player_.Get());
    at = Put(at, actorId_.Get());
    at = Put(at, operatable);
    at = Put(at, orientation_.e);
    at = Put(at, position_.x);
    at = Put(at, position_.y);
    at = Put(at, position_.z);
    Put(at, placementFrame_);
}

void eEntity::Sync(eSyncer& syncer) const
{
    if (uint8_t* at = syncer.Reserve(kSyncedBytes)) {
        // Every quant of a multiplayer game passes here for every entity:
        // the bytes are written where they are gathered, in one go.
        WriteSynced(at);
    } else {
        // A recorder listens: the same bytes as values, the orientation's nine
        // floats and the position's three as one block.
        float placement[12];
        std::memcpy(placement, orientation_.e, sizeof orientation_.e);
        placement[9] = position_.x;
        placement[10] = position_.y;
        placement[11] = position_.z;
        syncer.Values(id_.Get(), int32_t(Inactive() ? 1 : 0), player_.Get(), actorId_.Get(),
                      int32_t(Operatable() ? 1 : 0), placement, placementFrame_);
    }
    if (syncsExtenders_ && extenders_)
        extenders_->Sync(syncer);
}

void eEntity::Sync(const eEntity* const* entities, size_t count, eSyncer& syncer)
{
    // Each entity is fetched eight places ahead. Its extender table is not:
    // whether it has one to sync is read from the entity, which would be
    // waited for a few places ahead.
    for (size_t index = 0; index < count; ++index) {
        if (index + 12 < count)
            entities[index + 12]->SyncAhead(false);
        const eEntity& entity = *entities[index];
        if (syncer.Recording()) {
            syncer.Owner(entity.id_.Get());
            entity.Sync(syncer);
            continue;
        }
        if (uint8_t* at = syncer.Reserve(kSyncedBytes))
            entity.WriteSynced(at);
        if (entity.syncsExtenders_ && entity.extenders_)
            entity.extenders_->Sync(syncer);
    }
}

}  // namespace xEntity
