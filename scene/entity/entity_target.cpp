// Targets: selection, following the entity's signals, positions and the
// component check.
#include "scene/entity/entity_target.h"

#include "scene/entity/entity.h"
#include "scene/entity/entity_component.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volumes.h"

namespace xEntity {

// Goes through Select instead of copying the pointer, because each target must register itself
// with the entity to hear its signals. The previous entity is let go on the way.
eTarget& eTarget::operator=(const eTarget& other)
{
    if (this == &other)
        return *this;
    switch (other.kind_) {
    case TK_ENTITY:
        // A volume the entity lacks gives the whole entity.
        Select(other.actor_, VolumeFind(other.actor_, other.volume_));
        break;
    case TK_POINT:
        Select(other.position_);
        break;
    default:
        Drop();
        break;
    }
    // Comes last because Select and Drop write position_ themselves; the copy takes the source's
    // stored point.
    position_ = other.position_;
    return *this;
}

eTarget::~eTarget() { Drop(); }

eOperationTarget::~eOperationTarget() = default;

void eTarget::HandleSignal(const xDelivery::eInfo&) { Drop(); }

void eOperationTarget::HandleSignal(const xDelivery::eInfo& info)
{
    // The signal is tested as a bit mask; signals without this bit leave the target in place,
    // where the base class would drop it.
    if (info.signal & xDelivery::SIGNAL_LEFT_PLAY)
        Drop();
}

eVolume* eTarget::Volume() const { return actor_ && !volume_.empty() ? VolumeFind(actor_, volume_) : nullptr; }

const Vec3& eTarget::Position() const
{
    // A loaded target whose entity was not found answers its stored point.
    return kind_ == TK_ENTITY && actor_ ? actor_->Position() : position_;
}

const Vec3& eTarget::ExactPosition() const
{
    if (kind_ == TK_ENTITY && actor_) {
        if (eVolume* volume = Volume()) {
            // Center returns by value, so the result is kept in exact_ to give the reference
            // something to point at. The next call for a volume overwrites it.
            exact_ = volume->Center();
            return exact_;
        }
        return actor_->Position();
    }
    return position_;
}

bool eTarget::Destroyed() const
{
    switch (kind_) {
    case TK_EMPTY:
        return true;
    case TK_POINT:
        return false;
    default:
        break;
    }
    // The entity is judged before the volume. A volume name the entity lacks, or a volume without
    // a component, leaves the target alive as long as the entity is operatable.
    if (!actor_ || !actor_->Operatable())
        return true;
    const eVolume* volume = Volume();
    const eComponent* component = volume ? volume->Component() : nullptr;
    return component && component->State() != CS_WORK;
}

void eTarget::Select(eEntity* entity, const eTag& volume)
{
    if (!entity) {
        Drop();
        return;
    }
    // ChangeActor clears the volume name and stores the old entity's position, so name, kind and
    // position are set after it.
    ChangeActor(entity);
    volume_ = volume;
    kind_ = TK_ENTITY;
    position_ = entity->Position();
}

void eTarget::Select(eEntity* entity, const eVolume* volume) { Select(entity, volume ? volume->Name() : eTag()); }

void eTarget::Select(const Vec3& point)
{
    volume_.clear();
    if (actor_) {
        actor_->Loose(this);
        actor_ = nullptr;
    }
    kind_ = TK_POINT;
    position_ = point;
}

void eTarget::Drop()
{
    volume_.clear();
    if (actor_) {
        // Read while kind_ is still TK_ENTITY and the actor is set; later, Position would only
        // answer the old stored point.
        position_ = Position();
        actor_->Loose(this);
        actor_ = nullptr;
    }
    kind_ = TK_EMPTY;
}

// Leaves kind_ to the caller. Choosing the same entity again lets it go and catches it once more,
// so a single registration remains.
void eTarget::ChangeActor(eEntity* entity)
{
    volume_.clear();
    if (actor_) {
        position_ = Position();
        actor_->Loose(this);
    }
    actor_ = entity;
    if (actor_)
        actor_->Catch(xDelivery::SIGNAL_CHANGED, this);
}

// Does not call Loose, so it fits only a target that no entity still has registered.
void eTarget::Clear()
{
    kind_ = TK_EMPTY;
    actor_ = nullptr;
    volume_.clear();
    position_ = Vec3(0, 0, 0);
}

}  // namespace xEntity
