// The building piece's notices and its quant: attaching a loaded piece,
// fading in and out, the broken piece's settling (its jitter test) and
// fading, the quiet countdown and the height stop. The notices sit here
// with the quant, so that the quant's step is inlined into them.
#include <cmath>

#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_building_section.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_visial_state_manager.h"
#include "game/weapon/weapon_missile.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_bones.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_physics_simulator_rigid.h"
#include "scene/entity/entity_spawn.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volume_ables.h"
#include "scene/entity/entity_volumes.h"

namespace Game {
namespace {

// A velocity sample below this size says nothing of jitter.
constexpr float kJitterSpeed = 0.05f;
// A component jitters once its counter passes this.
constexpr int kJitterCount = 3;
constexpr uint32_t kJitterWindowMs = 50;

// Whether the deadline has come; 0 stands for none, which has.
bool Passed(uint32_t deadline, uint32_t now) { return deadline == 0 || int32_t(now - deadline) >= 0; }

}  // namespace

// The quant and its fading are inlined into the notice: no call of their
// own per quant.
[[gnu::always_inline]] inline bool BuildingPiece::Fade(float delta, uint32_t now)
{
    if (wanishing && (!scaffold || Passed(timer, now))) {
        const float alpha = alpha_ - delta * kVanishRate;
        if (forceVanishing || alpha <= 0.0f) {
            SetAlpha(0.0f);
            HideQuietly();
            DeleteSelf();
            return false;
        }
        SetAlpha(alpha);
    }
    if (appearing && !is_static) {
        // The entity is told only of a change.
        if (!shown_) {
            Owner()->Visible(true);
            shown_ = true;
        }
        const float alpha = alpha_ + delta * kAppearRate;
        if (alpha >= 0.99f - delta * 0.5f) {
            SetAlpha(1.0f);
            appearing = false;
            Smoke(xEntity::PVC_STOP);
            if (!broken) {
                quietCountdown = kQuietQuants;
                QuantUse(true);
            }
            if (Building* building = Extender<Building>(ownerbuilding.Get()))
                building->PieceAppeared(Owner());
        } else {
            SetAlpha(alpha);
        }
    }
    return true;
}

[[gnu::always_inline]] inline void BuildingPiece::Quant()
{
    xEntity::eEntity* owner = Owner();
    if (!owner)
        return;
    // The position is read last; its line comes while the piece fades.
    __builtin_prefetch(&owner->Position());
    if (!live_) {
        if (!owner->Spawned() || owner->Deleting())
            return;
        live_ = true;
    }
    const uint32_t now = eQuantImpl::current;
    const float delta = eQuantImpl::delta;
    if (!attached) {
        xEntity::eEntity* building = ownerbuilding.Get();
        if (!building) {
            // A piece still hanging on its building waits for the building's
            // sort to attach it; one without any building goes.
            if (lostOwner_ || !Extender<Building>(BuildingEntity()))
                DeleteSelf();
            return;
        }
        Attach(building, placename);
    }
    // Counted before this quant's fading, so that a piece that appears now
    // quants kQuietQuants more times.
    if (quietCountdown > 0 && !broken && !scaffold && --quietCountdown == 0 && !IsAnimating() && !wanishing)
        QuantUse(false);
    if (!Fade(delta, now))
        return;
    if (broken && !Settle(delta, now))
        return;
    if (!ownerbuilding.Get()) {
        DeleteSelf();
        return;
    }
    if (owner->Position().z >= Missile::vhMaxHeight && xEntity::xPhysics::Simulating(owner))
        StopBody(false);
}

void BuildingPiece::OnNotify(xEntity::eNotify& notify)
{
    if (uint32_t(notify) == xEntity::NOTIFY_OWNER_SET) {
        if (Owner())
            OnOwnerSet();
        return;
    }
    // The quant runs only while the piece has work: it starts disabled.
    if (Notify<xEntity::NC_Quant>(xEntity::eNF_Disabled)) {
        Quant();
    } else if (Notify<xEntity::NC_Overlap>()) {
        const auto& overlap = static_cast<const xEntity::NC_Overlap&>(notify);
        xEntity::eEntity* a = overlap.a ? overlap.a->Owner() : nullptr;
        xEntity::eEntity* b = overlap.b ? overlap.b->Owner() : nullptr;
        OnOverlap(a == Owner() ? b : a);
    } else if (Notify<xEntity::NC_DownlinkDetach>()) {
        // An effect or part linked to the piece came off: the building's
        // manager drops or re-seeks the entries that ran on it.
        if (VisialStateManager* states = Extender<VisialStateManager>(BuildingEntity()))
            states->PieceLinkDetached(static_cast<const xEntity::NC_DownlinkDetach&>(notify).entity);
    } else if (Notify<xEntity::NC_Visible>()) {
        shown_ = Owner() && Owner()->Visible();
    } else if (Notify<xEntity::NC_Delete>()) {
        live_ = false;
    } else if (Notify<xEntity::NC_Spawn>()) {
        live_ = false;
        shown_ = false;
        if (!(built && !is_static && level == 0))
            HideQuietly();
    } else if (Notify<xEntity::NC_Destroy>()) {
        if (Building* building = Extender<Building>(ownerbuilding.Get()))
            building->RemovePiece(Owner());
    }
}

bool BuildingPiece::Jitters(Jitter& jitter, float sample, uint32_t now) const
{
    if (std::fabs(sample) < kJitterSpeed)
        return jitter.count > kJitterCount;
    const bool even = (jitter.count & 1) == 0;
    if ((sample > 0.0f) == even) {
        ++jitter.count;
        jitter.deadline = now + kJitterWindowMs;
        jitter.deadlineSet = true;
    } else if (jitter.deadlineSet && int32_t(now - jitter.deadline) >= 0) {
        jitter.deadlineSet = false;
        jitter.count = even ? 0 : 1;
    }
    return jitter.count > kJitterCount;
}

bool BuildingPiece::Settle(float delta, uint32_t now)
{
    xEntity::eEntity* owner = Owner();
    const auto* simulator = xEntity::xPhysics::RigidSimulator(owner);
    const xEntity::xPhysics::eRigidBody* body = simulator ? simulator->Body() : nullptr;
    if (!jittered && body && simulator->Active()) {
        const Vec3& v = body->Velocity();
        const Vec3& w = body->AngularVelocity();
        const float samples[6] = {v.x, v.y, v.z, w.x, w.y, w.z};
        for (size_t i = 0; i < 6; ++i) {
            if (!Jitters(jitter_[i], samples[i], now))
                continue;
            jittered = true;
            for (xEntity::eVolume* volume : *xEntity::Volumes(owner)) {
                volume->Able(xEntity::VA_OVERLAP, false);
                volume->Able(xEntity::VA_CONTACT, false);
            }
            // One draw of the synced sequence: half the pieces stop here.
            if ((xRnd::randomizer->Next() >> 8) & 1u)
                StopBody(true);
            break;
        }
    }
    if (!Passed(timer, now) || (alpha_ <= 0.0f && !mayFreeze))
        return true;
    const float alpha = alpha_ - delta * kBrokenRate;
    if (alpha > 0.0f) {
        SetAlpha(alpha);
        return true;
    }
    SetAlpha(0.0f);
    HideQuietly();
    const Health* health = Extender<Health>(ownerbuilding.Get());
    if (health && health->Current() > 0.0f) {
        if (mayFreeze) {
            mayFreeze = false;
            xEntity::xPhysics::SimulationEnd(owner);
        }
        return true;
    }
    DeleteSelf();
    return false;
}

void BuildingPiece::StopBody(bool debris)
{
    xEntity::eEntity* owner = Owner();
    timer = 0;
    SetAlpha(0.0f);
    xEntity::xPhysics::SimulationEnd(owner);
    if (debris)
        xEntity::eSpawn(xEntity::xRaw::eId("building_broken_parts")).Position(owner->Position());
}

}  // namespace Game
