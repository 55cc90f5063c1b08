// The behaviour's quant: the update timer and its gate, the strategies'
// updates and the choice of the next task.
#include <algorithm>
#include <cstdint>

#include "base/debug.h"
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_motivator.h"
#include "game/ai/ai_mover.h"
#include "game/ai/ai_order.h"
#include "game/ai/ai_settings.h"
#include "game/ai/ai_task.h"
#include "game/ai/internal/ai_behaviour_motives.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/sound/sound_ask_manager.h"
#include "game/stdlib/stdlib_report.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_knockback.h"
#include "game/units/units_unit.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_quant_control.h"

namespace Game::AI {
namespace {

// Each quant either passes over a waiting unit or goes down UpdateRoad, which clears locks, starts
// the unit, tries the elixir and at last lets it think. Think applies a pending strategy and then
// updates the everyday or the golem side. Both sides run the current task and decide what follows
// when it ends. Waiting and QuantIdle read the same two timers, so a change to one condition must
// be matched in the other.
constexpr float kSafetyCheckPeriod = 0.8f;

// A draw of the generator in force, in [0, 1).
float Draw() { return float(xRnd::randomizer->Next()) / 16777216.0f; }

// A stopped timer is never due. With a deadline of 0xFFFFFFF0 and a clock of 0x10 the difference
// is 32, so the timer is due although the clock is the smaller number.
bool Due(const Utility::QuantTimer& timer)
{
    // Compared by unsigned difference: the clock wraps.
    return timer.IsSet() && int32_t(eQuantImpl::current - timer.deadline) >= 0;
}

float GameSpeed()
{
    // The scale applies only with this setting on and a quant control present; otherwise the
    // factor is 1 and the update period stays as set.
    if (!Settings::aiFix1)
        return 1.0f;
    const xScene::eQuantControl* control = xScene::eQuantControl::SE_Find();
    return control ? control->SpeedScale() : 1.0f;
}

// QuantTimer::Check, without the call while an armed timer is not due:
// that call would change nothing and answer false.
bool Ready(QuantTimer& timer, float period)
{
    return (!timer.Armed() || eQuantImpl::current >= timer.timer.due) && QuantTimer::Check(timer, period);
}

void ReportMotive() { ReportError(Behaviour::kMotiveWhere, "Udefined type <MotiveType>."); }

}  // namespace

void Behaviour::Quant()
{
    // Most quants of a started unit: neither timer due, nothing forced,
    // nothing locked; the road below would change nothing either. Such a
    // quant is passed over until a timer falls due, so it is told as soon
    // as the road has armed them again.
    if (Waiting()) {
        QuantIdle();
        return;
    }
    UpdateRoad();
    if (Waiting())
        QuantIdle();
}

// All conditions must hold together. A unit not yet started, locked or forced does not wait, nor
// does one whose elixir timer has not been armed.
bool Behaviour::Waiting() const
{
    return isStart_ && !lock_ && !isForce_ && elixirTimer_.Armed() && eQuantImpl::current < elixirTimer_.timer.due &&
           !Due(updateTimer_);
}

void Behaviour::QuantIdle()
{
    xEntity::eExtenders* table = Owner() ? Owner()->Extenders() : nullptr;
    if (!table || !sleepsBetweenUpdates_)
        return;
    // Until the elixir timer's due time or the update deadline, whichever
    // comes first: before both the test above answers the same.
    const uint32_t now = eQuantImpl::current;
    // Needs Waiting to have just answered true: both times then lie ahead, and the unsigned
    // subtraction cannot wrap to a huge span. With the elixir 900 ticks ahead and the update 400
    // ahead, the span is 400.
    uint32_t span = elixirTimer_.timer.due - now;
    if (updateTimer_.IsSet())
        span = std::min(span, updateTimer_.deadline - now);
    table->QuantIdle(this, now, std::min<uint32_t>(span, INT32_MAX));
    quantIdles_ = true;
}

void Behaviour::QuantWake()
{
    // The table is told only if it was told to idle before, so calling this at any time is
    // harmless.
    if (!quantIdles_)
        return;
    quantIdles_ = false;
    if (xEntity::eExtenders* table = Owner() ? Owner()->Extenders() : nullptr)
        table->QuantWake(this);
}

void Behaviour::ForceThink()
{
    // The flag alone would go unseen while the unit idles, so it is followed by a wake.
    isForce_ = true;
    QuantWake();
}

void Behaviour::UpdateRoad()
{
    if (!Alive() || !xScene::eScene::the || !xScene::eScene::the->GameMode())
        return;
    if (lock_) {
        // A locked unit stops here, except when the knockback lock is set, the unit has a
        // knockback extender and that knockback is no longer active.
        if (!(lock_ & kLockKnockback) || !Extender<Knockback>(Owner()) || Knockback::IsActive(Owner()))
            return;
        // The knockback landed without telling us.
        lock_ &= ~kLockKnockback;
        if (!lock_)
            Resume();
        if (Unit* unit = Extender<Unit>(Owner()))
            unit->UnlockInteract();
    }
    if (!isStart_) {
        // On the first run a strategy already asked for wins; with neither a new nor a current one
        // the unit begins with everyday.
        if (newStrategy_ != kNoStrategy) {
            ResetCurrentTask();
            ApplyNewStrategy();
        } else if (currentStrategy_ == kNoStrategy) {
            SetStrategy(string("everyday"));
        }
        isStart_ = true;
        const float t = 4.0f * Settings::behaviourUpdatePeriod;
        // Spreads out the first updates. With a period of 1 second t is 4 and u lies between -4
        // and 4, so the first update comes 2.4 to 9.6 seconds from now.
        const float u = t * (2.0f * Draw() - 1.0f);
        Utility::QuantTimer::Start(updateTimer_, 1.5f * t + 0.9f * u);
    }
    if (Ready(elixirTimer_, Settings::behaviourUseElixirPeriod) &&
        BehaviourMotives::Current(Owner()) == kWork)
        UseElixir({3, 4, 5});
    if (!isForce_ && !Due(updateTimer_))
        return;
    // A failed draw leaves both the force flag and the timer alone, so the next quant draws again.
    // With a frequency of 0.25 about one draw in four lets the unit think.
    if (Draw() > Settings::behaviourUpdateFrequency)
        return;
    // Cleared before Think, so that a ForceThink made during it still counts for the next quant.
    isForce_ = false;
    Think();
    Utility::QuantTimer::Start(updateTimer_, GameSpeed() * Settings::behaviourUpdatePeriod);
}

void Behaviour::Think()
{
    // A new strategy waits until the current task can be interrupted; until then the old strategy
    // goes on being updated.
    if (newStrategy_ != kNoStrategy && (!currentTask_ || currentTask_->CanInterrupt())) {
        ResetCurrentTask();
        ApplyNewStrategy();
    }
    // UpdateEveryday answers false only under another strategy. UpdateGolem then answers true when
    // it has nothing left to do, and the unit returns to everyday.
    if (!UpdateEveryday() && UpdateGolem()) {
        ResetCurrentTask();
        SetStrategy(string("everyday"));
    }
}

bool Behaviour::UpdateEveryday()
{
    if (currentStrategy_ != kEveryday)
        return false;
    xEntity::eEntity* unit = Owner();
    // The share lies between 0 and 0.5, so the hero's ask period varies from 1 to 1.5 times the
    // setting. The draw is made on every everyday update, whether or not the hero speaks.
    const float share = 0.5f * Draw();
    if (Ready(askTimer_, (1.0f + share) * Settings::behaviourHeroAskPeriod) &&
        EntityClasses::IsHero(unit) && currentTask_ && currentTask_->GetId() == GetTaskId("SearchAdventureTask") &&
        !isAttackMode_)
        Sound::AskManager::PlayAsk(unit, eTag("hero"));
    if (isSafetyMode_ && Due(safetyTimer_) && Ready(safetyCheckTimer_, kSafetyCheckPeriod) &&
        BehaviourMotives::AllSatisfied(unit)) {
        if (currentTask_ && currentTask_->CanInterrupt())
            ResetCurrentTask();
        ExitSafetyMode();
    }
    // The motive is read once, before the task runs, and the same value chooses the follow-up task
    // below.
    const int32_t motive = BehaviourMotives::Current(unit);
    if (!currentTask_)
        ChooseTask(motive);
    if (!currentTask_ || currentTask_->Update() == TaskStatus::Working)
        return true;
    Task* ended = currentTask_;
    if (ended->IsAccomplished()) {
        // An attack accomplished while the motive is relaxation does not count as that motive's
        // task.
        if (!(ended->GetId() == GetTaskId("AttackEntityTask") && motive == kRelaxation))
            BehaviourMotives::TaskDone(unit);
    } else if (ended->GetId() == GetTaskId("SleepTask") && fighter_.Get()) {
        // Sleep that ended without success while a fighter is known is answered by turning on that
        // fighter, not by choosing a task from the motive.
        ResetCurrentTask();
        HandleAttacker(false, false, 1, fighter_.Get());
        return true;
    }
    const char* id = ended->GetId();
    ResetCurrentTask();
    HandMotive(motive, id);
    return true;
}

void Behaviour::ChooseTask(int32_t motive)
{
    if (currentTask_)
        return;
    if (motive != kWork && motive != kRelaxation) {
        ReportMotive();
        return;
    }
    Mood("DEFAULT");
    HandMotive(motive, nullptr);
}

// Serves both a fresh choice, with a null id, and the follow-up to an ended task, whose id is
// passed on to the motive's handler. The unit is put back to walking before either handler runs.
void Behaviour::HandMotive(int32_t motive, const char* endedTaskId)
{
    if (motive != kWork && motive != kRelaxation) {
        ReportMotive();
        return;
    }
    if (eIMover* mover = CheckedExtender<eIMover>(Owner()))
        mover->SetMoveMode(MoveMode::Walk);
    if (motive == kWork)
        OnWorkMotive(endedTaskId);
    else
        OnRelaxationMotive(endedTaskId);
}

// True means that golem has nothing more to do: another strategy is in force, there is no task, or
// the task ended with no order waiting.
bool Behaviour::UpdateGolem()
{
    if (currentStrategy_ != kGolem)
        return true;
    if (isSafetyMode_)
        ExitSafetyMode();
    if (!currentTask_)
        return true;
    if (currentTask_->Update() == TaskStatus::Working)
        return false;
    if (!order_)
        return true;
    ResetCurrentTask();
    // The order is moved out first, so order_ is already empty when ExecuteOrder runs and may be
    // filled anew, while the local keeps the running order alive.
    const std::unique_ptr<Order> order = std::move(order_);
    ExecuteOrder(*order);
    return false;
}

}  // namespace Game::AI
