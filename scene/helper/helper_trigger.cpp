/*
 * Takes a trigger from its periodic check to its action. When a check is due, Quant asks Holds and
 * passes the result to On, which sets the flag, runs the action on turning on and resets the
 * condition on turning off. Both components come from process-wide creators read at construction,
 * so a creator set later does not affect existing triggers.
 */
#include "scene/helper/helper_trigger.h"

#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "scene/helper/helper_triggers.h"

namespace xHelper {

template <>
eTrigger::eComponent<eTrigger::eCondition>::eCreator& eTrigger::eComponent<eTrigger::eCondition>::Creator()
{
    static eCreator creator = nullptr;
    return creator;
}

template <>
eTrigger::eComponent<eTrigger::eAction>::eCreator& eTrigger::eComponent<eTrigger::eAction>::Creator()
{
    static eCreator creator = nullptr;
    return creator;
}

eTrigger::eCondition::~eCondition() = default;

void eTrigger::eCondition::Init() {}

void eTrigger::eCondition::Reset() {}

eTrigger::eAction::~eAction() = default;

eTrigger::eTrigger()
{
    if (auto create = eComponent<eCondition>::Creator())
        condition_.reset(create());
    if (auto create = eComponent<eAction>::Creator())
        action_.reset(create());
}

eTrigger::~eTrigger() = default;

const char* eTrigger::RIX_Name() const { return "trigger"; }

void eTrigger::On(bool on)
{
    if (Disabled() || on == On())
        return;
    Flag(TF_On, on);
    if (on && action_)
        action_->Execute(this);
    // The flag is read again, not the argument: the action may have turned the trigger off
    // meanwhile.
    if (!On() && condition_)
        condition_->Reset();
}

void eTrigger::Init()
{
    if (condition_)
        condition_->Init();
}

// Without a condition an enabled trigger fires at its first check.
bool eTrigger::Holds() const { return !condition_ || condition_->Evaluate(); }

void eTrigger::Quant()
{
    const uint32_t now = eQuantImpl::current;
    // The product is taken in 64 bits to avoid overflow; a draw of 8388608 gives 8388608 * 250 >>
    // 24 = 125 ms.
    if (checkTime_ == 0) {
        // The triggers' checks spread over the period.
        const uint32_t phase = uint32_t(uint64_t(xRnd::randomizer->Next()) * kCheckPeriod >> 24);
        checkTime_ = now + phase;
        // 0 means not started: a start at time 0 with no phase waits a
        // millisecond.
        if (checkTime_ == 0)
            checkTime_ = 1;
    } else if (int32_t(now - checkTime_) < 0) {
        // The signed difference survives the clock's wrap: now 5 against 4294967290 gives 11, so
        // that check is due.
        return;
    } else {
        // Counted from the due time, not from now, so a late quant does not shift the rhythm.
        checkTime_ += kCheckPeriod;
    }
    if (Disabled())
        return;
    if (Autoreset())
        On(Holds());
    else if (!On() && Holds())
        On(true);
}

eTrigger* eTrigger::Find(const eRemapableId& id)
{
    eTriggers* table = eTriggers::Get();
    return table ? table->Find(id) : nullptr;
}

}  // namespace xHelper
