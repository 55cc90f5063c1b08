#pragma once
// The knockback extender ("knockback"): a blow throws its unit through the
// air. The unit plays "mass_damage", is launched on "MASS_FLY" by an
// impulse, flies as a rigid body, lands (taking the blow's damage there) and
// stands up on "stand_ready". Meanwhile the unit cannot interact, its
// behaviour is locked, its health and mana cannot sink, its level is fixed
// and its fog visor is off; landing gives all of it back.
//
//     if (auto* knockback = Game::Extender<Game::Knockback>(victim); knockback && !knockback->active)
//         knockback->Start(Vec3(dx * f, dy * f, f), hit);
#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_hit_info.h"
#include "geometry/vec3.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API Knockback : public xEntity::eExtender {
public:
    // A flight ends by itself after this many seconds.
    static constexpr float kFlightLimit = 10.0f;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* RIX_Name() const override { return "Knockback"; }
    // The function "Fly" (force, default (100, -300, 300)).
    void RIX_Handle() override;
    uint32_t Options() const override { return 0; }
    const char* Name() const override { return "knockback"; }
    const char* FullName() const override { return "knockback"; }
    void OnNotify(xEntity::eNotify& notify) override;

    // Nothing while inactive or without a prototype; otherwise "active",
    // the limits that differ from the prototype's, "damage", "time",
    // "flying" and "last_pos".
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long) const override { return new Knockback; }

    // True while the entity has a knockback that is under way.
    static bool IsActive(const xEntity::eEntity* entity);

    // Knocks the unit down to be thrown with the force; the hit record,
    // less its first knockback entry, is applied on landing. False, and
    // nothing changed, while under way, without a rigid-body simulator,
    // for a unit not alive or one standing where its mover is blocked.
    bool Start(const Vec3& force, const HitInfo& hit);
    // The unit lift of a launch: the force's horizontal direction (the
    // vertical's without one) raised by half, normalised. The impulse acts
    // at the unit's position less it.
    static Vec3 LiftOf(const Vec3& force);
    void Launch();
    void Land();
    void Stop();

    bool active = false;
    float health = 0.0f;
    float mana = 0.0f;
    // Before the launch the force; from then on the last position in flight.
    Vec3 lastPos{0.0f, 0.0f, 0.0f};
    HitInfo damage;
    float time = 0.0f;
    bool flying = false;
    bool resumed = false;

private:
    void FlightQuant();

    // The simulator flies a launch of this knockback.
    bool launched_ = false;
};

}  // namespace Game
