// The spawn builder: its setters and the spawn itself.
#include "scene/entity/entity_spawn.h"

#include <exception>

#include "base/debug.h"
#include "base/format.h"
#include "geometry/matrix33.h"
#include "geometry/matrix34.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_position.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_fog.h"

namespace xEntity {
namespace {

// Collects what a caller knows of a new entity and turns it into an instance in the scene. The
// setters store values and raise option bits; DoSpawn reads the bits, works out the placement,
// makes the instance and takes it through notification, registration and spawn. Precedence is
// mostly settled there: a bone beats a given position and direction, a prototype entity beats a
// raw id. O_DONE belongs to one builder, so a copy taken before the spawn spawns an entity of its
// own.
constexpr xDebug::eWhere kNoPrototype{"entity_spawn", 95};
// Manager types from here on belong to special spawners.
constexpr uint8_t kFirstSpecialType = 3;

// The direction a bone gives in the mode.
Vec3 BoneDirection(const Matrix34& world, eSpawn::eDirection mode)
{
    switch (mode) {
    case eSpawn::D_AXIS_1:
        return world.AxisX();
    case eSpawn::D_AXIS_2:
        return world.AxisY();
    case eSpawn::D_AXIS_3:
        return world.AxisZ();
    default:
        return Vec3(1, 0, 0);
    }
}

}  // namespace

eSpawn::~eSpawn() noexcept(false)
{
    // A failure while unwinding would end the process; the builder of a
    // failed statement spawns nothing.
    if (std::uncaught_exceptions() == 0)
        DoSpawn();
}

eSpawn& eSpawn::Raw(const xRaw::eId& raw)
{
    raw_ = raw;
    return *this;
}

eSpawn& eSpawn::Raw(const eEntity* prototype)
{
    // A null still raises O_PROTOTYPE, so DoSpawn then finds no prototype even when a raw id was
    // given.
    prototype_ = prototype;
    options_ |= O_PROTOTYPE;
    return *this;
}

eSpawn& eSpawn::FogOwner(eEntity* owner)
{
    // The bit stands apart from the pointer: a null given here means no fog owner, while without
    // the bit the spawner is used.
    fogOwner_ = owner;
    options_ |= O_FOG_OWNER;
    return *this;
}

eSpawn& eSpawn::Position(const Vec3& position)
{
    position_ = position;
    options_ |= O_POSITION | O_HEIGHT;
    return *this;
}

eSpawn& eSpawn::Position(const Vec2& position)
{
    position_ = Vec3(position.x, position.y, 0);
    // Takes back a height given earlier: Position(Vec3) leaves the bits 2 and 4 set, and this
    // keeps just the 2.
    options_ = (options_ | O_POSITION) & ~O_HEIGHT;
    return *this;
}

eSpawn& eSpawn::Direction(xBone::eBone* bone, eDirection mode)
{
    bone_ = bone;
    mode_ = mode;
    options_ |= O_BONE;
    if (mode != D_FIXED)
        options_ |= O_DIRECTION_MODE;
    return *this;
}

eSpawn& eSpawn::Direction(const Vec3& direction)
{
    direction_ = direction;
    options_ |= O_DIRECTION;
    return *this;
}

eSpawn& eSpawn::Scale(float scale)
{
    scale_ = scale;
    options_ |= O_SCALE;
    return *this;
}

eSpawn& eSpawn::Manager(xScene::eManagerType type)
{
    manager_ = type;
    options_ |= O_MANAGER;
    return *this;
}

eSpawn& eSpawn::DisableSpawn()
{
    options_ |= O_DISABLE_SPAWN;
    return *this;
}

eSpawn& eSpawn::ValidatePosition()
{
    options_ |= O_VALIDATE_POSITION;
    return *this;
}

eSpawn& eSpawn::Spawner(eEntity* spawner, bool usePosition)
{
    if (!spawner)
        return *this;
    spawner_ = spawner;
    options_ |= O_SPAWNER;
    // A position given earlier is kept and one given later replaces this one, so an explicit
    // position wins in either order.
    if (usePosition && !Has(O_POSITION)) {
        position_ = spawner->Position();
        options_ = (options_ | O_POSITION) & ~O_HEIGHT;
    }
    return *this;
}

eEntity* eSpawn::DoSpawn()
{
    if (Has(O_DONE))
        return nullptr;
    const eEntity* prototype = Has(O_PROTOTYPE) ? prototype_ : raw_.Entity();
    if (!prototype) {
        xDebug::Warning(0, kNoPrototype, format("can't spawn entity %1%") % raw_.Text());
        return nullptr;
    }
    // Raised after the prototype is found, so a failed call can be repeated, and before the work,
    // so an exception further down does not make the destructor spawn again.
    options_ |= O_DONE;

    Vec3 direction(1, 0, 0);
    Vec3 position(0, 0, 0);
    int placement = 0;
    if (Has(O_DIRECTION)) {
        direction = direction_;
        placement = eEntity::eIP_Direction;
    }
    if (Has(O_POSITION)) {
        position = position_;
        placement |= eEntity::eIP_Position;
        if (Has(O_HEIGHT))
            placement |= eEntity::eIP_ArbitraryAltitude;
    }
    // Replaces both position and direction; a null bone leaves them as they are. The matrix is
    // brought up to date first. D_FIXED still sets the direction bit, with (1, 0, 0).
    if (Has(O_BONE) && bone_) {
        bone_->UpdateMatrixWorld();
        const Matrix34& world = bone_->MatrixWorld();
        position = world.Position();
        placement |= eEntity::eIP_Position | eEntity::eIP_ArbitraryAltitude | eEntity::eIP_Direction;
        direction = BoneDirection(world, mode_);
    }
    eEntity* spawner = Has(O_SPAWNER) ? spawner_ : nullptr;
    eEntity* fogOwner = Has(O_FOG_OWNER) ? fogOwner_ : spawner;

    xScene::eScene* scene = xScene::eScene::the;
    // The prototype's own type decides, not the one given to Manager(). Scale, DisableSpawn and
    // ValidatePosition have no effect on this path.
    if (prototype->Manager() >= kFirstSpecialType) {
        Matrix33 orientation;
        orientation.SetZX(Vec3(0, 0, 1), direction);
        if (scene)
            scene->SpecialSpawn(prototype, Matrix34(orientation, position), spawner, xScene::Fogable(fogOwner));
        return nullptr;
    }

    auto* entity = static_cast<eEntity*>(prototype->GetInstance(1));
    entity->Manager(Has(O_MANAGER) ? manager_ : xScene::state.currentManager);
    if (entity->IsActor() && spawner && spawner->IsActor() && !(entity->Player() == spawner->Player()))
        entity->Player(spawner->Player());
    NC_CreateInstance(spawner, fogOwner).Send(entity);
    entity->InitPlacement(position, direction, placement);
    if (Has(O_DISABLE_SPAWN))
        return entity;

    // The event carries a pointer to this local, so it must outlive the send.
    const xScene::eRegistration registration(entity, true);
    eEvent(xScene::EVENT_REGISTER_ENTITY, &registration).Send();
    entity->Spawn();
    if (Has(O_SCALE) && scale_ != entity->Scale())
        entity->Scale(scale_);
    if (Has(O_VALIDATE_POSITION)) {
        Vec3 free = entity->Position();
        if (GetFreePosition(entity, free, 0, 0)) {
            // The altitude flag is passed again, so that an entity with a free height is placed
            // with that height at the new spot too.
            const int keep = entity->ArbitraryAltitude() ? eEntity::eIP_ArbitraryAltitude : 0;
            entity->InitPlacement(free, entity->Forward(), eEntity::eIP_Position | keep);
            entity->OnPlacementChange(PC_POSITION, nullptr);
        }
    }
    return entity;
}

}  // namespace xEntity
