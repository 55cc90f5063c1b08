// The chassis manager's chassis, switches and notifications.
#include "features/chassis_manager.h"

#include <algorithm>
#include <cstring>

#include "base/debug.h"
#include "base/format.h"
#include "geometry/matrix34.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"
#include "scene/land/land_queries.h"

namespace xEntity {

namespace {

// Keeps a list of chassis for one entity and attaches one of them at a time. UpdateSwitch, a
// spawn, SwitchAirborne and the choice in RIX_Handle all go through Switch, which can transfer
// state, and on to SetCurrent, which sets current_ and calls Attach. The list and the entity hold
// separate references, so a chassis that is switched off lives on in the list. Quants are asked
// for by WatchSwitch and given up when its watch ends.
constexpr xDebug::eWhere kUnknownChassis{"chassis_manager", 110};

// The sub-names of the manager's chassis, the choices of "current"; a
// chassis without one shows as an empty text.
void Subnames(xRix::eBrowseItems& items, const void* data, xRix::eGetItemsReason)
{
    // One entry per chassis, nameless ones included, keeps the positions equal to the indices of
    // "current".
    for (const eChassis* chassis : static_cast<const eChassisManager*>(data)->List())
        items.items.push_back(chassis->Subname() ? chassis->Subname() : "");
}

bool SubnameIs(const eChassis* chassis, const char* name)
{
    const char* sub = chassis->Subname();
    return sub && name && std::strcmp(sub, name) == 0;
}

}  // namespace

eChassisManager::~eChassisManager()
{
    for (eChassis*& chassis : chassis_)
        ReleaseReference(chassis);
}

eChassisManager* ChassisManager(const eEntity* entity)
{
    return entity ? dynamic_cast<eChassisManager*>(entity->ExtenderFind("chassis_manager")) : nullptr;
}

eChassis* eChassisManager::FindChassis(const char* name) const
{
    for (eChassis* chassis : chassis_)
        if (SubnameIs(chassis, name))
            return chassis;
    return nullptr;
}

eChassis* eChassisManager::GetChassis(const char* name)
{
    if (eChassis* found = FindChassis(name))
        return found;
    const std::string full = std::string(eChassis::BaseName()) + "." + (name ? name : "");
    eExtender* made = eExtender::Create(full.c_str());
    auto* chassis = dynamic_cast<eChassis*>(made);
    if (!chassis) {
        delete made;
        xDebug::Error(kUnknownChassis, format("Unknown chassis '%1%'") % (name ? name : ""));
    }
    chassis->SetOwner(Owner());
    Append(chassis);
    return chassis;
}

void eChassisManager::Append(eChassis* chassis)
{
    chassis->DisableStore(true);
    chassis_.push_back(chassis);
}

eChassis* eChassisManager::Attached() const
{
    if (!Owner())
        return nullptr;
    auto* chassis = static_cast<eChassis*>(Owner()->ExtenderFind(eChassis::FastId()));
    // A chassis the entity has from elsewhere counts as none, so Attach does not release a
    // reference that the manager did not take.
    return std::find(chassis_.begin(), chassis_.end(), chassis) != chassis_.end() ? chassis : nullptr;
}

// The table holds a reference of its own to the attached chassis, so that
// whichever of the two lets go last deletes it.
void eChassisManager::Attach(eChassis* chassis)
{
    if (!Owner() || !Owner()->Extenders())
        return;
    // The old chassis must be looked up before Replace, after which the entity holds the new one.
    // Its reference is let go last.
    eChassis* old = Attached();
    if (old == chassis)
        return;
    if (chassis) {
        chassis->AddReference();
        chassis->SetOwner(Owner());
    }
    Owner()->Extenders()->Replace(eChassis::BaseName(), chassis);
    if (old)
        ReleaseReference(old);
}

void eChassisManager::SetCurrent(eChassis* chassis)
{
    const auto found = std::find(chassis_.begin(), chassis_.end(), chassis);
    current_ = chassis && found != chassis_.end() ? int32_t(found - chassis_.begin()) : -1;
    Attach(chassis);
}

void eChassisManager::Switch(eChassis* chassis, bool transfer)
{
    eEntity* entity = Owner();
    if (!chassis || !entity)
        return;
    eChassis* old = Attached();
    if (old == chassis)
        return;
    // State is handed over while the old chassis is still attached.
    if (transfer && old) {
        chassis->OnSwitch(old);
        old->OnSwitchOff();
    }
    SetCurrent(chassis);
    if (chassis->Broken())
        return;
    // The placement is computed again from position and heading once the new chassis is attached,
    // and set after the skeleton and selection notices. A broken chassis skips all this.
    const Vec3 position = entity->Position();
    const Vec3 forward = entity->Orientation().AxisX();
    Matrix34 placement = Matrix34::ID;
    placement.Position() = position;
    entity->GetPlacement(placement, &position, &forward);
    NC_Skeleton().Send(entity);
    NC_Selection().Send(entity);
    entity->SetPlacementMatrix(placement, PC_ALL, nullptr);
}

void eChassisManager::UpdateSwitch()
{
    eChassis* exit = nullptr;
    eChassis* land = nullptr;
    for (eChassis* chassis : chassis_) {
        // Both searches take the first match in list order, so that order decides between chassis
        // whose conditions overlap.
        if (watching_ && !exit && chassis->TestSwitch(true))
            exit = chassis;
        if (!land && chassis->TestSwitch(false))
            land = chassis;
    }
    if (watching_ && exit != land && Owner()) {
        const Vec2 here(Owner()->Position().x, Owner()->Position().y);
        // The chassis for leaving water holds while the land lies no more than 0.1 below the
        // watched altitude: from 5.0, land at 4.95 keeps it, while land at 4.8 ends the watch and
        // the plain land test decides.
        if (exit && watchAltitude_ - 0.1f <= xScene::LandAltitude(here)) {
            Switch(exit, true);
            return;
        }
    }
    if (watching_) {
        watching_ = false;
        QuantUse(false);
    }
    // With no match land is null, and Switch leaves the present chassis.
    Switch(land, true);
}

void eChassisManager::WatchSwitch()
{
    // The very low altitude lets the first UpdateSwitch pass its height test; the land's real
    // altitude is recorded afterwards for the quants that follow.
    watchAltitude_ = -1e38f;
    watching_ = true;
    QuantUse(true);
    UpdateSwitch();
    if (Owner())
        watchAltitude_ = xScene::LandAltitude(Vec2(Owner()->Position().x, Owner()->Position().y));
}

void eChassisManager::SwitchAirborne() { Switch(FindChassis(airborneStart_ ? "airborne" : "wheel"), true); }

void eChassisManager::OnNotify(eNotify& notify)
{
    if (notify.code == NOTIFY_OWNER_SET) {
        for (eChassis* chassis : chassis_)
            chassis->SetOwner(Owner());
        return;
    }
    if (Notify<NC_Spawn>()) {
        QuantUse(false);
        for (eChassis* chassis : chassis_)
            chassis->OnSpawn();
        // Without a valid index the land chooses. A valid one is attached without transfer of
        // state, and its sub-name decides airborneStart_, which a completed landing clears.
        if (current_ < 0 || size_t(current_) >= chassis_.size()) {
            UpdateSwitch();
        } else {
            eChassis* current = chassis_[size_t(current_)];
            Switch(current, false);
            airborneStart_ = SubnameIs(current, "airborne");
        }
    } else if (Notify<NC_Destroy>()) {
        current_ = -1;
        // Detaching gives up the entity's reference, but the chassis still stand in the list, so
        // the notice is passed to each of them here.
        Attach(nullptr);
        for (eChassis* chassis : chassis_)
            chassis->OnNotify(notify);
    } else if (Notify<NC_Quant>() || Notify<NC_Terrain>()) {
        UpdateSwitch();
    } else if (NotifyBefore<NC_Rix>(eChassis::BaseName())) {
    }
}

void eChassisManager::RIX_Handle()
{
    // Editing a copy leaves current_ to SetCurrent and lets the comparison below find a change.
    int32_t current = current_;
    const xRix::eValueInfo choice = xRix::MakeSelectInfoEx(&Subnames, this);
    xRix::Param("current", current, &choice);
    if (current == current_)
        return;
    // An index outside the list switches to nothing.
    if (current >= 0 && size_t(current) < chassis_.size())
        Switch(chassis_[size_t(current)], true);
}

}  // namespace xEntity
