// The visit's phase changes and the unit's fading at the door.
#include "game/ai/tasks/tasks_use_building_movement.h"

#include <algorithm>

#include "base/console.h"
#include "game/ai/ai_settings.h"
#include "game/units/units_fx_attachment.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_opacity.h"

namespace Game::AI {
namespace {

// Attached effects are shown above this visibility and hidden below it.
constexpr float kEffectsVisibility = 0.1f;

}  // namespace

// Runs a building visit as a small state machine tied to the unit's opacity. UpdateVisibility
// moves visibility_ according to the phase, while Enter, FinishGoOut and FinishEvacuation refuse
// to change the phase until the fade has reached its end. A fading unit therefore gets in or out
// only if UpdateVisibility keeps being called between the attempts. Abandon leaves this order from
// any phase and restores full visibility itself.
UseBuildingMovement::UseBuildingMovement(bool changeVisible)
    : visibility_(Settings::useBuildingMaxVisibility), changeVisible_(changeVisible)
{
}

UseBuildingMovement::~UseBuildingMovement() = default;

void UseBuildingMovement::Expect(bool holds, const char* expectation, const xDebug::eWhere& where,
                                 const xEntity::eEntity* unit)
{
    if (holds)
        return;
    // A missing unit is written as NULL with actor 65535, so the report works without one.
    xConsole::eWriter(3) << "\"" << expectation << "\" <=> Entity: \"" << (unit ? xEntity::Name(unit) : string("NULL"))
                         << "\"; actor: " << unsigned(unit ? unit->ActorId() : 0xFFFF) << " (" << where.file
                         << ", " << where.line << ")." << xConsole::endl;
}

void UseBuildingMovement::ExpectPhase(Phase phase, const char* expectation, const xDebug::eWhere& activeWhere,
                                      const xDebug::eWhere& phaseWhere, const xEntity::eEntity* unit) const
{
    // Both expectations are tested on their own: when no visit is running, each fails and writes
    // its own line.
    Expect(IsActive(), "IsActive()", activeWhere, unit);
    Expect(phase_ == phase, expectation, phaseWhere, unit);
}

bool UseBuildingMovement::Fading(bool out) const
{
    if (!changeVisible_)
        return false;
    // Waiting for the exact limit works because UpdateVisibility clamps to these same settings and
    // so lands on them.
    return out ? visibility_ > Settings::useBuildingMinVisibility : visibility_ < Settings::useBuildingMaxVisibility;
}

void UseBuildingMovement::Start(xEntity::eEntity* unit)
{
    Expect(!IsActive(), "!IsActive()", kStartWhere, unit);
    // The visibility is not reset: a unit that is still partly faded goes on from where it stands.
    phase_ = kGoTo;
}

void UseBuildingMovement::GoOut(xEntity::eEntity* unit)
{
    ExpectPhase(kInside, "IsInsideBuilding()", kGoOutActiveWhere, kGoOutPhaseWhere, unit);
    phase_ = kGoOut;
}

void UseBuildingMovement::OnEnter(xEntity::eEntity*, xEntity::eEntity*) {}
void UseBuildingMovement::OnLeave(xEntity::eEntity*, xEntity::eEntity*) {}
void UseBuildingMovement::OnEvacuated(xEntity::eEntity*, xEntity::eEntity*) {}
bool UseBuildingMovement::CanLeave(xEntity::eEntity*, xEntity::eEntity*) { return true; }

void UseBuildingMovement::Evacuate(xEntity::eEntity* unit)
{
    ExpectPhase(kGoTo, "IsGoToBuilding()", kEvacuateActiveWhere, kEvacuatePhaseWhere, unit);
    // A unit turned back halfway fades in from its present visibility, without a jump.
    phase_ = kEvacuation;
}

bool UseBuildingMovement::Enter(xEntity::eEntity* unit)
{
    // The fade is tested before the phase, so the repeated attempts during the fade write nothing
    // to the console.
    if (Fading(true))
        return false;
    ExpectPhase(kGoTo, "IsGoToBuilding()", kEnterActiveWhere, kEnterPhaseWhere, unit);
    phase_ = kInside;
    return true;
}

bool UseBuildingMovement::FinishGoOut(xEntity::eEntity* unit)
{
    if (Fading(false))
        return false;
    ExpectPhase(kGoOut, "IsGoOutBuilding()", kFinishGoOutActiveWhere, kFinishGoOutPhaseWhere, unit);
    phase_ = kNone;
    return true;
}

bool UseBuildingMovement::FinishEvacuation(xEntity::eEntity* unit)
{
    if (Fading(false))
        return false;
    ExpectPhase(kEvacuation, "IsEvacuationBuilding()", kFinishEvacuationActiveWhere, kFinishEvacuationPhaseWhere,
                unit);
    phase_ = kNone;
    return true;
}

void UseBuildingMovement::Abandon(xEntity::eEntity* unit)
{
    // Cleared before the early return, so the visit ends even when there is no opacity to restore.
    phase_ = kNone;
    if (!changeVisible_ || visibility_ == Settings::useBuildingMaxVisibility)
        return;
    // Written at once: no update follows a visit given up.
    const float most = Settings::useBuildingMaxVisibility;
    if (unit) {
        *xEntity::xOpacity::Get(this, unit) = most;
        // Effects are switched on only if the fade had gone below the threshold: from 0.05 up to 1
        // they are shown again, from 0.4 they are left alone.
        if (visibility_ < kEffectsVisibility && most > kEffectsVisibility)
            if (FXAttachment* effects = FXAttachment::Get(unit))
                effects->ShowFX(true);
    }
    // Set last because the threshold test above needs the old value, and set without a unit too,
    // so that the next visit starts fully visible.
    visibility_ = most;
}

void UseBuildingMovement::UpdateVisibility(xEntity::eEntity* unit)
{
    if (!changeVisible_ || !unit)
        return;
    const float old = visibility_;
    const float least = Settings::useBuildingMinVisibility;
    const float most = Settings::useBuildingMaxVisibility;
    // A fade time that is not positive would divide by zero: the fade
    // completes at once.
    const float time = Settings::disappearanceTimeInBuilding;
    const bool atOnce = !(time > 0.0f);
    // The step is an absolute amount of visibility: a delta of 0.05 and a time of 2 give 0.025 a
    // call, so a span of 1 takes 40 calls.
    const float step = atOnce ? 0.0f : eQuantImpl::delta / time;
    // Only these phases move the visibility; inside, or with no visit, it holds its value.
    if (phase_ == kGoTo && visibility_ > least)
        visibility_ = atOnce ? least : std::max(visibility_ - step, least);
    else if ((phase_ == kGoOut || phase_ == kEvacuation) && visibility_ < most)
        visibility_ = atOnce ? most : std::min(visibility_ + step, most);
    // A loaded value equals the old one and would never reach the unit without dirty_, which
    // forces one write.
    if (visibility_ == old && !dirty_)
        return;
    dirty_ = false;
    *xEntity::xOpacity::Get(this, unit) = visibility_;
    // The old value is compared inclusively, so stopping exactly on the threshold loses no change:
    // 0.12 to 0.1 does nothing, then 0.1 to 0.08 hides the effects.
    const bool shown = old <= kEffectsVisibility && visibility_ > kEffectsVisibility;
    const bool hidden = old >= kEffectsVisibility && visibility_ < kEffectsVisibility;
    if (shown || hidden)
        if (FXAttachment* effects = FXAttachment::Get(unit))
            effects->ShowFX(shown);
}

}  // namespace Game::AI
