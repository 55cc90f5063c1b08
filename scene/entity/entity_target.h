#pragma once
// Targets: what an order or an operation aims at, nothing, an entity (or
// one named volume of it) or a point. A target follows its entity's
// signals: eTarget forgets the entity on any change, eOperationTarget only
// when it leaves play or is destroyed; either keeps the entity's last
// position.
//
//     xEntity::eTarget target(enemy, eTag("gate"));
//     const Vec3& aim = target.ExactPosition();     // the gate's centre
//     if (target.Destroyed()) ...                    // the gate is broken
#include <cstdint>

#include "geometry/vec3.h"
#include "io/sdl_fwd.h"
#include "loombase/tag.h"
#include "scene/entity/entity_delivery.h"
#include "scene/scene_api.h"

class eSyncer;

namespace xEntity {

class eEntity;
class eVolume;

class SCENE_API eTarget : public xDelivery::eReceiver {
public:
    enum eKind : int32_t {
        TK_EMPTY = 0,
        TK_ENTITY = 1,
        TK_POINT = 2,
    };

    eTarget() = default;
    eTarget(eEntity* entity, const eTag& volume) { Select(entity, volume); }
    explicit eTarget(const Vec3& point) { Select(point); }
    eTarget(const eTarget& other) { *this = other; }
    eTarget& operator=(const eTarget& other);
    // Stops following the entity.
    ~eTarget() override;

    // Any signal drops the target.
    void HandleSignal(const xDelivery::eInfo& info) override;

    bool Empty() const { return kind_ == TK_EMPTY; }
    eKind Kind() const { return kind_; }
    eEntity* Actor() const { return actor_; }
    const eTag& VolumeName() const { return volume_; }
    // The named volume of the entity; null without one.
    eVolume* Volume() const;
    // The entity's position, else the stored one.
    const Vec3& Position() const;
    // The named volume's centre, else as Position.
    const Vec3& ExactPosition() const;
    // Empty: true; a point: false; an entity: not operatable, or its
    // volume's component not working.
    bool Destroyed() const;

    // The entity (null: drop) and the name of one of its volumes (empty:
    // the whole entity).
    void Select(eEntity* entity, const eTag& volume);
    void Select(eEntity* entity, const eVolume* volume);
    void Select(const Vec3& point);
    // Empty, keeping the last position.
    void Drop();

    // Into the owner's current item: the kind and what it aims at.
    void Store(xIo::xSdl::eWriter& writer) const;
    // What Store wrote; without a number the target is left as it is.
    void Load(xIo::xSdl::eReader& reader);
    void Sync(eSyncer& syncer) const;

protected:
    // Follows another entity (null: none), keeping the last position.
    void ChangeActor(eEntity* entity);
    // Empty and zero, without touching any registration.
    void Clear();

private:
    eKind kind_ = TK_EMPTY;
    Vec3 position_ = Vec3(0, 0, 0);
    eEntity* actor_ = nullptr;
    eTag volume_;
    // What ExactPosition answers for a volume.
    mutable Vec3 exact_ = Vec3(0, 0, 0);
};

// A target that keeps its entity until it leaves play or is destroyed.
class SCENE_API eOperationTarget : public eTarget {
public:
    using eTarget::eTarget;
    eOperationTarget(const eOperationTarget& other) : eTarget(other) {}
    eOperationTarget& operator=(const eOperationTarget& other)
    {
        eTarget::operator=(other);
        return *this;
    }
    ~eOperationTarget() override;

    void HandleSignal(const xDelivery::eInfo& info) override;
};

}  // namespace xEntity
