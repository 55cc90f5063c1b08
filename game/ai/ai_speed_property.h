#pragma once
// A unit's speed factor and its moving flag, kept in the entity property
// "speed_property". Effects that slow a unit down or speed it up multiply
// the factor when they start and divide it when they end; every change
// snaps to exactly 1 within 0.01, so changes that cancel out leave 1. A
// SpeedFactor record applies and removes its factor once each.
//
//     Game::SpeedFactor lag(1.5f);
//     lag.Apply(unit);                                  // factor x 1.5
//     lag.Remove(unit);                                 // back to 1
//     float f = Game::SpeedProperty::Get(unit)->SpeedFactor();
#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"
#include "scene/entity/entity_property.h"

namespace xScript {
class eAtom;
}

namespace Game {

class GAME_API SpeedProperty : public xEntity::eProperty {
public:
    bool Moving() const { return moving_; }
    void Moving(bool moving) { moving_ = moving; }
    float SpeedFactor() const { return factor_; }

    // The entity's own property, or null.
    static SpeedProperty* Find(const xEntity::eEntity* entity);
    // The entity's own, else the shared default (never changed here).
    static const SpeedProperty* Get(const xEntity::eEntity* entity);
    // The entity's own, made and attached when missing.
    static SpeedProperty* Create(xEntity::eEntity* entity);
    static const SpeedProperty& Default();

    // Multiplies (or divides) the entity's own factor and tells its mover;
    // nothing without an own property. A zero or non-finite factor is
    // refused with a warning.
    static void ApplyFactor(float factor, xEntity::eEntity* entity);
    static void RemoveFactor(float factor, xEntity::eEntity* entity);

    // "moving" alone when set, "speed_factor" when off 1 by more than 1e-5.
    void Store(xIo::xSdl::eWriter& writer, const eResource* base) const override;
    void Load(xIo::xSdl::eReader& reader) override;
    void MakeInstance(const eResource* source, unsigned long key) override;
    bool Stores(const eResource* base) const override;
    eResource* NewObject(unsigned long) const override { return new SpeedProperty; }
    const eIR_Info& E_StaticInfo() const override { return ir_info; }

    // Registered as "speed_property".
    static const eIR_Info ir_info;

private:
    static void Change(float factor, bool divide, xEntity::eEntity* entity);

    bool moving_ = false;
    float factor_ = 1.0f;
};

// One effect's factor, applied and removed once each.
class GAME_API SpeedFactor : public Utility::ISDLSerialized {
public:
    explicit SpeedFactor(float factor = 1.0f) : factor_(factor) {}

    // Only while not in force.
    void Apply(xEntity::eEntity* entity);
    // Only while in force.
    void Remove(xEntity::eEntity* entity);
    bool IsLock() const { return lock_; }
    float Factor() const { return factor_; }

    // "factor", then "is_lock"; read in any order.
    void Store(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

private:
    // True: not in force.
    bool lock_ = true;
    float factor_;
};

// The console commands "vhSpeedProperty_Apply" and "vhSpeedProperty_Remove"
// (one float): the factor on every entity of the current scene.
GAME_API xScript::eAtom* MakeSpeedApplyCommand();
GAME_API xScript::eAtom* MakeSpeedRemoveCommand();

}  // namespace Game
