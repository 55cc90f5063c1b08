// The rail vehicle's keys, its stored links, its spawn and notifications,
// and its skeleton's pivots, guides and couplers.
#include "features/chassis_railway.h"

#include <algorithm>
#include <cmath>

#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"
#include "features/internal/library_records.h"
#include "scene/bone/bone_walk.h"
#include "features/internal/vehicle_math.h"
#include "features/railway.h"
#include "geometry/matrix34.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/serve_param.h"
#include "scene/bone/bone_ik.h"
#include "scene/bone/bone_revolute.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_ns_custom.h"
#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_tags.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volume_generic.h"
#include "scene/entity/entity_volume_ables.h"
#include "scene/entity/entity_volumes.h"
#include "scene/scene/scene_manager.h"
#include "traceable/sphere.h"
#include "scene/scene/scene_manager_flags.h"

namespace xEntity {

namespace {

// Loads and stores the rail vehicle's settings and links, finds its pivots, wheel guides and
// couplers in the skeleton, and reacts to spawning, placement, overlap and physics. A link is read
// as a bare id, and OnSpawn turns it into a partner entity, which CheckupLink must then accept.
// UpdateBones rebuilds the couplers and so checks the links of a spawned vehicle again.
// RF_SelfPlacing tells the vehicle's own placements from outside ones, which stop it.
constexpr xDebug::eWhere kNoLinkEntity{"railway_chassis", 1};
constexpr xDebug::eWhere kNoLinkActor{"railway_chassis", 2};
constexpr float kTiny = 0.00001f;

// The point in the frame of m.
Vec3 ToLocal(const Matrix34& m, const Vec3& p)
{
    // Projecting the offset on each axis undoes the rotation, which holds as long as the axes are
    // perpendicular and of unit length.
    const Vec3 d = p - m.Position();
    return Vec3(xVehicle::Dot(d, m.Rotation().AxisX()), xVehicle::Dot(d, m.Rotation().AxisY()),
                xVehicle::Dot(d, m.Rotation().AxisZ()));
}

}  // namespace

eChassisRailway::~eChassisRailway()
{
    for (eWheelset& wheelset : wheelsets_)
        if (wheelset.OnRail())
            wheelset.segment->Used(false);
}

bool eChassisRailway::IgnoreCollisionsWith(eChassis* other) const
{
    // The cast gives null for another kind of chassis, and for no chassis, and the answer is then
    // false.
    return dynamic_cast<eChassisRailway*>(other) != nullptr;
}

void eChassisRailway::ManualAbilities(eEnumFlags<unsigned char, xManual::eAbility>& abilities) const
{
    abilities.Set(xManual::MA_Forward);
    abilities.Set(xManual::MA_Backward);
}

void eChassisRailway::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.Flags() & xIo::xSdl::eReaderIterator::onItem) {
        if (item.IsKey("locomotive")) {
            bool on = false;
            item >> on;
            Locomotive(on);
        } else if (item.IsKey("gear")) {
            item >> gear_;
        } else if (item.IsKey("warmingup")) {
            bool on = false;
            item >> on;
            Flag(RF_Warmingup, on);
        } else if (item.IsKey("link")) {
            unsigned int id = 0xFFFF;
            item >> id;
            // The entity stays empty until OnSpawn, since the partner may not be loaded yet. With
            // actorId left at 0, OnSpawn searches by this id.
            eLink& link = links_.emplace_back();
            link.id = uint16_t(id);
        }
    }
    eChassisVehicle::LoadIt(item);
    // A train stored while moving keeps its speed through its first placement.
    if ((item.Flags() & xIo::xSdl::eReaderIterator::closing) && std::fabs(currentSpeed_) >= kTiny)
        Flag(RF_SelfPlacing, true);
}

void eChassisRailway::Store(xIo::xSdl::eWriter& writer, const eResource* base) const
{
    eChassisVehicle::Store(writer, base);
    if (Locomotive())
        writer["locomotive"] << true;
    if (gear_ != 0)
        writer["gear"] << gear_;
    if (Warmingup())
        writer["warmingup"] << true;
    // A copy on the clipboard carries no links, so what is pasted does not claim the partners of
    // the vehicle it was copied from.
    if (xScene::Storing(xScene::ESF_TOCLIPBOARD))
        return;
    for (const eLink& link : links_)
        if (const eEntity* partner = link.entity.Get())
            writer["link"] << xIo::xSdl::hex << unsigned(partner->Id().Get());
}

void eChassisRailway::MakeInstance(const eResource* base, unsigned long key)
{
    eChassisVehicle::MakeInstance(base, key);
    if (const auto* prototype = dynamic_cast<const eChassisRailway*>(base)) {
        Locomotive(prototype->Locomotive());
        gear_ = prototype->gear_;
        // The flag is set directly, without OnWarmingup; OnSpawn tells the scripts later. Links
        // are not taken from the prototype.
        Flag(RF_Warmingup, prototype->Warmingup());
    }
}

