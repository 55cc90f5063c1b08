#pragma once
// The chassis manager ("chassis_manager"): one entity owning several
// chassis (a waterborne and a wheeled one, an airborne and a wheeled one)
// and switching between them by their switch conditions. Only the current
// one is attached to the entity, under the name "chassis"; the manager owns
// and stores them all.
//
//     {chassis_manager {water {switch {terrain "water"}}} {wheel {switch {terrain not "water"}}}}
//     xEntity::eChassisManager* manager = xEntity::ChassisManager(entity);   // null without one
#include <cstdint>
#include <vector>

#include "features/chassis.h"
#include "features/features_api.h"
#include "scene/entity/entity_extender.h"

namespace xEntity {

class FEATURES_API eChassisManager : public eExtender {
public:
    eChassisManager() = default;
    eChassisManager(const eChassisManager&) = delete;
    eChassisManager& operator=(const eChassisManager&) = delete;
    // Lets go of every chassis.
    ~eChassisManager() override;

    // "current": the current index; a change switches with transfer.
    void RIX_Handle() override;
    uint32_t Options() const override { return 0; }
    const char* Name() const override { return "chassis_manager"; }
    void OnNotify(eNotify& notify) override;
    // Switches with transfer to "airborne" after an airborne start, else to "wheel".
    virtual void SwitchAirborne();

    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* base) const override;
    void MakeInstance(const eResource* base, unsigned long key) override;
    eResource* NewObject(unsigned long key) const override { return new eChassisManager; }

    // The first chassis of exactly that sub-name, or null.
    eChassis* FindChassis(const char* name) const;
    // FindChassis, else a new "chassis.<name>" appended; an error when the
    // name makes no chassis.
    eChassis* GetChassis(const char* name);
    // Makes the chassis (null: none) current and attaches it to the entity.
    void SetCurrent(eChassis* chassis);
    // To another chassis: with transfer it takes over the old one's state.
    void Switch(eChassis* chassis, bool transfer);
    // Switches to the chassis the land here (or leaving water) asks for.
    void UpdateSwitch();
    // Watches the switch each quant from here, after leaving water.
    void WatchSwitch();

    const std::vector<eChassis*>& List() const { return chassis_; }
    int32_t Current() const { return current_; }
    // Whether the entity started in its airborne chassis.
    bool AirborneStart() const { return airborneStart_; }
    void AirborneStart(bool on) { airborneStart_ = on; }
    bool Watching() const { return watching_; }

private:
    // The chassis attached to the entity now, or null.
    eChassis* Attached() const;
    // The entity's extender "chassis" becomes the chassis (or none).
    void Attach(eChassis* chassis);
    void Append(eChassis* chassis);
    void AdoptAttached();

    std::vector<eChassis*> chassis_;
    bool watching_ = false;
    float watchAltitude_ = 0;
    bool airborneStart_ = false;
    int32_t current_ = -1;
};

// The entity's chassis manager; null for a null entity or one without.
FEATURES_API eChassisManager* ChassisManager(const eEntity* entity);

}  // namespace xEntity
