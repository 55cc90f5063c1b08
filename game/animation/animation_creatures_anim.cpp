// The ambient creature: the carrier it spawns, its cycle of idling and
// flying, and the bone it follows.
#include "game/animation/animation_creatures_anim.h"

#include <algorithm>
#include <cmath>

#include "game/animation/internal/animation_entity.h"
#include "game/death/death_death.h"
#include "game/extenders/extenders_extender.h"
#include "game/animation/animation_anim_notifier.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_animator.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_ns_classes.h"
#include "scene/entity/entity_spawn.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_clippers.h"

namespace Game::Animation {
namespace {

// This tag and the ones below are built at the first call and then reused, so later calls
// construct nothing.
const eTag& Idle()
{
    static const eTag tag("idle");
    return tag;
}
const eTag& Walk()
{
    static const eTag tag("walk");
    return tag;
}
const eTag& FollowBone()
{
    static const eTag tag("traectory_point");
    return tag;
}
const xEntity::xRaw::eId& CarrierRaw()
{
    static const xEntity::xRaw::eId raw("traectory");
    return raw;
}
// A hundredth of pi, as the facing turns by.
constexpr float kFacingStep = 0.031415928f;

// Starts the tag; whether it runs.
bool Start(const xEntity::eEntity* entity, const eTag& tag, float speed, bool looped,
           const xBone::eAnimationEventId& flag)
{
    xBone::eAnimationSystem* anims = xInternal::EntityAnimations(entity);
    if (!anims)
        return false;
    const xBone::eAnimationFlags flags = looped ? xBone::ANM_START | xBone::ANM_LOOP : xBone::eAnimationFlags(xBone::ANM_START);
    // The flag returns in the event data of the animation's end, where OnNotifyScript tells an
    // idle's end from a flight's by it.
    const xBone::eAnimator* animator = anims->Start(tag, flags, speed, flag);
    return animator && animator->IsRunning();
}

// The tag's animation stops; the empty tag stops every playing one.
void Stop(const xEntity::eEntity* entity, const eTag& tag)
{
    xBone::eAnimationSystem* anims = xInternal::EntityAnimations(entity);
    if (!anims)
        return;
    if (!tag.empty()) {
        anims->Stop(tag);
        return;
    }
    // The tags are gathered first and stopped afterwards, so that stopping cannot disturb the list
    // being walked.
    std::vector<eTag> playing;
    for (const auto& animator : anims->Animators())
        if (animator && animator->IsRunning())
            playing.push_back(animator->Tag());
    for (const eTag& each : playing)
        anims->Stop(each);
}

// Null counts as not live, so callers need no test of their own.
bool Live(const xEntity::eEntity* entity) { return entity && !IsDead(entity); }

// min + (max - min) x k / 10, k one of ten steps; at least 0.
float IdleTime(float min, float max)
{
    // The remainder is 0 to 9, so the maximum itself is never drawn: min 2 and max 12 give 2, 3
    // and so on up to 11.
    const uint32_t k = xRnd::randomizer->Next() % 10;
    return std::max(0.0f, min + (max - min) * float(k) / 10.0f);
}

}  // namespace

int CreaturesAnim::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

const xBone::eAnimationEventId& CreaturesAnim::AnimFinished()
{
    static const xBone::eAnimationEventId flag("ANIM_FINISHED");
    return flag;
}

const xBone::eAnimationEventId& CreaturesAnim::TraFinished()
{
    static const xBone::eAnimationEventId flag("TRA_FINISHED");
    return flag;
}

// Each notice that may change what the creature's placement rests on wakes it, since a sleeping
// creature's quant is idle.
void CreaturesAnim::OnNotify(xEntity::eNotify& notify)
{
    if (uint32_t(notify) == xEntity::NOTIFY_OWNER_SET && Owner()) {
        sleep_.Wake();
        Owner()->Flag(xEntity::xFlags::dont_store_skeleton_state, true);
        // The creature places itself.
        Owner()->ConstrainMode(xEntity::eEntity::eCM_None);
        // Asks for the animation ends that OnNotifyScript turns into states; without them the
        // cycle would stay in its first idle.
        NotifyScript(xEntity::NS_AnimationEnd::ir_info.key, -1);
        kept_.Forget();
    } else if (Notify<xEntity::NC_Quant>()) {
        // Asked first: it comes every quant, and the test answers it at once.
        const xScene::eScene* scene = xScene::eScene::the;
        // Outside game mode, or with a dead owner, the cycle stands still and keeps its state and
        // idle time.
        if (!scene || !scene->GameMode() || !Live(Owner()))
            return;
        // Following with no idle time left, the usual case, is the step
        // alone.
        if (state_ == kFollowing && idleTimer_ <= 0.0f)
            FollowStep();
        else
            Cycle();
    } else if (Notify<xEntity::NC_Spawn>()) {
        sleep_.Wake();
        if (Live(Owner()))
            Spawned();
    } else if (Notify<xEntity::NC_Skeleton>()) {
        // Another skeleton takes its base from the next placement.
        kept_.Forget();
        sleep_.Wake();
    }
}

void CreaturesAnim::OnNotifyScript(xEntity::eNotifyScript& notify, int parameter)
{
    eExtender::OnNotifyScript(notify, parameter);
    // Woken for any script notice, before the event is examined, so that a new state is acted on
    // by a coming quant.
    sleep_.Wake();
    const auto* end = dynamic_cast<const xEntity::NS_AnimationEnd*>(&notify);
    if (!end)
        return;
    // Only the state is set here; the animations are stopped and started by Cycle. An end with
    // another event changes nothing.
    if (end->event.data == AnimFinished())
        state_ = kIdleEnded;
    else if (end->event.data == TraFinished())
        state_ = kPathEnded;
}

// Sets the creature above the ground and spawns the carrier at the same spot. The carrier plays
// the flight path, and the creature copies the movement of one of its bones.
void CreaturesAnim::Spawned()
{
    xEntity::eEntity* owner = Owner();
    Vec3 at = owner->Position();
    // The height it was spawned at is dropped: over ground at 12 with an offset of 3 it stands at
    // 15.
    at.z = xScene::LandAltitude(Vec2(at.x, at.y)) + offset_;
    owner->SetPlacement(&at, nullptr);
    xEntity::eEntity* carrier = xEntity::eSpawn(CarrierRaw()).Position(at).DoSpawn();
    // Called for a failed spawn too, so that no earlier carrier stays in use.
    Carry(carrier);
    if (!carrier)
        return;
    carrier->Flag(xEntity::xFlags::storeable, false);
    carrier->ConstrainMode(xEntity::eEntity::eCM_None);
    // The notifier sends the carrier's animation ends to this id, which is how TraFinished reaches
    // OnNotifyScript.
    if (auto* notifier = Extender<AnimNotifier>(carrier))
        notifier->Creature(owner->Id());
}

// One step of the round: start, idling, idle ended, following, path ended, and start again. Idling
// is left only through OnNotifyScript, following also when the bone is lost or the way is blocked.
void CreaturesAnim::Cycle()
{
    // Runs down in every state and stops at exactly 0, which the tests for "no idle time left"
    // rely on.
    if (idleTimer_ > 0.0f)
        idleTimer_ = std::max(0.0f, idleTimer_ - eQuantImpl::delta);
    // A start that finds no flight comes back here once, and idles.
    for (int pass = 0; pass < 2; ++pass) {
        switch (state_) {
        case kStart:
            state_ = kIdling;
            idleTimer_ = IdleTime(min_, max_);
            Start(Owner(), Idle(), 1.0f, false, AnimFinished());
            return;
        case kIdleEnded:
            // The idle animation is repeated until the time is used up. With a time of 5 and an
            // animation of 2 it starts again at 2 and at 4, and the end at 6 begins the flight.
            if (idleTimer_ > 0.0f) {
                state_ = kIdling;
                Start(Owner(), Idle(), 1.0f, false, AnimFinished());
                return;
            }
            StartFlight();
            // StartFlight leaves either the following state or the start state; the latter goes
            // round once more and idles.
            if (state_ != kStart)
                return;
            break;
        case kPathEnded:
            // The walk is looped and would not end by itself. The chosen path is not remembered,
            // so the empty tag stops whatever the carrier plays. The second pass then begins the
            // idle in the same quant.
            Stop(Owner(), Walk());
            Stop(carrier_.Get(), eTag());
            state_ = kStart;
            break;
        case kFollowing:
            FollowStep();
            return;
        default:
            return;
        }
    }
}

// Lines the carrier up with the creature, plays a random path on it and, only if that runs, the
// walk on the creature.
void CreaturesAnim::StartFlight()
{
    xEntity::eEntity* owner = Owner();
    if (xEntity::eEntity* carrier = carrier_.Get()) {
        Matrix33 orientation = owner->Orientation();
        if (randomFacing_) {
            // A step from 0 to 99, each a hundredth of a half turn: 50 turns the path by a
            // quarter, and a full half turn is not reached.
            const uint32_t k = xRnd::randomizer->Next() % 100;
            orientation.RotateAxisAngle(Vec3::K, float(k) * kFacingStep);
        }
        carrier->SetPlacementMatrix(Matrix34(orientation, owner->Position()), this);
    }
    eTag path;
    // The test also keeps the remainder from dividing by zero; without paths the tag stays empty.
    if (!anims_.empty())
        path = anims_[xRnd::randomizer->Next() % anims_.size()];
    if (Start(carrier_.Get(), path, speed_, false, TraFinished())) {
        Start(owner, Walk(), 1.0f, true, xBone::eAnimationEventId());
        state_ = kFollowing;
    } else {
        state_ = kStart;
    }
}

// The remembered bone is good only while its skeleton exists and has the same serial; otherwise
// the pointer might be stale and is searched again. A remembered null is returned too, without a
// new search.
inline xBone::eBone* CreaturesAnim::FollowedBone()
{
    const eSkeleton* tree = followedTree_.Get();
    if (tree && tree->TreeSerial() == followedSerial_)
        return followed_;
    return FindFollowedBone();
}

void CreaturesAnim::FollowStep()
{
    xBone::eBone* bone = FollowedBone();
    if (!bone) {
        // With no bone to follow, the creature goes back to idling at its next quant.
        state_ = kStart;
        return;
    }
    const uint32_t revision = xScene::GroundRevision();
    // While the kept placement holds, the costly part is skipped: the ground, clipper and water
    // queries of PlaceAfter.
    if (!kept_.Holds(bone, Owner(), revision)) {
        PlaceAfter(bone, revision);
        return;
    }
    // Nothing to place, nor until something the test reads changes; an
    // idle time that runs down meanwhile (a flight begun by Follow) keeps
    // the quant going.
    if (idleTimer_ <= 0.0f)
        sleep_.Sleep(bone, followedTree_.Get());
}

// Places the creature under or over the bone at its own height above ground, or ends the flight
// where the way is blocked.
void CreaturesAnim::PlaceAfter(xBone::eBone* bone, uint32_t revision)
{
    xEntity::eEntity* owner = Owner();
    // Taken before the owner is moved, and handed to Keep with the result.
    const xInternal::eKeptPlacement::eBefore before = xInternal::eKeptPlacement::Before(revision, bone, owner);
    // Brought up to date when stale; the creature flies with the bone's
    // second axis turned round.
    Matrix34 placement = bone->MatrixWorld();
    // A reference, so the negation below changes the placement itself.
    Vec3& side = placement.Rotation().AxisY();
    side = -side;
    Vec3 at = placement.Position();
    const float ground = xScene::LandAltitude(Vec2(at.x, at.y));
    // The bone gives only x and y: at a height of 40 over ground at 12, an offset of 3 still puts
    // the creature at 15.
    at.z = ground + offset_;
    Vec3 clipped = at;
    // The clipper works on a copy, and only its answer is used. Water is tested at ground level,
    // not at flight height.
    if (kept_.Clipper(owner, before.ground).Clipped(clipped, 0.0f) ||
        (hydrophobia_ && xScene::xLand::Water(Vec3(at.x, at.y, ground)))) {
        // The creature stays at its last place, and the next Cycle stops both animations.
        state_ = kPathEnded;
        return;
    }
    placement.Position() = at;
    owner->SetPlacementMatrix(placement, this);
    kept_.Keep(before, bone, owner, placement);
}

void CreaturesAnim::Carry(xEntity::eEntity* carrier)
{
    carrier_ = carrier;
    // Forces the next FollowedBone to search the new carrier's skeleton.
    followedTree_ = nullptr;
    sleep_.Wake();
}

xBone::eBone* CreaturesAnim::FindFollowedBone()
{
    const xEntity::eEntity* carrier = carrier_.Get();
    eSkeleton* tree = carrier ? carrier->Skeleton() : nullptr;
    if (!tree)
        return nullptr;
    followedTree_ = tree;
    // Stored even if the bone is not found, so that the search is repeated only for another or a
    // changed skeleton.
    followedSerial_ = tree->TreeSerial();
    followed_ = tree->Find(FollowBone());
    // What was kept belongs to the former bone.
    kept_.Forget();
    return followed_;
}

void CreaturesAnim::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // Any key may change what the placement was worked out from, such as the offset, so it is
    // dropped before reading.
    kept_.Forget();
    sleep_.Wake();
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem)) {
        eExtender::LoadIt(item);
        return;
    }
    if (item.IsKey("anims")) {
        // A list read here replaces the earlier one, including paths taken from a prototype.
        anims_.clear();
        xIo::xSdl::eReader& reader = item.Reader();
        while (reader.Test(xIo::xSdl::lexString))
            anims_.push_back(xInternal::ReadTag(reader));
    } else if (item.IsKey("offset")) {
        item >> offset_;
    } else if (item.IsKey("min")) {
        item >> min_;
    } else if (item.IsKey("max")) {
        item >> max_;
    } else if (item.IsKey("speed")) {
        item >> speed_;
    } else if (item.IsKey("rand")) {
        // The key's presence is enough; nothing here sets it back to false.
        randomFacing_ = true;
    } else if (item.IsKey("hydrophobia")) {
        hydrophobia_ = true;
    } else {
        eExtender::LoadIt(item);
        SkipItem(item);
    }
}

void CreaturesAnim::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    kept_.Forget();
    sleep_.Wake();
    // Null or a prototype of another type leaves the instance's own values.
    const auto* source = dynamic_cast<const CreaturesAnim*>(prototype);
    if (!source)
        return;
    // Only settings are taken over. State, idle time and carrier are not, so an instance never
    // shares its prototype's flight.
    anims_ = source->anims_;
    offset_ = source->offset_;
    min_ = source->min_;
    max_ = source->max_;
    speed_ = source->speed_;
    randomFacing_ = source->randomFacing_;
    hydrophobia_ = source->hydrophobia_;
}

}  // namespace Game::Animation