void eChassisRailway::RIX_Handle()
{
    eChassisVehicle::RIX_Handle();
    bool locomotive = Locomotive();
    if (xRix::Param("locomotive", locomotive) & xRix::eServeChanged)
        Locomotive(locomotive);
    bool warming = Warmingup();
    if (xRix::Param("warmingup", warming) & xRix::eServeChanged)
        Warmingup(warming);
    xRix::ProcessFunctionEx(xFeatures::xSettings::GearFunction(), this);
    xRix::ProcessFunctionEx(xFeatures::xSettings::LinkStateFunction(), this);
}

void eChassisRailway::Warmingup(bool on)
{
    // Only a real change reaches the scripts.
    if (on == Warmingup())
        return;
    Flag(RF_Warmingup, on);
    OnWarmingup();
}

void eChassisRailway::OnWarmingup()
{
    if (!Owner())
        return;
    NS_Custom warm("warm", Owner());
    warm.SetMember("on", Warmingup());
    warm.Send();
}

void eChassisRailway::UpdateBones()
{
    if (SkeletonDummy())
        return;
    eChassisVehicle::UpdateBones();
    eSkeleton* skeleton = Owner()->Skeleton();
    static const eTag names[2] = {eTag("pivot_front"), eTag("pivot_back")};
    const Matrix34 world = Owner()->MatrixWorld();
    Vec3 sum(0, 0, 0);
    for (size_t i = 0; i < 2; ++i) {
        eWheelset& wheelset = wheelsets_[i];
        wheelset.pivot = skeleton->Find(names[i]);
        wheelset.pivotJoint = dynamic_cast<xBone::eRevoluteBone*>(wheelset.pivot);
        if (!wheelset.pivot)
            continue;
        const Vec3& at = wheelset.pivot->Position();
        sum += at;
        wheelset.local = ToLocal(world, at);
    }
    // Half the sum of both pivots is their midpoint. For a body at the origin with pivots at x 4
    // and -2, the midpoint is 1 and the offset -1.
    pivotOffset_ = -ToLocal(world, xVehicle::Scaled(sum, 0.5f));
    guides_.clear();
    for (const eWheel& wheel : wheels_) {
        string name(wheel.bone->Name().c_str());
        for (char& c : name)
            c = AsciiLower(c);
        // The names are built from the wheel's bone in lower case: "Wheel_1" looks for
        // "point_wheel_1" and "guide_wheel_1". A wheel lacking either gets no guide.
        xBone::eBone* point = skeleton->Find(eTag(("point_" + name).c_str()));
        xBone::eBone* guide = skeleton->Find(eTag(("guide_" + name).c_str()));
        if (point && guide)
            guides_.emplace_back(point, guide);
    }
    couplers_.clear();
    xBone::WalkDepthFirst(skeleton, [&](xBone::eBone* bone) {
        if (xVehicle::NameBegins(*bone, "link"))
            couplers_.push_back(bone);
    });
    std::erase_if(couplers_, [](const xBone::eBone* bone) { return !bone->Enabled(); });
    SetupCouplerVolumes();
    // The couplers were just rebuilt, so each link must prove itself again. Before the spawn this
    // must not run: links read from storage have no entity yet, and the erase below would drop
    // them all.
    if (Owner()->Spawned()) {
        for (size_t i = 0; i < links_.size(); ++i)
            if (!links_[i].entity.Get() || !CheckupLink(links_[i].entity.Get()))
                ClearLink(links_[i]);
        std::erase_if(links_, [](const eLink& link) { return !link.entity.Get(); });
    }
}

void eChassisRailway::SetupCouplerVolumes()
{
    for (xBone::eBone* coupler : couplers_) {
        eVolume* volume = VolumeFind(Owner(), coupler->Name());
        if (!volume) {
            volume = VolumeAdd(Owner(), coupler->Name());
            if (!volume)
                continue;
            volume->NoStoreAbles(true);
            // A new volume starts from cleared abilities and gets overlap alone; a volume that
            // already exists keeps its own.
            volume->Able() = eVolumeAbles();
            volume->Able().Flag(VA_OVERLAP, true);
        }
        if (!volume->Box()) {
            auto* sphere = new xTraceable::eSphere(0.3f);
            volume->Box(sphere);
            // The volume has the sphere by now, so the reference held by this function is given
            // up.
            ReleaseReference(sphere);
            if (eVolumeGeneric* generic = volume->Generic())
                generic->bone = coupler->Name();
        }
        volume->Update();
    }
}

void eChassisRailway::CouplerOverlap(const eTag& name, bool on)
{
    // OnNotify couples on an overlap only when both volumes carry this flag, so clearing it keeps
    // the coupler from joining anything that way.
    if (eVolume* volume = VolumeFind(Owner(), name))
        volume->Able().Flag(VA_OVERLAP, on);
}

