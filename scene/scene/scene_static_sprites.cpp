// The static sprites' records: the pool with its free list, the groups'
// lists and limits, adding a sprite, the fading and hiding under a bound.
#include "scene/scene/scene_static_sprites.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "base/debug.h"
#include "base/format.h"
#include "geometry/dispatch.h"
#include "geometry/matrix34.h"
#include "geometry/synced_math.h"
#include "geometry/vec2.h"
#include "io/repository.h"
#include "io/sdl_reader.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity.h"
#include "render/sprite/sprite.h"
#include "render/sprite/sprite_animator.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_spawner.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_fog.h"

namespace xScene {
namespace {

// Keeps static sprites as records in one pool of slots, linked by slot index into a list per group
// from the oldest to the newest. Add looks up the fx, takes a slot, fills the record and appends
// it to its group. The count limit checked there, or the age limit checked in Quant, sends the
// oldest to StartDying, which unlinks it; Quant frees the slot once the fade is over. Loaded
// records wait in pending_ until the init event puts them through Add as well. Indices rather than
// pointers link the records because the pool can move when it grows.
constexpr char kFile[] = "static_sprites";
constexpr xDebug::eWhere kUnlisted{kFile, 370};
constexpr xDebug::eWhere kResized{kFile, 405};
constexpr char kSettings[] = "/set/fxmanager.set";

// Whether the bound meets the point: in space when the bound's kind has a
// test against points, else on the ground.
bool Meets(const xGeometry::eBoundingObject& bound, const Vec3& point)
{
    const eVirtualTable* table = xGeometry::virtual_intersector;
    const int kind = xGeometry::xDispatch::Arg(bound).type;
    if (table && !table->Cell(kind, xGeometry::xDispatch::Arg(point).type)) {
        // The height is dropped, so a sprite at any z over the bound's ground area counts as met.
        const Vec2 ground(point.x, point.y);
        if (table->Cell(kind, xGeometry::xDispatch::Arg(ground).type))
            return xGeometry::Intersecting(bound, ground);
    }
    // A kind without either test is reported by the dispatch.
    return xGeometry::Intersecting(bound, point);
}

}  // namespace

// Hands the prototypes the scene would spawn to the set.
class eStaticSprites::eSpawner : public eSpecialSpawner {
public:
    explicit eSpawner(eStaticSprites& sprites) : sprites_(sprites) {}
    void Spawn(const xEntity::eEntity* prototype, const Matrix34& placement, xEntity::eEntity* owner,
               bool fogable) override
    {
        sprites_.Spawn(prototype, placement, owner, fogable);
    }

private:
    eStaticSprites& sprites_;
};

eStaticSprites::eStaticSprites()
{
    // Has to exist before the settings are read below: RegisterFx gives the prototypes their
    // manager type only when there is a spawner.
    if (eScene::the)
        spawner_ = std::make_unique<eSpawner>(*this);
    instances_.reserve(kFirstCapacity);
    SetHandler(EVENT_INIT_PREPARED);
    // The list of fx is optional: without it nothing can be added.
    if (xIo::xRepository::Exist(kSettings)) {
        xIo::xSdl::eReader reader;
        if (reader.Open(xIo::eResourceName(kSettings), 0))
            Load(reader);
    }
}

// Defined here, where eSpawner is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
eStaticSprites::~eStaticSprites() = default;

eExtender::eQuantInfo eStaticSprites::QuantInfo() const { return {ESQO_AfterEntities, 0}; }

eExtenderStorePlace eStaticSprites::StorePlace() const { return ESP_State; }

string eStaticSprites::GetDump() const
{
    return format("total/visible/dying %1%/%2%/%3%") % total_ % visible_ % dying_;
}

int eStaticSprites::AddGroup(int32_t countLimit, float timeLimit)
{
    eGroup group;
    group.countLimit = countLimit;
    group.timeLimit = timeLimit;
    groups_.push_back(group);
    // Groups are only ever appended, so an index stays good for the life of the set.
    return static_cast<int>(groups_.size()) - 1;
}

int32_t eStaticSprites::TakeSlot()
{
    if (!free_.empty()) {
        const int32_t slot = free_.back();
        free_.pop_back();
        return slot;
    }
    // Reached only when no freed slot is left. Growing from 4096 records asks for 5120 and moves
    // them all, so a reference into instances_ must not be held across this call.
    if (instances_.size() == instances_.capacity()) {
        const size_t from = instances_.capacity(), to = from + kGrowth;
        instances_.reserve(to);
        xDebug::Warning(0, kResized,
                        format("%1% was resized from %2% to %3%") % xDebug::TypeName(typeid(eInstance)) % from % to);
    }
    instances_.emplace_back();
    return static_cast<int32_t>(instances_.size()) - 1;
}

int32_t eStaticSprites::DescriptorAt(const eFx& fx, const Vec3& position) const
{
    // An fx without variants needs no land type.
    const size_t next = size_t(fx.first) + 1;
    if (next >= descriptors_.size() || descriptors_[next]->baseIndex != fx.first)
        return fx.first;
    const eTag& type = xLand::TypeByPos(Vec2(position.x, position.y)).II();
    // A family is a run of neighbouring descriptors sharing baseIndex, and the walk stops at the
    // first one of another family. With first 3 and variants at 4 and 5, land of variant 5's type
    // gives 5; land that no variant names falls back to 3.
    for (size_t d = size_t(fx.first); d < descriptors_.size() && descriptors_[d]->baseIndex == fx.first; ++d)
        if (descriptors_[d]->landType == type)
            return int32_t(d);
    return fx.first;
}

int eStaticSprites::Add(const string& fx, const Matrix34& placement, xEntity::eEntity* owner, bool fogable,
                        bool visible)
{
    const auto found = fx_.find(fx);
    if (found == fx_.end()) {
        xDebug::Warning(0, kUnlisted, format("Entity \"%1%\" must be defined in fxmanager.set before add") % fx);
        return -1;
    }
    // Taken only after the fx is found, so a refused addition uses up no slot, and before the
    // reference below, since it may move the pool.
    const int32_t slot = TakeSlot();
    eInstance& sprite = instances_[slot];
    // A reused slot still holds its previous sprite, F_Dying included.
    sprite = eInstance();
    sprite.position = placement.Position();
    sprite.descriptor = DescriptorAt(found->second, sprite.position);
    sprite.group = found->second.group;
    if (descriptors_[size_t(sprite.descriptor)]->grounded) {
        sprite.position.z = LandAltitude(Vec2(sprite.position.x, sprite.position.y));
        Waterize(sprite.position);
    }
    // Only the turn about the vertical axis is kept from the placement; any tilt or scale is lost.
    sprite.angle = xMath::Atan2(placement.e[1], placement.e[0]);
    sprite.time = eQuantImpl::current;
    // Clamped before scaling so that the product fits a byte: 0.5 becomes 127, and 1 or more
    // becomes 255.
    sprite.opacity = uint8_t(std::clamp(WorldBoundOpacity(sprite.position), 0.0f, 1.0f) * 255);
    sprite.seed = xRnd::randomizer->Next();
    if (visible)
        sprite.flags |= F_Visible;
    // With the fog off no owner is recorded, and Paint draws the sprite without a fog test. With
    // it on, a sprite whose owner the user cannot see starts hidden, and nothing sets F_Visible
    // again afterwards.
    if (fogable && FogEnabled()) {
        sprite.flags |= F_Fogable;
        sprite.owner = owner ? static_cast<uint16_t>(owner->Id()) : 0;
        if (owner && !VisibleByUser(owner))
            sprite.flags &= ~F_Visible;
        fogOwners_.Add(owner);
    }
    eGroup& group = groups_[sprite.group];
    if (group.newest >= 0)
        instances_[group.newest].next = slot;
    else
        group.oldest = slot;
    group.newest = slot;
    ++group.count;
    // An addition raises the count by one, so retiring one sprite restores the limit. With a limit
    // of 3, the fourth sprite starts the first one fading; up to then four are drawn, and the
    // fading one no longer counts.
    if (group.countLimit > 0 && group.count > group.countLimit)
        StartDying(group);
    return slot;
}

eManagerType eStaticSprites::Type() const { return spawner_ ? spawner_->Type() : MT_GAME; }

void eStaticSprites::Spawn(const xEntity::eEntity* prototype, const Matrix34& placement, xEntity::eEntity* owner,
                           bool fogable)
{
    if (prototype)
        Add(prototype->RawId().Text(), placement, owner, fogable, true);
}

// The group must have a live sprite. The record keeps its slot and group while it fades, but
// leaves the list and the count, and its time now means the start of the fade. When the last one
// leaves, newest is reset too, or Add would link the next sprite behind a dying one.
void eStaticSprites::StartDying(eGroup& group)
{
    eInstance& sprite = instances_[group.oldest];
    --group.count;
    sprite.flags |= F_Dying;
    sprite.time = eQuantImpl::current;
    group.oldest = sprite.next;
    if (group.oldest < 0)
        group.newest = -1;
    sprite.next = -1;
}

void eStaticSprites::Quant()
{
    const uint32_t now = eQuantImpl::current;
    for (eGroup& group : groups_)
        if (group.timeLimit > 0)
            while (group.oldest >= 0 && (now - instances_[group.oldest].time) * 0.001f >= group.timeLimit)
                StartDying(group);
    fogOwners_.Quant();
    total_ = static_cast<uint32_t>(instances_.size() - free_.size());
    dying_ = 0;
    for (size_t slot = 0; slot < instances_.size(); ++slot) {
        eInstance& sprite = instances_[slot];
        if (sprite.group < 0 || !(sprite.flags & F_Dying))
            continue;
        // The fade lasts as long as the sprite's animation, drawn afresh
        // each quant; a sprite without one goes at once.
        const xRender::xSprite::eSprite* drawn = descriptors_[size_t(sprite.descriptor)]->sprite;
        const xRender::xSprite::eFXAnimator* animator = drawn ? drawn->FXAnimator() : nullptr;
        const float fade = animator ? animator->Timer().Duration() : 0;
        // A two-second animation begun at 5000 keeps its slot until 7000. Without an animation the
        // fade is 0, so a sprite sent to die in the loop above is freed in this same quant.
        if (fade <= (now - sprite.time) * 0.001f) {
            sprite.group = -1;
            free_.push_back(static_cast<int32_t>(slot));
        } else {
            ++dying_;
        }
    }
}

// The records stay in their groups, still counting against the limit and ageing, until they fade
// out as usual.
void eStaticSprites::Hide(const xGeometry::eBoundingObject& bound)
{
    for (eInstance& sprite : instances_)
        if (sprite.group >= 0 && (sprite.flags & F_Visible) && Meets(bound, sprite.position))
            sprite.flags &= ~F_Visible;
}

void eStaticSprites::HandleEvent(eEvent& event)
{
    if (static_cast<uint32_t>(event) != EVENT_INIT_PREPARED)
        return;
    // Taken first, so that what an addition reports loses no other record.
    std::vector<ePending> pending;
    pending.swap(pending_);
    for (const ePending& record : pending) {
        Matrix34 placement = Matrix34::ID;
        placement.Rotation().SetRotateZ(record.angle);
        placement.Position() = record.position;
        // The owner is looked up only now, when the loaded entities can be found; an id of 0 or a
        // missing scene gives no owner.
        xEntity::eEntity* owner = record.owner && eScene::the ? eScene::the->FindEntity(xEntity::eEntityId(record.owner))
                                                              : nullptr;
        Add(record.fx, placement, owner, record.fogable, record.visible);
    }
}

void AddStaticSprite(xEntity::eEntity* owner, const xIo::eName<xIo::eResourceNameTag>& fx, const Matrix34& transform,
                     bool fogable, bool visible)
{
    if (eStaticSprites* sprites = eStaticSprites::Get())
        sprites->Add(fx, transform, owner, fogable, visible);
}

void HideStaticSprites(const xGeometry::eBoundingObject* bound)
{
    if (!bound)
        return;
    // Looks for an existing set only, where adding would make one.
    if (eStaticSprites* sprites = eStaticSprites::SE_Find())
        sprites->Hide(*bound);
}

}  // namespace xScene
