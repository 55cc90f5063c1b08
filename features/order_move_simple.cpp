// Turning, changing the movement type and mode, and waiting.
#include "base/format.h"
#include "features/chassis.h"
#include "features/order_move.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"

namespace xEntity::xOrder {

// Holds three small orders that work without a child order: a rotation passed on to the chassis, a
// change of movement type and mode, and a timed wait. Each does its work in Exec, which gets a
// start and then continues until it reports an end. Store and Load handle the fields in the same
// order, so a change to one needs the same change in the other. The functions at the end create
// the orders for the caller.
eRotate::eRotate(const eTarget& target, float angle)
{
    static_cast<eTarget&>(rotate_.target) = target;
    rotate_.angle = angle;
}

eReport eRotate::Exec(eCommand command)
{
    eChassis* chassis = Chassis(Owner());
    // Indexed by the command itself, so its order must match eC_Start, eC_Continue and eC_Stop;
    // the range test below keeps other commands from reading outside it.
    static const eChassisCommand commands[] = {CC_Start, CC_Continue, CC_Stop};
    if (command < eC_Start || command > eC_Stop)
        return eR_Failed;
    if (command == eC_Start) {
        Flag(eF_StopOnHalt, true);
        chassis->PatherState(PS_Rotating);
    } else if (command == eC_Stop) {
        chassis->PatherState(PS_Idle);
    }
    return eReport(OrderReportOf(chassis->PerformRotate(rotate_, commands[command])));
}

void eRotate::Store(xIo::xSdl::eWriter& writer) const
{
    rotate_.target.Store(writer);
    writer << int(rotate_.flag) << rotate_.angle;
}

void eRotate::Load(xIo::xSdl::eReader& reader)
{
    rotate_.target.Load(reader);
    rotate_.flag = reader.GetInt() != 0;
    rotate_.angle = reader.GetFloat();
}

eReport eMovementChange::Exec(eCommand command)
{
    eChassis* chassis = Chassis(Owner());
    if (chassis->Dummy())
        return eR_Done;
    if (command == eC_Start) {
        if (type_ != MT_None)
            chassis->SetMovementType(type_);
        if (mode_ != MM_None)
            chassis->SetMovementMode(mode_);
    }
    // A change of mode alone is never waited for.
    if (!wait_ || type_ == MT_None)
        return eR_Done;
    // If another type has been requested meanwhile, the awaited one is no longer being worked
    // towards, so the wait ends as failed.
    if (chassis->GetRequestedType() != type_)
        return eR_Failed;
    return chassis->GetMovementType() == type_ ? eR_Done : eR_Running;
}

void eMovementChange::Store(xIo::xSdl::eWriter& writer) const { writer << int(type_) << int(mode_); }

void eMovementChange::Load(xIo::xSdl::eReader& reader)
{
    type_ = eMovementType(reader.GetInt());
    mode_ = eMovementMode(reader.GetInt());
    // The stored form keeps no wait: a loaded change does not wait.
    wait_ = false;
}

// The start step already takes its share of time. A wait of 0.5 with steps of 0.25 has 0.25 left
// after the start and is done at the first continue; a wait of 0 is done at the start.
eReport eWait::Exec(eCommand command)
{
    if (command == eC_Start)
        remaining_ = duration_;
    else if (command != eC_Continue)
        return eR_Running;
    remaining_ -= eQuantImpl::delta;
    return remaining_ <= 0 ? eR_Done : eR_Running;
}

void eWait::Store(xIo::xSdl::eWriter& writer) const { writer << remaining_; }

void eWait::Load(xIo::xSdl::eReader& reader)
{
    // A loaded wait runs for the time that was left.
    remaining_ = reader.GetFloat();
    duration_ = remaining_;
}

void eWait::GetLocalDump(string& out) const { out += (format("%1% [%2%]") % remaining_ % duration_).str(); }

eOrder* Rotate(const eTarget& target, float angle) { return new eRotate(target, angle); }

eOrder* MovementChange(eMovementType type, eMovementMode mode, bool wait)
{
    return new eMovementChange(type, mode, wait);
}

eOrder* Wait(float seconds) { return new eWait(seconds); }

}  // namespace xEntity::xOrder
