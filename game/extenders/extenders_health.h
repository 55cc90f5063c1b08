#pragma once
// The health extender ("health"): an entity's hit points as a bounded
// value, its maximum from the RPG module, locks that freeze it, and the
// healing bottle a unit drinks when it runs low. Every change is sent as
// event 7000347 with the requested difference; a health of 0 decides
// nothing here.
//
//     if (Game::Health* health = Game::Extender<Game::Health>(unit))
//         health->SetHealth(health->Current() - damage, false);
#include "base/debug.h"
#include "game/entitytrading/entitytrading_value_bounds.h"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API Health : public xEntity::eExtender {
public:
    static constexpr const char* kMissing = "Cannot find 'Health' extender. Check '.def' file for errors";
    static constexpr xDebug::eWhere kMissingWhere{"EntityExtenders/Health", 0};
    // The share of the maximum, in percent, below which a unit drinks.
    static float minPercent;

    Health();
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "health"; }
    void OnNotify(xEntity::eNotify& notify) override;
    void RIX_Handle() override;

    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long key) const override { return new Health; }

    // Nothing while locked unless forced, for the current value or for
    // NaN; otherwise the clamped value, sending the requested difference.
    void SetHealth(float value, bool force);
    // A building keeps its current health; a unit keeps its filled share.
    void SetMaxHealth(float max);
    // The whole bounded value, sending the difference when any field
    // changes; nothing while locked unless forced, or for a NaN.
    void SetValue(const Utility::ValueBounds<float>& value, bool force);
    // Drinks the first healing bottle when the entity's health is below
    // the share set by "vhHealth_MinPercent"; true when one was drunk.
    static bool DrinkPotionIfLow(xEntity::eEntity* entity);
    // The entity's health extender; reported when missing.
    static Health* Get(const xEntity::eEntity* entity);

    const Utility::ValueBounds<float>& Value() const { return value_; }
    float Current() const { return value_.current; }
    float Max() const { return value_.max; }
    bool Locked() const { return localLock_ || globalLock_; }
    void LocalLock(bool on) { localLock_ = on; }
    void GlobalLock(bool on) { globalLock_ = on; }
    bool LocalLocked() const { return localLock_; }
    bool GlobalLocked() const { return globalLock_; }

private:
    bool IsBuilding() const;
    void MaxFromRpg();
    // After each change of the value: the owner's building keeps what its
    // quant reads of it (before any event, whose hearers may ask it).
    void TellBuilding() const;
    void Changed(float difference);
    void LoadNew(xIo::xSdl::eReader& reader);

    Utility::ValueBounds<float> value_{0.0f, 0.0f, 1.0f};
    bool valueGiven_ = false;
    bool localLock_ = false;
    bool globalLock_ = false;
};

}  // namespace Game
