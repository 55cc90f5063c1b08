// The entity: state, setters and their hooks, skeleton, spawn, destruction,
// the instance step, extenders, properties and quant use.
#include "scene/entity/entity.h"

#include <algorithm>

#include "base/check_point.h"
#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_ns_classes.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_property.h"
#include "scene/entity/entity_raw.h"
#include "scene/scene/scene_state.h"
#include "scene/view/view.h"

namespace xEntity {
namespace {

constexpr xDebug::eWhere kHierarchical{"entity", 537};
// OnScale clamps every scale set through Scale to this range: 0.01 becomes 0.05 and 250 becomes
// 100.
constexpr float kMinScale = 0.05f;
constexpr float kMaxScale = 100.0f;
// The animation commands of views paused and resumed with the entity.
constexpr int kAnimationPause = 2;
constexpr int kAnimationStart = 5;

const xIo::eResourceName noOrigin("no origin");

// Visits a bone's own views before those of its children, recursing once per tree level. The bone
// must not be null, so callers test the skeleton first. The same callable is handed down by
// reference, so state it keeps carries over from bone to bone.
template <class F>
void EachView(xBone::eBone* bone, F&& f)
{
    for (eView* view : bone->Views())
        f(view);
    for (xBone::eBone* child : bone->Childs())
        EachView(child, f);
}

// The check point of a spawn, popped however the spawn ends.
class eSpawnCheckPoint {
public:
    explicit eSpawnCheckPoint(const eEntity* entity)
    {
        // The text is built here, so it shows the entity as it was before the spawn changed its
        // placement.
        xDebug::xCheckPoint::eStack::Get().Push(format("spawn %1%") % Dump(entity));
    }
    ~eSpawnCheckPoint() { xDebug::xCheckPoint::eStack::Get().Pop(); }
    eSpawnCheckPoint(const eSpawnCheckPoint&) = delete;
    eSpawnCheckPoint& operator=(const eSpawnCheckPoint&) = delete;
};

void SendEntityEvent(uint32_t id, eEntity* entity)
{
    // The data lives on this stack frame, so the pointer handed to the event is good only until
    // this function returns.
    const eEntityEventData data(entity);
    eEvent(id, &data).Send();
}

}  // namespace

bool moving_by_editor = false;

eEntityEventData::~eEntityEventData() = default;

eEntity::eEntity()
    : orientation_(Matrix33::ID), position_(Vec3::ZERO), properties_(eProperties::Empty())
{
    eEntityFlags::Definition().Init(flags_);
}

eEntity::~eEntity()
{
    // Extenders go first, while the skeleton and properties they may reach through their owner
    // still exist.
    extenders_.reset();
    syncsExtenders_ = false;
    // The empty set is shared by all entities without properties of their own, so it must not be
    // deleted here.
    if (properties_ != eProperties::Empty())
        delete properties_;
    skeleton_.reset();
}

const xIo::eResourceName& eEntity::Origin() const { return noOrigin; }

bool eEntity::Flag(int id, bool value) { return eEntityFlags::Definition().Set(this, flags_, id, value); }

void eEntity::Visible(bool on)
{
    if (on == Visible())
        return;
    // The bit is stored before the hook runs, because OnVisible leads to UpdateInView, which reads
    // Visible().
    SetBit(eS_Visible, on);
    OnVisible();
}

void eEntity::Inactive(bool on)
{
    if (on == Inactive())
        return;
    SetBit(eS_Inactive, on);
    OnInactive();
}

void eEntity::Scale(float scale)
{
    if (scale == scale_)
        return;
    // The raw value is stored and OnScale clamps it afterwards, so the comparison above is against
    // the clamped scale. Setting 200 on an entity already at 100 therefore passes the test, is cut
    // back to 100 and still sends the notices.
    scale_ = scale;
    OnScale();
}

// Unlike the other setters this one does not store the value: OnPlayer does, because it must
// announce the change while the old player is still in place.
void eEntity::Player(ePlayerId player)
{
    if (player != player_)
        OnPlayer(player);
}

void eEntity::OnVisible()
{
    UpdateInView();
    NC_Visible().Send(this);
}

void eEntity::OnInactive()
{
    const bool inactive = Inactive();
    // Visibility is tied to activity here: whatever it was before, an entity made active becomes
    // visible and one made inactive becomes hidden.
    Visible(!inactive);
    UpdateQuantUsage();
    const eViewFlags::eId paused = eViewFlags::Definition().Find("paused_by_inactive");
    if (!inactive) {
        if (skeleton_) {
            EachView(skeleton_.get(), [paused](eView* view) {
                // Only views carrying the pause mark are restarted, so an animation that was
                // already standing still when the entity went inactive stays still.
                if (!view->Flag(paused))
                    return;
                view->Flag(paused, false);
                view->Animation(kAnimationStart);
            });
            skeleton_->ViewVolumeChanged(true);
        }
    } else {
        PropsChanged(this);
        if (skeleton_) {
            EachView(skeleton_.get(), [paused](eView* view) {
                if (!view->Flag(eView::F_ANIMATING))
                    return;
                // The mark records that this pause stopped the view; the active branch looks for
                // it later to decide what to start again.
                view->Flag(paused, true);
                view->Animation(kAnimationPause);
            });
            skeleton_->ViewVolumeMarked(false);
            skeleton_->ViewVolumeInserted(false);
        }
        Deliver(xDelivery::SIGNAL_CHANGED | xDelivery::SIGNAL_LEFT_PLAY);
    }
    NC_Inactive().Send(this);
}

void eEntity::OnPlayer(ePlayerId player)
{
    placementWatches_.Wake();
    // An entity without a valid player takes its first one with no NC_PlayerChanging, signal or
    // property notice. NC_Player and NC_UpdateModifiers are sent in both cases.
    if (player_.IsValid()) {
        // Sent before the store, so handlers find the old player in the entity and the new one in
        // the notice.
        NC_PlayerChanging(player).Send(this);
        player_ = player;
        Deliver(xDelivery::SIGNAL_CHANGED);
        PropsChanged(this);
    } else {
        player_ = player;
    }
    // The mask player falls back to the real one at each change, replacing a value set through
    // MaskPlayer(ePlayerId).
    maskPlayer_ = player;
    NC_Player().Send(this);
    NC_UpdateModifiers().Send(this);
}

void eEntity::OnScale()
{
    scale_ = std::clamp(scale_, kMinScale, kMaxScale);
    placementWatches_.Wake();
    // Until the scene is ready the clamped scale is only kept; Spawn applies it later through
    // UpdateSkeletonMatrix and OnPlacementChange.
    if (!xScene::state.Ready())
        return;
    OnPlacementChange(PC_ALL, nullptr);
    NC_Skeleton().Send(this);
    NC_Scale().Send(this);
}

void eEntity::GetDebugInfo(xDebug::eProcess*) {}

xBone::eBone* eEntity::RootBone() const { return skeleton_.get(); }

void eEntity::CreateSkeleton()
{
    if (!skeleton_) {
        skeleton_ = std::make_unique<eSkeleton>();
        placementWatches_.Wake();
    }
    // Set even when a skeleton exists already: MakeInstanceLocal installs one straight from
    // GetInstance and relies on this call to give it its owner.
    skeleton_->Owner(this);
}

void eEntity::Skeleton(eSkeleton* skeleton, const xRaw::eId& source)
{
    // Keeps the replaced skeleton alive until the new one and its source are in place; its views
    // are marked dead before that. Passing the skeleton already held replaces nothing, but still
    // stores the source and sends the notice.
    std::unique_ptr<eSkeleton> old;
    if (skeleton != skeleton_.get()) {
        if (skeleton_)
            skeleton_->MarkViewsDead();
        old = std::move(skeleton_);
        skeleton_.reset(skeleton);
        if (skeleton_) {
            skeleton_->Owner(this);
            skeleton_->InitViews();
        }
    }
    skeletonSource_ = source;
    old.reset();
    placementWatches_.Wake();
    NC_Skeleton().Send(this);
    UpdateInView();
}

void eEntity::UpdateInView()
{
    if (!Visible() || !skeleton_)
        return;
    // A mark still set is cleared first, so that the call below always goes from false to true.
    if (skeleton_->ViewVolumeChanged())
        skeleton_->ViewVolumeChanged(false);
    skeleton_->ViewVolumeChanged(true);
}

void eEntity::UpdateSkeletonMatrix()
{
    // The skeleton's watches hear of the placement as the skeleton takes
    // it, the entity's own ones only where there is none: an entity's
    // sleeper watches its skeleton too.
    if (!skeleton_) {
        placementWatches_.Wake();
        return;
    }
    // The scale goes into a copy, because orientation_ must stay unscaled for Forward, Up and
    // MatrixWorld.
    Matrix33 scaled = orientation_;
    scaled.Scale(scale_);
    skeleton_->MatrixBase(Matrix34(scaled, position_));
}

void eEntity::OnSetup()
{
    if (skeleton_)
        skeleton_->InitViews();
    NC_SetupRaw().Send(this);
}

void eEntity::SetupActor()
{
    if (IsActor())
        return;
    Flag(xFlags::able_select, true);
    Flag(xFlags::auto_operatable, true);
    SetBit(eS_Actor, true);
}

void eEntity::Spawn()
{
    if (Spawned() || Spawning())
        return;
    SetBit(eS_Spawning, true);
    const eSpawnCheckPoint checkPoint(this);
    try {
        // With both arbitrary bits set the placement is kept exactly as given; otherwise
        // GetPlacement decides the parts that are not arbitrary.
        if (!ArbitraryOrientation() || !ArbitraryAltitude()) {
            // Copies, because the members are overwritten below while the original height is still
            // needed. With only the altitude arbitrary, an entity at (10, 20, 5) given (10, 20, 3)
            // takes the new rotation and ends at height 5.
            const Vec3 position = position_;
            const Vec3 direction = Forward();
            Matrix34 placement;
            GetPlacement(placement, &position, &direction);
            if (!ArbitraryOrientation()) {
                orientation_ = placement.Rotation();
                position_ = placement.Position();
                if (ArbitraryAltitude())
                    position_.z = position.z;
            } else {
                // With only the orientation arbitrary, just the height is taken; x, y and the
                // rotation stay.
                position_.z = placement.Position().z;
            }
        }
        UpdateSkeletonMatrix();
        OnSpawn();
        OnPlacementChange(PC_ALL, nullptr);
        // Set only after the spawn notices, so during them Spawned() is false: ExtenderAdd skips
        // its quant update and PropsChanged skips the operatable update. Receivers of
        // EVENT_SPAWNED see both the spawning and the spawned bit.
        SetBit(eS_Spawned, true);
        if (xScene::state.Ready() && skeleton_)
            skeleton_->LoadBitmaps();
        SendEntityEvent(EVENT_SPAWNED, this);
    } catch (...) {
        // A spawn that failed leaves the entity as it found it: unspawned,
        // and out of the scene's quant list it may have entered meanwhile.
        SetBit(eS_Spawning | eS_Spawned, false);
        if (UsingQuant()) {
            // Cleared before the event, so that its receivers read UsingQuant() as false.
            SetBit(eS_UsingQuant, false);
            SendEntityEvent(EVENT_QUANT_USAGE, this);
        }
        throw;
    }
    SetBit(eS_Spawning, false);
}

void eEntity::OnSpawn()
{
    NC_Skeleton().Send(this);
    if (skeleton_)
        skeleton_->InitViews();
    UpdateInView();
    if (!Inactive() && skeleton_)
        skeleton_->ViewVolumeUpdate(true);
    // Settled before NC_Spawn, so its handlers find the quant use decided. UpdateOperatable below
    // recomputes it if the operatable bit changes.
    UpdateQuantUsage();
    NC_Spawn().Send(this);
    UpdateOperatable();
    NC_UpdateModifiers().Send(this);
    NS_Spawn(this).Send();
}

void eEntity::Destroy()
{
    // A prototype is deleted without any signal or notice. For others the notices go out while the
    // object is still whole; after the call the caller's pointer is dead.
    if (!Raw()) {
        if (skeleton_)
            skeleton_->MarkViewsDead();
        Deliver(xDelivery::SIGNAL_CHANGED | xDelivery::SIGNAL_LEFT_PLAY | xDelivery::SIGNAL_DESTROYED);
        NC_Destroy().Send(this);
    }
    delete this;
}

void eEntity::UpdateOperatable()
{
    // The flag gives the starting answer, which extenders may overwrite through the pointer.
    bool operatable = Flag(xFlags::auto_operatable);
    NC_GetOperatable(&operatable).Send(this);
    if (operatable == Operatable())
        return;
    SetBit(eS_Operatable, operatable);
    NC_Operatable().Send(this);
    Deliver(xDelivery::SIGNAL_CHANGED);
    UpdateQuantUsage();
}

eResource* eEntity::NewObject(unsigned long) const { return new eEntity; }

void eEntity::MakeInstance(const eResource* prototype, unsigned long flags)
{
    if (const auto* entity = dynamic_cast<const eEntity*>(prototype))
        MakeInstanceLocal(entity, flags);
}

void eEntity::MakeInstanceLocal(const eEntity* prototype, unsigned long)
{
    if (!prototype)
        return;
    eEntityFlags::Definition().Copy(flags_, prototype->flags_);
    // State is taken over field by field, so the prototype's visible, inactive and spawned bits do
    // not leak into the instance. A new entity's 0x1300 becomes 0x1200 here, which lets Destroy
    // send its notices.
    SetBit(eS_Raw, false);
    ConstrainMode(prototype->ConstrainMode());
    Quantable(prototype->Quantable());
    SetBit(eS_Actor, prototype->IsActor());
    rawId_ = prototype->rawId_;
    // Stored directly, without OnScale and its notices, so the placement watches are woken by
    // hand.
    scale_ = prototype->scale_;
    placementWatches_.Wake();

    if (prototype->skeleton_) {
        // An instance's skeleton comes from its own prototype, when that
        // can be found.
        const eEntity* source = prototype;
        if (!prototype->Raw())
            if (const eEntity* raw = prototype->rawId_.Entity())
                source = raw;
        skeleton_.reset();
        if (source->skeleton_)
            skeleton_.reset(static_cast<eSkeleton*>(source->skeleton_->GetInstance(0)));
    }
    CreateSkeleton();

    // A prototype on the shared empty set leaves the instance on it too; CreateProperties makes an
    // own set first, so the copy never writes into the shared one.
    if (prototype->properties_ != eProperties::Empty()) {
        CreateProperties()->E_Copy(*prototype->properties_);
    }

    if (prototype->extenders_) {
        TakeExtenders(prototype->extenders_->Clone());
        // Extenders marked as shared are not given this instance as their owner; table slots can
        // be null.
        for (eExtender* extender : extenders_->Attached())
            if (extender && !(extender->Options() & eExtender::eO_Shared))
                extender->SetOwner(this);
    }
    // A prototype re-skinned since it was read (its description keeps the
    // order it was read with) hands its instances the model's look and
    // extenders: they wear the model as a re-skin of their own would give
    // it, and store and load so ("skeletonsrc").
    if (prototype->Raw() && prototype->skeletonSource_.Valid())
        if (const xRaw::eDesc* desc = rawId_.Desc(); desc && desc->prototype == prototype && desc->readOrder)
            skeletonSource_ = prototype->skeletonSource_;
}

eExtender* eEntity::ExtenderFind(const char* name) const { return extenders_ ? extenders_->Find(name) : nullptr; }

eExtender* eEntity::ExtenderFind(int fastId) const { return extenders_ ? extenders_->FindFast(fastId) : nullptr; }

eExtender* eEntity::ExtenderCreate(const char* name)
{
    if (!name)
        return nullptr;
    string lower = name;
    AsciiLower(&lower);
    const size_t dot = lower.find('.');
    // "Combat.Melee" becomes "combat.melee" with the base "combat". Without a dot, find gives npos
    // and substr returns the whole name.
    const string base = lower.substr(0, dot);
    // The attached one of the base name, whatever the case of its name.
    eExtender* attached = nullptr;
    if (extenders_)
        for (eExtender* extender : extenders_->Attached())
            if (extender && EqualNoCase(extender->Name(), base)) {
                attached = extender;
                break;
            }
    // One extender per base name: asking for a sub-kind of an attached base reports an error, yet
    // still returns the attached one.
    if (attached) {
        if (dot != string::npos)
            xDebug::Error(kHierarchical,
                          format("Hierarchical extender \"%1%\" already created, use only base name") % lower);
        return attached;
    }
    return Adopt(std::unique_ptr<eExtender>(eExtender::Create(lower.c_str())));
}

eExtender* eEntity::Adopt(std::unique_ptr<eExtender> made)
{
    if (!made)
        return nullptr;
    // If ExtenderAdd throws before attaching, the pointer still owns the extender and deletes it.
    // A valid Id() is the sign that the table has taken it over.
    try {
        ExtenderAdd(made.get());
    } catch (...) {
        // Attached before the owner's notice failed: the table owns it.
        if (made->Id().IsValid())
            made.release();
        throw;
    }
    return made.release();
}

void eEntity::TakeExtenders(std::unique_ptr<eExtenders> table)
{
    extenders_ = std::move(table);
    // The old table's value no longer counts; the new table gets the address of this member to
    // keep it current.
    syncsExtenders_ = false;
    if (extenders_)
        extenders_->MirrorSyncs(&syncsExtenders_);
}

void eEntity::ExtenderAdd(eExtender* extender)
{
    if (!extender)
        return;
    if (!extenders_)
        TakeExtenders(std::make_unique<eExtenders>());
    extenders_->Add(extender, true);
    extender->SetOwner(this);
    // Before the spawn nothing is computed here, as OnSpawn settles the quant use for the whole
    // entity.
    if (Spawned())
        extender->UpdateQuantUse();
}

void eEntity::ExtenderDelete(eExtender* extender)
{
    if (extender && extenders_)
        extenders_->Remove(extender);
}

eProperties* eEntity::CreateProperties()
{
    if (properties_ == eProperties::Empty())
        properties_ = new eProperties;
    return properties_;
}

bool eEntity::QuantRequired() const
{
    switch (Quantable()) {
    case eQ_Always:
        return true;
    case eQ_Never:
        return false;
    default:
        return extenders_ && extenders_->NeedsQuant();
    }
}

void eEntity::UpdateQuantUsage()
{
    // Inactivity outranks the quant mode: even an eQ_Always entity uses no quants while inactive.
    const bool need = !Inactive() && QuantRequired();
    if (need == UsingQuant())
        return;
    SetBit(eS_UsingQuant, need);
    SendEntityEvent(EVENT_QUANT_USAGE, this);
    NC_Quantable().Send(this);
}

void Delete(eEntity* entity, eDeleteMode mode)
{
    if (!entity || entity->Deleting())
        return;
    if (mode != DM_PLAIN)
        entity->Flag(xFlags::deleting_quite, mode == DM_QUIET);
    // The bit is set before the event and notice, so a handler that calls Delete again for this
    // entity returns at once.
    entity->SetDeleting();
    SendEntityEvent(EVENT_DELETING, entity);
    NC_Delete().Send(entity);
}

void PropsChanged(eEntity* entity)
{
    if (!entity)
        return;
    // An entity not yet spawned is skipped, since OnSpawn calls UpdateOperatable itself.
    if (entity->Spawned() && entity->IsActor())
        entity->UpdateOperatable();
    NC_EntityChanged(ECC_PROPS).Send(entity);
}

}  // namespace xEntity
