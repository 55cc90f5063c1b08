#pragma once
// The delayed upgrade ("delayed_unit_upgrade"): a bought upgrade turns the
// unit into one of the target type once the delay has passed. The new unit
// takes the old one's kingdom, the guild that sold the upgrade as its owner
// building, the given name, the level, the tags, the lord it stands for
// and a fresh purse; then the old unit goes (event 7000371).
//
//     auto* upgrade = static_cast<Game::DelayedUnitUpgrade*>(unit->ExtenderCreate("delayed_unit_upgrade"));
//     upgrade->Set(5.0f, xEntity::xRaw::eId("paladin"), guild);
#include "base/event.h"
#include "game/game_api.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_raw_id.h"
#include "game/utility/utility_entity_link.h"

namespace Game {

// 7000371: the unit was upgraded.
struct eUnitUpgraded : eEventData {
    eUnitUpgraded(xEntity::eEntity* old, xEntity::eEntity* upgraded) : old(old), upgraded(upgraded) {}
    xEntity::eEntity* old;
    xEntity::eEntity* upgraded;
};

class GAME_API DelayedUnitUpgrade : public xEntity::eExtender {
public:
    // The console variable "vhDefaultUpgradedUnitTreasures": the money the
    // upgraded unit starts with.
    static float defaultTreasures;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "delayed_unit_upgrade"; }
    // Stored in the second pass, so that the guild it names is loaded
    // before its id is looked up.
    uint32_t Options() const override { return 16; }
    void OnNotify(xEntity::eNotify& notify) override;

    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long key) const override { return new DelayedUnitUpgrade; }

    void Set(float delay, const xEntity::xRaw::eId& target, xEntity::eEntity* guild);
    // The per-quant step: the upgrade once the delay has passed.
    virtual void Update();

    float Delay() const { return delay_; }
    float Elapsed() const { return elapsed_; }
    const xEntity::xRaw::eId& Target() const { return target_; }
    xEntity::eEntity* OwnerGuild() const { return ownerGuild_.Get(); }
    // A dead unit's upgrade is given up.
    bool Dropped() const { return dropped_; }

private:
    enum class Blocked { kNone, kKnockback, kDead };
    xEntity::eEntity* Upgrade(xEntity::eEntity* old);

    float delay_ = 0.0f;
    float elapsed_ = 0.0f;
    xEntity::xRaw::eId target_;
    Utility::EntityLink ownerGuild_;
    Blocked blocked_ = Blocked::kNone;
    bool dropped_ = false;
};

}  // namespace Game
