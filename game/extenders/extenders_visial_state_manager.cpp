// The visual state manager: the state reports, the quant step and the
// notifications of attached and detached pieces.
#include "game/extenders/extenders_visial_state_manager.h"

#include <algorithm>
#include <initializer_list>

#include "game/buildings/buildings_building_section.h"
#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_entity.h"
#include "loombase/randomizer.h"
#include "rix/serve_param.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_placer.h"
#include "scene/scene/scene_state.h"
#include "scene/view/view_texmod.h"

namespace Game {
namespace {

// Waits at or below this many seconds count as no wait, so such an entry fires at once.
constexpr float kEpsilon = 1.1920929e-07f;

// Each tag of this group is built on first use inside its function, so no static initialisation
// order matters and Quant can keep pointers to it.
const eTag& Building()
{
    static const eTag tag("BUILDING");
    return tag;
}
const eTag& Broking()
{
    static const eTag tag("BROKING");
    return tag;
}
const eTag& Idle()
{
    static const eTag tag("IDLE");
    return tag;
}
const eTag& PeopleInside()
{
    static const eTag tag("PEOPLE_INSIDE");
    return tag;
}
const eTag& NoPeopleInside()
{
    static const eTag tag("NO_PEOPLE_INSIDE");
    return tag;
}
const eTag& EnteringHero()
{
    static const eTag tag("ENTERING_HERO");
    return tag;
}
const eTag& ExitingHero()
{
    static const eTag tag("EXITING_HERO");
    return tag;
}
// One flag serves every animation entry; OnPieceAnimationEnd compares it and then uses the piece
// to find the entry.
const xBone::eAnimationEventId& DummyEvent()
{
    static const xBone::eAnimationEventId flag("dummyEvent");
    return flag;
}

// Null pointers in the set are skipped, which lets Quant pass nullptr when no visitor event is
// pending. An empty tag list matches nothing, so a description without "enable" never starts.
bool AnyIn(const std::vector<eTag>& tags, std::initializer_list<const eTag*> set)
{
    return std::any_of(tags.begin(), tags.end(), [&](const eTag& tag) {
        return std::any_of(set.begin(), set.end(), [&](const eTag* in) { return in && *in == tag; });
    });
}

xBone::eAnimationSystem* Animations(const xEntity::eEntity* entity)
{
    return entity && entity->Skeleton() ? entity->Skeleton()->AnimationSystem() : nullptr;
}

}  // namespace

// A new manager is idle with nobody inside; changed_ starts as true, so the first quant already
// looks for descriptions that want this state.
VisialStateManager::VisialStateManager() : condition_(Idle()), people_(NoPeopleInside())
{
    descs_.reserve(4);
    entries_.reserve(4);
}

VisialStateManager::~VisialStateManager() = default;

int VisialStateManager::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

// Without an owner this does nothing, but the flags set by the caller remain for the first quant
// that runs.
void VisialStateManager::Wake()
{
    if (Owner())
        Utility::SetQuantNotify(this, true);
}

// Delayed entries and a set idle timer are polled, so they keep the quant on. Running and waiting
// entries do not: an animation's end or a piece change calls Wake for them.
bool VisialStateManager::Settled() const
{
    if (changed_ || recheck_ || piecesChanged_ || (condition_ != Idle() && idleTimer_.IsSet()))
        return false;
    return std::all_of(entries_.begin(), entries_.end(), [](const VisualStateEntry& entry) {
        return entry.state == VisualStateEntry::kRunning || entry.state == VisualStateEntry::kWaiting;
    });
}

// The condition is set before ReportHealth, which starts the idle timer only for a condition other
// than "IDLE". With an idle health of 80, ReportBuilding(100) therefore starts the way back to
// idle at once.
void VisialStateManager::ReportBuilding(float health)
{
    condition_ = Building();
    changed_ = true;
    ReportHealth(health);
}

void VisialStateManager::ReportBroking(float health)
{
    condition_ = Broking();
    changed_ = true;
    ReportHealth(health);
}

void VisialStateManager::ReportHealth(float health)
{
    Wake();
    health_ = health;
    if (health >= idleHealth_ && condition_ != Idle())
        Utility::QuantTimer::Start(idleTimer_, idleDelay_);
}

eTag VisialStateManager::PeopleTag(int32_t count) { return count > 0 ? PeopleInside() : NoPeopleInside(); }

// One visitor event is held at a time: if a hero enters and another leaves before the next quant,
// that quant sees just "EXITING_HERO".
void VisialStateManager::HeroEntering(int32_t count)
{
    Wake();
    event_ = EnteringHero();
    people_ = PeopleTag(count);
    changed_ = true;
}

void VisialStateManager::HeroExiting(int32_t count)
{
    Wake();
    event_ = ExitingHero();
    people_ = PeopleTag(count);
    changed_ = true;
}

// After HeroEntering(1) on an idle building, and before the quant, this gives "IDLE ;
// PEOPLE_INSIDE ; ENTERING_HERO ;".
string VisialStateManager::StateText() const
{
    return condition_.str() + " ; " + people_.str() + " ; " + event_.str() + " ;";
}

// An entry counts in any state, so a "single" description still waiting for its piece is not added
// a second time.
bool VisialStateManager::HasEntryOf(size_t desc) const
{
    return std::any_of(entries_.begin(), entries_.end(), [desc](const VisualStateEntry& e) { return e.desc == desc; });
}

void VisialStateManager::Quant()
{
    // The fall-back comes first so that the keep-check and the new candidates below already see
    // "IDLE" in this same quant.
    if (condition_ != Idle() && idleTimer_.Expired()) {
        condition_ = Idle();
        changed_ = true;
    }
    // Heroes entering and leaving always count as present: their entries
    // stay until they end. A verdict changes only with the state tags or
    // for a new entry, so the check runs only then.
    for (size_t i = (changed_ || recheck_) ? entries_.size() : 0; i-- > 0;) {
        const VisualStateDesc& desc = descs_[entries_[i].desc];
        const std::initializer_list<const eTag*> kept{&condition_, &people_, &EnteringHero(), &ExitingHero()};
        // "disable" wins over "enable": an entry enabled by "PEOPLE_INSIDE" and disabled by
        // "BROKING" goes when the building breaks, though people are still inside.
        if (!AnyIn(desc.enable, kept) || AnyIn(desc.disable, kept)) {
            Stop(entries_[i]);
            entries_.erase(entries_.begin() + std::ptrdiff_t(i));
        }
    }
    // Cleared before the candidates start, because each new entry sets it again. Candidates are
    // chosen by "enable" alone; their "disable" tags are applied by the keep-check of the next
    // quant.
    recheck_ = false;
    if (changed_) {
        // The event is copied and cleared before anything starts, so it serves one quant. The list
        // below points at this local copy, which must outlive the loop.
        const eTag event = event_;
        event_ = eTag();
        changed_ = false;
        const std::initializer_list<const eTag*> now{&condition_, &people_, event.empty() ? nullptr : &event};
        for (size_t d = 0; d < descs_.size(); ++d) {
            if (!AnyIn(descs_[d].enable, now) || (descs_[d].single && HasEntryOf(d)))
                continue;
            VisualStateEntry entry;
            entry.desc = d;
            Start(entry);
            // Ready after Start means finished or failed: a texture state is already applied, or
            // an effect or animation did not start. Nothing is left to track, so no entry is kept.
            if (entry.state != VisualStateEntry::kReady) {
                entries_.push_back(entry);
                recheck_ = true;
            }
        }
    }
    // A waiting entry can find its piece only once the pieces changed (one
    // attached, detached, shown or hidden).
    const bool retry = piecesChanged_;
    // Cleared before the entries start, so a piece change raised during a start still counts for
    // the next quant.
    piecesChanged_ = false;
    for (size_t i = 0; i < entries_.size();) {
        const int state = entries_[i].state;
        // Running entries are left alone and delayed ones have their timer checked each quant. An
        // entry that comes back ready is done and is erased without advancing the index.
        if (state != VisualStateEntry::kRunning && (state != VisualStateEntry::kWaiting || retry))
            Start(entries_[i]);
        if (entries_[i].state == VisualStateEntry::kReady)
            entries_.erase(entries_.begin() + std::ptrdiff_t(i));
        else
            ++i;
    }
    // Nothing waits on the clock and nothing changed: the quant has nothing
    // to do until a report, a piece or an animation's end wakes it.
    if (Settled())
        Utility::SetQuantNotify(this, false);
}

// Effects look for a piece whose skeleton has the reference as a bone, other kinds for a piece
// whose prototype name equals the reference.
bool VisialStateManager::FindTarget(VisualStateEntry& entry) const
{
    const VisualStateDesc& desc = descs_[entry.desc];
    for (xEntity::eEntity* child : xEntity::Linker(Owner())->Downlinks()) {
        if (!child)
            continue;
        const bool matches = desc.kind == VisualStateDesc::kEffect
                                 ? child->Skeleton() && child->Skeleton()->Find(desc.reference)
                                 : child->RawId().Text() == desc.reference.str();
        if (!matches)
            continue;
        // The first match decides: if it is no shown building piece, the search ends and the entry
        // waits, until PiecesChanged or an attached or detached piece causes a new search.
        const BuildingPiece* piece = Extender<BuildingPiece>(child);
        if (!piece || !piece->Shown())
            return false;
        entry.target = child;
        return true;
    }
    return false;
}

// Takes the entry as far as it can go in one call: find the piece, set the delay, check the delay,
// fire. Callers read the outcome from the state, where ready means the entry can be dropped.
void VisialStateManager::Start(VisualStateEntry& entry)
{
    const VisualStateDesc& desc = descs_[entry.desc];
    // A texture state applies to the whole building and needs no target, so it never waits for a
    // piece.
    if ((entry.state == VisualStateEntry::kReady || entry.state == VisualStateEntry::kWaiting) &&
        !entry.target.Get() && desc.kind != VisualStateDesc::kTextureWhole) {
        entry.state = FindTarget(entry) ? VisualStateEntry::kReady : VisualStateEntry::kWaiting;
        if (entry.state == VisualStateEntry::kWaiting)
            return;
    }
    if (entry.state == VisualStateEntry::kReady && desc.delay + desc.randomDelay > kEpsilon) {
        // The draw is 0 to 99, so the random part stays below its full value. A delay of 1.0 with
        // a random delay of 0.5 and a draw of 40 waits 1.0 + 0.5 * 40 / 100 = 1.2 seconds.
        const float k = float(xRnd::randomizer->Next() % 100u);
        const float wait = desc.delay + desc.randomDelay * k / 100.0f;
        if (wait > kEpsilon) {
            Utility::QuantTimer::Start(entry.delay, wait);
            entry.state = VisualStateEntry::kDelayed;
        }
    }
    if (entry.state == VisualStateEntry::kDelayed) {
        if (!entry.delay.Expired())
            return;
        // Set to ready past the delay step above, so the expired entry goes straight on to firing
        // and draws no second delay.
        entry.state = VisualStateEntry::kReady;
    }
    // While the scene unloads nothing is spawned or started; the entry stays ready and its caller
    // drops it.
    if (entry.state == VisualStateEntry::kReady && !xScene::state.Unloading())
        Fire(entry);
}

void VisialStateManager::Fire(VisualStateEntry& entry)
{
    const VisualStateDesc& desc = descs_[entry.desc];
    switch (desc.kind) {
    case VisualStateDesc::kTextureWhole:
        // The state is remembered as well as applied: an unchanged one leaves the pieces alone,
        // and Attached gives it to pieces that arrive later.
        if (desc.name != textureState_) {
            textureState_ = desc.name;
            for (const auto& place : xEntity::Placer(Owner())->Places())
                if (xEntity::eEntity* placed = place.Occupant())
                    if (auto* mods = Extender<xEntity::eTexModder>(placed))
                        mods->Single(desc.name);
        }
        entry.state = VisualStateEntry::kReady;
        break;
    case VisualStateDesc::kEffect:
        // Effects belong to no player's manager.
        entry.effect = Utility::SpawnLinkedEntity(entry.target.Get(), desc.reference,
                                                  xEntity::xRaw::eId(desc.name.str()), 5, true, false);
        entry.state = entry.effect.Get() ? VisualStateEntry::kRunning : VisualStateEntry::kReady;
        break;
    case VisualStateDesc::kAnimation: {
        xBone::eAnimationSystem* anims = Animations(entry.target.Get());
        // Ready is the outcome unless the start below succeeds, so a piece without an animation
        // system or a refused animation ends the entry.
        entry.state = VisualStateEntry::kReady;
        if (!anims)
            break;
        anims->Add(desc.name);
        entry.flag = DummyEvent();
        if (anims->Start(desc.name, xBone::ANM_START, 1.0f, entry.flag))
            entry.state = VisualStateEntry::kRunning;
        break;
    }
    default:
        entry.state = VisualStateEntry::kReady;
        break;
    }
}

// Ends what a running entry shows and resets it; the entry stays in the list, and the caller
// erases it or sets its next state. The effect link may already be empty.
void VisialStateManager::Stop(VisualStateEntry& entry)
{
    if (entry.state == VisualStateEntry::kRunning) {
        if (xEntity::eEntity* effect = entry.effect.Get())
            xEntity::Delete(effect, xEntity::DM_PLAIN);
        if (descs_[entry.desc].kind == VisualStateDesc::kAnimation)
            if (xBone::eAnimationSystem* anims = Animations(entry.target.Get()))
                anims->Stop(descs_[entry.desc].name);
    }
    entry.state = VisualStateEntry::kReady;
    entry.effect = nullptr;
    entry.target = nullptr;
}

void VisialStateManager::OnPieceAnimationEnd(const xBone::eAnimationEventId& flag, const xEntity::eEntity* piece)
{
    // Every entry runs under the same flag: the piece tells them apart, so
    // that one piece's end never restarts another's animation.
    Wake();
    for (size_t i = 0; i < entries_.size(); ++i) {
        VisualStateEntry& old = entries_[i];
        if (old.state != VisualStateEntry::kRunning || descs_[old.desc].kind != VisualStateDesc::kAnimation ||
            !(old.flag == flag) || (piece && old.target.Get() != piece))
            continue;
        // A looped animation starts again from a fresh entry, so it searches for its piece anew
        // and draws a new random delay. It replaces the old entry in place unless that start
        // fails.
        VisualStateEntry rebuilt;
        rebuilt.desc = old.desc;
        if (descs_[old.desc].looped) {
            Start(rebuilt);
            if (rebuilt.state != VisualStateEntry::kReady) {
                old = rebuilt;
                return;
            }
        }
        entries_.erase(entries_.begin() + std::ptrdiff_t(i));
        return;
    }
}

bool VisialStateManager::IsManagedPiece(const xEntity::eEntity* entity) const
{
    if (!entity)
        return false;
    // The targets are checked as well as the names, because an effect's piece is found by its bone
    // and need not bear the reference as its name.
    for (const VisualStateEntry& entry : entries_)
        if (entry.target.Get() == entity)
            return true;
    const string& raw = entity->RawId().Text();
    return std::any_of(descs_.begin(), descs_.end(),
                       [&](const VisualStateDesc& desc) { return desc.reference.str() == raw; });
}

// Waiting entries are tried at once instead of on the next quant, and the new piece takes on the
// building's current texture state.
void VisialStateManager::Attached(xEntity::eEntity* entity)
{
    Wake();
    piecesChanged_ = true;
    for (size_t i = 0; i < entries_.size();) {
        if (entries_[i].state == VisualStateEntry::kWaiting) {
            Start(entries_[i]);
            if (entries_[i].state == VisualStateEntry::kReady) {
                entries_.erase(entries_.begin() + std::ptrdiff_t(i));
                continue;
            }
        }
        ++i;
    }
    if (auto* mods = Extender<xEntity::eTexModder>(entity))
        mods->Single(textureState_);
}

void VisialStateManager::Detached(const xEntity::eEntity* entity)
{
    Wake();
    piecesChanged_ = true;
    for (size_t i = 0; i < entries_.size();) {
        VisualStateEntry& entry = entries_[i];
        // The entity can be the piece an entry runs on or the spawned effect itself; both end the
        // entry's run.
        if (entry.state != VisualStateEntry::kRunning ||
            (entry.target.Get() != entity && entry.effect.Get() != entity)) {
            ++i;
            continue;
        }
        const VisualStateDesc& desc = descs_[entry.desc];
        // Without detachOff the effect or animation is left as it is, and the manager just lets go
        // of it.
        if (desc.detachOff)
            Stop(entry);
        if (!desc.looped) {
            entries_.erase(entries_.begin() + std::ptrdiff_t(i));
            continue;
        }
        // A looped entry goes back to waiting with its links cleared, so the next quant can start
        // it on another matching piece.
        entry.effect = nullptr;
        entry.target = nullptr;
        entry.state = VisualStateEntry::kWaiting;
        ++i;
    }
}

void VisialStateManager::OnNotify(xEntity::eNotify& notify)
{
    if (uint32_t(notify) == xEntity::NOTIFY_OWNER_SET) {
        // Starts from the state the owner's modder already has, so that Fire's comparison does not
        // apply that state again.
        if (const auto* mods = Extender<xEntity::eTexModder>(Owner()))
            textureState_ = mods->Single();
        return;
    }
    if (Notify<xEntity::NC_Quant>())
        Quant();
    else if (Notify<xEntity::NC_Downlink>())
        Attached(static_cast<const xEntity::NC_Downlink&>(notify).entity);
    else if (Notify<xEntity::NC_DownlinkDetach>())
        Detached(static_cast<const xEntity::NC_DownlinkDetach&>(notify).entity);
    else if (Notify<xEntity::NC_Rix>()) {
    }
}

void VisialStateManager::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const VisialStateManager*>(prototype);
    if (!source)
        return;
    CopyDescription(*source);
}

// Entries hold indexes into descs_, so the list must not be replaced while entries exist.
// Condition, timers and entries are not copied: each building starts with its own.
void VisialStateManager::CopyDescription(const VisialStateManager& prototype)
{
    descs_ = prototype.descs_;
    idleHealth_ = prototype.idleHealth_;
    idleDelay_ = prototype.idleDelay_;
}

}  // namespace Game
