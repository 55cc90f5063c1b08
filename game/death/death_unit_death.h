#pragma once
// The death of a unit ("ideath.unitdeath"): timed phases from the dying
// animation through the fading corpse, an optional grave that rises,
// stands and decays, to the "soul" in which the unit is gone; from a
// standing grave the unit can be resurrected.
//
//     1 alive -> 0 dying -> ("DEATH" frame) 2 corpse fades -> 6 grave rises -> 4 grave stands
//       -> 5 grave decays -> 7 soul;  without a grave 2 -> 7;  4, 5, 6 -> resurrection 3 -> 1
//
//     {"ideath.unitdeath" {grave_name "grave_human"} {long_phases "grave_alive" 60}}
//     if (Game::UnitDeath::IsSoul(unit)) ...
#include <array>
#include <cstdint>

#include "base/string.h"
#include "loombase/soft_link.h"
#include "game/death/death_death.h"
#include "game/extenders/extenders_extender.h"
#include "game/game_api.h"
#include "game/utility/utility_describe.h"
#include "scene/entity/entity.h"

namespace Game {

enum DeathPhase : int32_t {
    DP_UnitDie = 0,
    DP_UnitAlive = 1,
    DP_UnitPutrefaction = 2,
    DP_UnitResurrection = 3,
    DP_GraveAlive = 4,
    DP_GravePutrefaction = 5,
    DP_GraveResurrection = 6,
    DP_Soul = 7,
};

class GAME_API UnitDeath : public Death {
public:
    static constexpr int kPhases = 8;
    // The shares of the maximum, in percent, that a resurrection adds
    // ("vhUnitDeath_ResurrectMana", "vhUnitDeath_ResurrectHealth").
    static float resurrectMana;
    static float resurrectHealth;

    UnitDeath();
    ~UnitDeath() override;

    const char* Subname() const override { return "unitdeath"; }
    const char* FullName() const override;
    void OnNotify(xEntity::eNotify& notify) override;
    void RIX_Handle() override;

    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long) const override { return new UnitDeath; }
    // Stored in the scene's second pass, after its grave.
    uint32_t Options() const override { return eO_Fixed | eO_SecondGroup; }

    // The phase's name; empty outside 0..7.
    static const char* PhaseName(int phase);
    // The phase of the name, or -1.
    static int PhaseOf(const string& name);

    // Stores the phase and does what entering it means; event 7000361 after.
    void SetPhase(int phase);
    // A new owner building first unless kept, then the resurrection.
    void Resurrect(bool keepOwnerBuilding);
    // The grave of the grave name at the unit's place, once.
    void SpawnGrave();
    // On: the unit is picked only through its grave's volume; off: as
    // before.
    void SetGraveSelection(bool on);
    // A grave name is set and the grave is up (phases 4, 5, 6).
    bool CanResurrect() const;

    // The is-alive flag of the entity's death; false without one. Inline:
    // the behaviour asks it every update.
    static bool IsActive(const xEntity::eEntity* entity)
    {
        const Death* death = Game::Extender<Death>(entity);
        return death && death->IsAlive();
    }
    static bool IsSoul(const xEntity::eEntity* entity);
    // The unit lies dead: its corpse fades (phase 2), or its grave is up
    // (4, 5, 6) under a grave name. False without a unit death.
    static bool IsDeadPhase(const xEntity::eEntity* entity);
    bool IsGraveStanding() const { return phase_ == DP_GraveAlive; }

    int Phase() const { return phase_; }
    float Time(int phase) const { return times_[size_t(phase)]; }
    void Time(int phase, float seconds) { times_[size_t(phase)] = seconds; }
    const string& GraveName() const { return graveName_; }
    void GraveName(const string& name) { graveName_ = name; }
    xEntity::eEntity* Grave() const { return grave_.Get(); }
    float UnitVisibility() const { return unitVisibility_; }
    float GraveVisibility() const { return graveVisibility_; }
    const Utility::QuantTimer& PhaseTimer() const { return phaseTimer_; }
    const Utility::QuantTimer& LoseTimer() const { return loseTimer_; }

protected:
    void OnDie() override;
    void OnQuant() override;

private:
    // 78: the unit goes, at once inside a building, else fading out.
    void Remove();
    // The grave's selection is taken off and the grave deleted.
    void DropGrave();
    void ApplyOpacity();
    void Show(bool on);

    int phase_ = DP_UnitAlive;
    std::array<float, kPhases> times_{-1.0f, -1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, -1.0f};
    Utility::QuantTimer phaseTimer_;
    Utility::QuantTimer loseTimer_;
    float unitVisibility_ = 1.0f;
    float graveVisibility_ = 0.0f;
    string graveName_;
    eSoftLink<xEntity::eEntity> grave_;
    // The opacities last given: a quant that changes nothing writes
    // nothing. A unit without a slot shows 1.
    float shownUnit_ = 1.0f;
    float shownGrave_ = -1.0f;
    const xEntity::eEntity* shownGraveOf_ = nullptr;
};

// The entity's death when it is a unit's; null for another death or none
// (every death shares one fast id: the kind is asked).
template <>
GAME_API UnitDeath* Extender<UnitDeath>(const xEntity::eEntity* entity);

}  // namespace Game
