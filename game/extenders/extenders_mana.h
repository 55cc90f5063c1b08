#pragma once
// The mana extender ("mana"): an entity's mana as a bounded value, its
// maximum from the RPG module or notification 64, one point of
// regeneration per second of game time, and the mana bottle a unit drinks
// when it runs low. Changes are sent as event 7000346.
#include "base/debug.h"
#include "game/entitytrading/entitytrading_value_bounds.h"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API Mana : public xEntity::eExtender {
public:
    static constexpr const char* kMissing = "Cannot find 'Mana' extender. Check '.def' file for errors";
    static constexpr xDebug::eWhere kMissingWhere{"EntityExtenders/Mana", 0};
    // The share of the maximum, in percent, below which a unit drinks.
    static float minPercent;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "mana"; }
    void OnNotify(xEntity::eNotify& notify) override;
    void RIX_Handle() override;

    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long key) const override { return new Mana; }

    // The clamped value, sending the requested difference; nothing for the
    // current value or NaN.
    void SetMana(float value);
    // Keeps the filled share.
    void SetMaxMana(float max);
    // The whole bounded value; sent only when the current value moved.
    void SetValue(const Utility::ValueBounds<float>& value);
    // Drinks the first mana bottle below "vhMana_MinPercent".
    static bool DrinkPotionIfLow(xEntity::eEntity* entity);

    const Utility::ValueBounds<float>& Value() const { return value_; }
    float Current() const { return value_.current; }
    float Max() const { return value_.max; }

private:
    void Changed(float difference);
    void Regenerate();

    Utility::ValueBounds<float> value_{0.0f, 0.0f, 100.0f};
};

}  // namespace Game
