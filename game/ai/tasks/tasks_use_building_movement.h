#pragma once
// What a unit does on a building visit: its phase (walking up, inside,
// coming out, thrown out by an evacuation) and its visibility, which fades
// out at the door and in again when the unit comes out. The visiting task
// calls, in this order:
//
//     movement.Start(unit);                       // "goto"
//     movement.UpdateVisibility(unit);            // every update
//     if (movement.Enter(unit))                   // false until faded out
//         movement.OnEnter(unit, building);       // "inside"
//     if (movement.CanLeave(unit, building))
//         movement.GoOut(unit);                   // "goout"
//     if (movement.FinishGoOut(unit))             // false until faded in
//         movement.OnLeave(unit, building);       // none: the visit succeeded
//
// or, on an evacuation, Evacuate, FinishEvacuation until it succeeds, then
// OnEvacuated (the visit failed). Each kind of visit derives its movement
// and adds what happens inside; it stores the base fields in a block "base".
// A phase change whose expectation fails writes a console line and is made
// anyway.
#include <cstdint>

#include "base/debug.h"
#include "base/string.h"
#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"

namespace xEntity {
class eEntity;
}

namespace xIo::xSdl {
class eReader;
class eReaderIterator;
class eWriter;
}

namespace Game::AI {

class GAME_API UseBuildingMovement : public Utility::ISDLSerialized {
public:
    enum Phase : int32_t { kGoTo = 0, kGoOut = 1, kInside = 2, kEvacuation = 3, kNone = 4 };

    // The source that the failed expectations name, with their lines.
    static constexpr const char* kSource = "AI/Tasks/UseBuildingTask/UseBuildingMovement";
    static constexpr xDebug::eWhere kStartWhere{kSource, 80};
    static constexpr xDebug::eWhere kGoOutActiveWhere{kSource, 99};
    static constexpr xDebug::eWhere kGoOutPhaseWhere{kSource, 100};
    static constexpr xDebug::eWhere kEvacuateActiveWhere{kSource, 129};
    static constexpr xDebug::eWhere kEvacuatePhaseWhere{kSource, 130};
    static constexpr xDebug::eWhere kEnterActiveWhere{kSource, 151};
    static constexpr xDebug::eWhere kEnterPhaseWhere{kSource, 152};
    static constexpr xDebug::eWhere kFinishGoOutActiveWhere{kSource, 181};
    static constexpr xDebug::eWhere kFinishGoOutPhaseWhere{kSource, 182};
    static constexpr xDebug::eWhere kFinishEvacuationActiveWhere{kSource, 211};
    static constexpr xDebug::eWhere kFinishEvacuationPhaseWhere{kSource, 212};

    // Fully visible ("vhUseBuildingMovement_MaxVisibility"), no visit.
    explicit UseBuildingMovement(bool changeVisible);
    ~UseBuildingMovement() override;

    // Expects no visit; "goto".
    virtual void Start(xEntity::eEntity* unit);
    // Expects a visit "inside"; "goout".
    virtual void GoOut(xEntity::eEntity* unit);
    // What happens inside; nothing here.
    virtual void OnEnter(xEntity::eEntity* unit, xEntity::eEntity* building);
    virtual void OnLeave(xEntity::eEntity* unit, xEntity::eEntity* building);
    virtual void OnEvacuated(xEntity::eEntity* unit, xEntity::eEntity* building);
    // Whether the unit may come out now; true here.
    virtual bool CanLeave(xEntity::eEntity* unit, xEntity::eEntity* building);

    // Expects a visit "goto"; "evacuation".
    void Evacuate(xEntity::eEntity* unit);
    // False while a fading unit is still above the minimum visibility;
    // otherwise expects a visit "goto", "inside" and true.
    bool Enter(xEntity::eEntity* unit);
    // False while a fading unit is still below the maximum visibility;
    // otherwise expects a visit "goout", ends it and true.
    bool FinishGoOut(xEntity::eEntity* unit);
    // The same for a visit "evacuation".
    bool FinishEvacuation(xEntity::eEntity* unit);
    // A fading unit loses visibility on its way in and gains it on its way
    // out, a full fade taking "vhUnit_DisappearanceTimeInBuilding" seconds
    // (at once when that is not positive); a change, or a loaded value, is
    // written into the unit's opacity request of this movement, and the
    // unit's effects are shown or hidden when it crosses 0.1.
    void UpdateVisibility(xEntity::eEntity* unit);
    // The visit given up wherever it stands: no visit, and a fading unit
    // fully visible again at once.
    void Abandon(xEntity::eEntity* unit);

    bool IsActive() const { return phase_ != kNone; }
    Phase GetPhase() const { return phase_; }
    float Visibility() const { return visibility_; }
    bool IsDirty() const { return dirty_; }
    bool ChangesVisibility() const { return changeVisible_; }

    // "goto", "goout", "inside", "evacuation"; "" for none.
    static const char* PhaseName(Phase phase);
    // The phase of the name; none for any other name.
    static Phase PhaseByName(const string& name);

    // The block "base" ("visibility", "changevisible", and "currentphase"
    // during a visit), then the visit's own keys; unknown keys, among them
    // the visits' old ones, are skipped.
    void Load(xIo::xSdl::eReader& reader) final;
    void Store(xIo::xSdl::eWriter& writer) const final;

protected:
    // Reads the item when it is one of the visit's own keys.
    virtual bool LoadKey(xIo::xSdl::eReaderIterator& item, xIo::xSdl::eReader& reader) = 0;
    // The visit's own keys, after "base".
    virtual void StoreKeys(xIo::xSdl::eWriter& writer) const = 0;

private:
    // Reads the block "base" when the item is it.
    bool LoadBase(xIo::xSdl::eReaderIterator& item, xIo::xSdl::eReader& reader);
    void StoreBase(xIo::xSdl::eWriter& writer) const;
    // The console line of a failed expectation; the caller goes on.
    static void Expect(bool holds, const char* expectation, const xDebug::eWhere& where,
                       const xEntity::eEntity* unit);
    // Expects a visit in the phase, at the two lines given.
    void ExpectPhase(Phase phase, const char* expectation, const xDebug::eWhere& activeWhere,
                     const xDebug::eWhere& phaseWhere, const xEntity::eEntity* unit) const;
    // A fading unit that has not reached the visibility yet.
    bool Fading(bool out) const;

    float visibility_;
    bool dirty_ = false;
    bool changeVisible_;
    Phase phase_ = kNone;
};

}  // namespace Game::AI