void eChassisRailway::OnSpawn()
{
    eChassisVehicle::OnSpawn();
    // With arbitrary orientation the vehicle is neither set on rails nor coupled here, but the
    // scripts still hear its warming up below.
    if (!Owner()->ArbitraryOrientation()) {
        UpdateWheelsets();
        // Coupling may add links to the list: it is walked by index.
        for (size_t i = 0; i < links_.size(); ++i) {
            eEntity* partner = nullptr;
            eLink& link = links_[i];
            // An actor id of 0 means none was given, and the entity id is used instead.
            if (link.actorId == 0) {
                partner = Find(eEntityId(link.id));
                if (!partner) {
                    xDebug::Warning(0, kNoLinkEntity,
                                    format("ChassisRailway: can't find entity to link to (0x%x)") % link.id);
                    link.id = 0xFFFF;
                }
            } else {
                partner = Find(eActorId(link.actorId));
                if (partner) {
                    link.id = partner->Id().Get();
                } else {
                    xDebug::Warning(0, kNoLinkActor,
                                    format("ChassisRailway: can't find actor to link to (%1%)") % link.actorId);
                    link.actorId = 0;
                }
            }
            if (!partner)
                continue;
            if (auto* other = dynamic_cast<eChassisRailway*>(Chassis(partner))) {
                const uint16_t own = Owner()->Id().Get();
                // The partner may hold its own unresolved link back to this vehicle. It has to go
                // before partner->Spawn(), whose OnSpawn would otherwise find this vehicle through
                // it and couple a second time.
                std::erase_if(other->links_, [&](const eLink& l) { return l.id == own && !l.entity.Get(); });
            }
            partner->Spawn();
            // The link read is the one the coupling completes.
            links_[i].entity = partner;
            if (!CheckupLink(partner))
                ClearLink(links_[i]);
        }
        // Links are erased only after the loop, so the indexes above stay right; those that found
        // no partner or failed the check go here.
        std::erase_if(links_, [](const eLink& link) { return !link.entity.Get(); });
        Forth(xVehicle::Flat(Forward()));
        Matrix34 m;
        GetPlacement(m, nullptr, nullptr);
        // The heading is flattened first and the placement is then worked out from the wheelsets,
        // so the vehicle starts out on its rails.
        Owner()->SetPlacementMatrix(m, PC_ALL, this);
    }
    OnWarmingup();
}

void eChassisRailway::OnNotify(eNotify& notify)
{
    eChassisVehicle::OnNotify(notify);
    if (Notify<NC_EditorPlacement>()) {
        UpdateLinkedPosition();
    } else if (NotifyAfter<NC_Destroy>("chassis_manager")) {
        ClearLinks();
    } else if (Notify<NC_Simulation>()) {
        if (xPhysics::Simulating(Owner())) {
            // A simulated body no longer follows the rails, so it lets go of the train and of its
            // collision track.
            ClearLinks();
            AddMotion(AS_Brake);
            RemoveCollisionTrack();
        } else {
            EndOfPhysics();
        }
    } else if (Notify<NC_Stationary>()) {
        if (HasCollisionTrack())
            KillCollisionTrack();
    } else if (Notify<NC_Placement>()) {
        // A placement from outside stops the vehicle. Its own placements raise RF_SelfPlacing
        // first, or each step would reset the speed.
        if (!SelfPlacing()) {
            currentSpeed_ = 0;
            SetVelocity(Vec3(0, 0, 0));
        }
    } else if (Notify<NC_Overlap>()) {
        const auto& overlap = static_cast<NC_Overlap&>(notify);
        if (Supported() && overlap.a && overlap.b && overlap.a->Able().Flag(VA_OVERLAP) &&
            overlap.b->Able().Flag(VA_OVERLAP))
            CheckupLink(overlap.b->Owner());
    }
}

void eChassisRailway::EndOfPhysics()
{
    // Up().z is the cosine of the tilt; the clamp keeps a rounding excess such as 1.0000001 from
    // making acos return NaN. A value of 0.999 gives about 0.045 and is upright, while 0.99 gives
    // about 0.14 and is not.
    const float tilt = std::acos(std::clamp(Up().z, -1.0f, 1.0f));
    const bool upright = tilt < 0.08726646f;
    if (upright) {
        // The flags are changed only for the placement below: saved remembers whether this is a
        // locomotive, and self-placing keeps the speed from being cleared.
        const uint8_t saved = flags_;
        Flag(RF_Locomotive, false);
        Flag(RF_SelfPlacing, true);
        // Only a vehicle that is not a locomotive looks for a new coupling here.
        if (!(saved & RF_Locomotive))
            UpdateLinkedPosition();
        UpdatePlacement(Vec2(Position().x, Position().y), xVehicle::Flat(Forward()));
        flags_ = uint8_t(saved & ~RF_SelfPlacing);
        // Both wheelsets must have found a rail; with one missing the vehicle counts as derailed,
        // just like a tilted one.
        if (wheelsets_[0].OnRail() && wheelsets_[1].OnRail())
            return;
    }
    static const eTag derailed("derailed");
    if (!Tags(Owner()).empty())
        Tagged(Owner(), derailed, true);
    ClearLinks();
}

}  // namespace xEntity
