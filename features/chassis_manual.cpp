// Manual control of a driven chassis and the crew that drives it.
#include "features/chassis.h"

#include "base/debug.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_linker.h"

namespace xEntity {

namespace {

// Keeps the held manual commands as bits of command_, beside the bit for manual control itself,
// and lets them decide when the chassis asks for its driver. Switching manual control on or off
// ends in OnManual, which frees the driver and clears the held commands. Without an owner
// DriverRequest does nothing.
constexpr xDebug::eWhere kUnknownCommand{"chassis", 300};
// A chassis asks for its driver with the most urgent job.
constexpr ePlacerJob kDriverJob = 1;

}  // namespace

void eChassis::ManualCommand(eManualCommand command, bool on)
{
    if (!Owner())
        return;
    if (command < MC_Forward || command > MC_TurnOther)
        xDebug::Error(kUnknownCommand, "unknown manual command");
    const uint32_t bit = 1u << command;
    command_ = on ? command_ | bit : command_ & ~bit;
    // A disabled direction is cleared after the new bit is set, so holding its command leaves
    // nothing pending for it.
    if (DisableBackward())
        command_ &= ~(1u << MC_Backward);
    if (DisableForward())
        command_ &= ~(1u << MC_Forward);
    DriverRequest(ManualCommandPending() != 0);
}

void eChassis::Manual(bool on)
{
    if (!Owner() || on == Manual())
        return;
    command_ = on ? command_ | kManualOn : command_ & ~kManualOn;
    OnManual();
}

void eChassis::OnManual()
{
    DriverRequest(false);
    command_ &= ~kCommandBits;
    NC_Selection().Send(Owner());
}

void eChassis::DropManual()
{
    // A second drop ends here, so the change notice goes out once even when several notifications
    // ask for the drop.
    if (!Manual())
        return;
    if (Owner()) {
        command_ &= ~kManualOn;
        OnManual();
    }
    NC_EntityChanged(EntityChangeManual()).Send(Owner());
}

void eChassis::DriverRequest(bool on)
{
    if (!Owner())
        return;
    if (on)
        Placer(Owner())->CrewRequest(driver_, PLACER_LOCK_SHARED);
    else
        Placer(Owner())->CrewFree(driver_);
}

bool eChassis::MoveAble() const
{
    return Working() && !Linked(Owner()) && modeLimit_ != MM_None && Placer(Owner())->CrewAvailable(driver_);
}

bool eChassis::MoveAbleAfterDriverRequest() const
{
    return Working() && Placer(Owner())->CrewAvailableAfterRequest(driver_);
}

void eChassis::SetDriver(const eCrew& crew)
{
    driver_.places = crew.places;
    driver_.job = crew.job;
    driver_.id = crew.id;
    if (Owner())
        Placer(Owner())->CrewRegister(driver_, kDriverJob);
}

void eChassis::OnSpawn()
{
    // SetDriver registers the driver only when there is an owner; one set earlier is registered
    // here.
    Placer(Owner())->CrewRegister(driver_, kDriverJob);
}

}  // namespace xEntity
