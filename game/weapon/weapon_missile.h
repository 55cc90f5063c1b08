#pragma once
// The missile extender ("missile"): an arrow, a bolt or a thrown thing that
// carries the hits of one shot to its target along a vertical parabola
// from the launch point, re-aiming at a moving target, and on arrival
// applies them and deletes its entity. Derived missiles keep the flight and
// replace the arrival.
//
//     Game::Missile* missile = Game::Extender<Game::Missile>(arrow);
//     missile->Setup(bowPoint, target, hits, 13.0f);   // flies from the next quant
#include <cstdint>

#include "base/debug.h"
#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_action_event_fx.h"
#include "game/inventoryitems/inventoryitems_hit_info.h"
#include "geometry/vec3.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity_extender.h"

namespace xScript {
class eAtom;
}

namespace Game {

class GAME_API Missile : public xEntity::eExtender {
public:
    static constexpr size_t kMaxHits = kMaxHitRecords;
    // A missile that has not arrived after this long arrives where it is.
    static constexpr float kFlightLimit = 10.0f;
    static constexpr xDebug::eWhere kWhere{"Weapon\\Missile", 0};

    Missile();
    Missile(const Missile&) = delete;
    Missile& operator=(const Missile&) = delete;
    ~Missile() override;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* RIX_Name() const override { return "Missile"; }
    uint32_t Options() const override { return eO_SecondGroup; }
    const char* Name() const override { return "missile"; }
    const char* FullName() const override { return "missile"; }
    void OnNotify(xEntity::eNotify& notify) override;
    // Applies the hits; when one took effect, runs the effects.
    virtual void OnHit();

    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long) const override { return new Missile; }

    // Arms the missile once: from the launch point at the target with the
    // hits (30 at most) and the speed. Without a target it warns and stays
    // inactive.
    void Setup(const Vec3& start, xEntity::eEntity* target, const HitRecords& hits, float speed);
    // The hit list it delivers, replaced (30 at most).
    void SetHits(const HitRecords& hits);
    // Fits the curve to the aim point (a non-building target re-aimed).
    void FitCurve();
    // One step of the quant's length; arrives when due.
    void Step(float dt);

    // The one maximum height: a missile at or above it arrives, a building
    // piece stops being simulated there ("q4MaxHeight").
    static float vhMaxHeight;
    // The console command "vhMaxHeight" <number>.
    static xScript::eAtom* MakeMaxHeightCommand();

    Vec3 startpt{0.0f, 0.0f, 0.0f};
    Vec3 targetpt{0.0f, 0.0f, 0.0f};
    float k = 0.0f;
    float alphafactor = 0.0075f;
    bool active = false;
    HitRecords damages;
    eSoftLink<xEntity::eEntity> target;
    float velocity = 10.0f;
    // The action's onApply effects, attached when the hits take effect.
    UnitActions::FxAttachRequests effects;
    bool parabolic = true;
    // Seconds flown.
    float flown = 0.0f;

private:
    void Arrive();
};

}  // namespace Game
