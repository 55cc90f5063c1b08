// The missile's set-up, curve, flight and arrival.
#include "game/weapon/weapon_missile.h"

#include <algorithm>
#include <cmath>

#include "game/ai/ai_attacker.h"
#include "game/buildings/buildings_building.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_action_effects_applier.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "script/atom.h"

namespace Game {
namespace {

float Horizontal2(const Vec3& a, const Vec3& b)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return dx * dx + dy * dy;
}

class MaxHeightAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue*, const xRix::eValue* begin, const xRix::eValue* end, void*, void**) const override
    {
        // The current height is the starting value, and a missing or unconvertible argument leaves
        // the limit as it was.
        float height = Missile::vhMaxHeight;
        if (begin != end && ConvertArg<float>(&height, begin[0], ""))
            Missile::vhMaxHeight = height;
        return nullptr;
    }
};

}  // namespace

float Missile::vhMaxHeight = 200.0f;

xScript::eAtom* Missile::MakeMaxHeightCommand() { return new MaxHeightAtom; }

Missile::Missile() = default;
Missile::~Missile() = default;

int Missile::FastId()
{
    // The id is taken on the first call and then shared by every Missile.
    static const int id = xEntity::NextFastId();
    return id;
}

void Missile::SetHits(const HitRecords& hits)
{
    damages = hits;
}

void Missile::Setup(const Vec3& start, xEntity::eEntity* aim, const HitRecords& hits, float speed)
{
    // A missile in flight ignores the whole call, its new hits and speed included.
    if (active)
        return;
    startpt = start;
    SetHits(hits);
    velocity = speed;
    target = aim;
    if (!aim) {
        xDebug::Warning(0, kWhere, "Info for setup missile is not complete. Canceling");
        return;
    }
    if (!damages.empty()) {
        // FitCurve aims at everything but buildings, so a building's aim point is taken here, when
        // the first hit's archer is attacking that same building.
        const Attacker* attacker = Attacker::Get(damages[0].archer.Get());
        if (attacker && attacker->Attacking() && attacker->Target() == aim)
            targetpt = Attacker::AimPoint(aim);
    }
    active = true;
    flown = 0.0f;
    FitCurve();
}

void Missile::FitCurve()
{
    // With no target entity, or with a building, targetpt stays put and the missile flies on to
    // the last aim point.
    const xEntity::eEntity* aim = target.Get();
    if (aim && !Extender<Building>(aim))
        targetpt = Attacker::AimPoint(aim);
    const float d2 = Horizontal2(startpt, targetpt);
    // The height over the horizontal distance s is startpt.z + k * s - alphafactor * s * s, and k
    // is solved so that the curve meets targetpt.z at s = D. For a level shot with D = 10, d2 is
    // 100, alphafactor about 0.012 and k about 0.12, which puts the peak about 0.3 up at s = 5.
    alphafactor = 0.01f * std::pow(d2, 0.04f);
    // At D = 0 the missile arrives before the curve is used: a level one.
    const float d = std::sqrt(d2);
    k = d > 0.0f ? (alphafactor * d2 + targetpt.z - startpt.z) / d : 0.0f;
}

void Missile::Step(float dt)
{
    xEntity::eEntity* entity = Owner();
    if (!entity)
        return;
    const Vec3 p = entity->Position();
    const float step = velocity * dt;
    float nx = targetpt.x - p.x;
    float ny = targetpt.y - p.y;
    const float n2 = nx * nx + ny * ny;
    const float h = std::sqrt(n2);
    flown += dt;
    // A target it cannot reach (outrun, or no speed) ends the flight here.
    if (step > h || p.z >= vhMaxHeight || flown > kFlightLimit) {
        Arrive();
        return;
    }
    // The division by h needs a length well above 0; closer than about 0.003 the direction is
    // arbitrary and the x axis serves.
    if (n2 > 1e-5f) {
        nx /= h;
        ny /= h;
    } else {
        nx = 1.0f;
        ny = 0.0f;
    }
    Vec3 c(p.x + nx * step, p.y + ny * step, p.z);
    if (parabolic) {
        // The distance is measured from the launch point, not from the last position, because the
        // curve is defined from there.
        const float s = std::sqrt(Horizontal2(startpt, c));
        c.z = startpt.z + k * s - alphafactor * s * s;
    }
    // Only the direction to c is kept: the entity moves by step along it, so a climbing or diving
    // missile keeps its speed instead of gaining some from the slope.
    Vec3 d = c - p;
    const float d2 = d.Norm2();
    if (d2 > 1e-10f)
        d *= 1.0f / std::sqrt(d2);
    else
        d = Vec3(0.0f, 0.0f, 1.0f);
    // For a unit d the angle to the x axis is the arc cosine of d.x; the clamp keeps a rounding
    // excess such as 1.0000001 from giving NaN.
    const float angle = std::acos(std::clamp(d.x, -1.0f, 1.0f));
    // The x axis crossed with d.
    Vec3 axis(0.0f, -d.z, d.y);
    // The axis vanishes when d lies along x, forwards or backwards; the K axis then serves for the
    // zero or half turn.
    const float a2 = axis.Norm2();
    if (a2 > 1e-10f)
        axis *= 1.0f / std::sqrt(a2);
    else
        axis = Vec3::K;
    Matrix33 turn;
    // Row vectors: the matrix turns by the negated angle.
    turn.SetAxisAngle(axis, -angle);
    entity->SetPlacementMatrix(Matrix34(turn, p + Vec3().SetScale(d, step)), xEntity::PC_ALL, this);
    // Fitting again after each move is what lets the next step follow a moving target.
    FitCurve();
}

void Missile::Arrive()
{
    // An inactive missile delivers no hits, yet its entity is deleted all the same.
    if (active)
        OnHit();
    if (xEntity::eEntity* entity = Owner())
        xEntity::Delete(entity, xEntity::DM_PLAIN);
}

void Missile::OnHit()
{
    SummonList summons;
    if (UnitActions::ActionLogicEffectsApplier::ApplyHits(damages, summons))
        UnitActions::AttachEventFx(effects);
}

void Missile::OnNotify(xEntity::eNotify& notify)
{
    eExtender::OnNotify(notify);
    if (Notify<xEntity::NC_Quant>()) {
        Step(eQuantImpl::delta);
    } else if (Notify<xEntity::NC_GetVelocity>()) {
        // A distance per quant, not per second, as the peers read it.
        if (active && Owner())
            static_cast<xEntity::NC_GetVelocity&>(notify).Value(
                Vec3().SetScale(Owner()->Orientation().AxisX(), velocity * eQuantImpl::delta));
    }
}

}  // namespace Game
