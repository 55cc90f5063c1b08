#pragma once
// The fog visor of an entity (extender "fogvisor"): it opens the explored
// maps of its kingdom and of every kingdom allied with it around the
// entity, radius times multi wide, and, while its kingdom is the current
// player's or allied with it, shows a cleared circle in the scene's fog. A
// building's radius is its build area's diagonal unless one was stored.
//
//     Game::FogVisor::SetDefaultRadius(30.0f);   // the next visors' radius
//     Game::Extender<Game::FogVisor>(tower)->MultiplyRadius(1.5f);
//     Game::Extender<Game::FogVisor>(scout)->OpenFog();
#include <cstdint>

#include "base/event.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace xScene::xFog {
class eAreaCircle;
}

namespace Game {

class GAME_API FogVisor : public xEntity::eExtender, public eEventable {
public:
    // The least change of multi that counts.
    static constexpr float kMultiEpsilon = 1e-5f;

    // The radius every new visor starts with; 15 at start.
    static float GetDefaultRadius();
    static void SetDefaultRadius(float radius);

    FogVisor();
    // Takes its circle out of the scene's fog.
    ~FogVisor() override;
    FogVisor(const FogVisor&) = delete;
    FogVisor& operator=(const FogVisor&) = delete;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "fogvisor"; }
    eResource* NewObject(unsigned long) const override { return new FogVisor; }
    // An instance takes the prototype's radius and whether it was given.
    void MakeInstance(const eResource* source, unsigned long key) override;
    // "radius" where it differs from the prototype's, "disabled" when off,
    // "multi" without a prototype or where it differs from its by more than
    // kMultiEpsilon.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // "multi": a value set multiplies multi by it.
    void RIX_Handle() override;
    void OnNotify(xEntity::eNotify& notify) override;
    // 13054, 7000459: Update; 7000179: a removed kingdom forgotten; 13059:
    // the circle forgotten with the scene's fog, which deletes it.
    void HandleEvent(eEvent& event) override;

    // Multiplies multi by the factor when that changes it by more than
    // kMultiEpsilon, and renews the circle.
    void MultiplyRadius(float factor);
    // While enabled, with a known kingdom and the fog on: every allied or
    // the same kingdom's map opened around the owner, the circle moved.
    void OpenFog();
    // Knows its kingdom again; a building's radius from its build area
    // unless given; the circle renewed; the maps opened.
    void Update();
    // With the owner's fatherland and a current player: the kingdom becomes
    // the fatherland, and where it is allied with the current player's (or
    // is it), a new circle replaces the old.
    void UpdateArea();

    float Radius() const { return radius_; }
    float Multi() const { return multi_; }
    bool RadiusGiven() const { return radiusGiven_; }
    // The cleared circle in the scene's fog; null while none is shown.
    const xScene::xFog::eAreaCircle* Area() const { return area_; }
    // The visor's kingdom; empty while unknown.
    const KingdomDescriptor& KnownKingdom() const { return kingdom_; }

    bool enabled = true;

private:
    // Out of the scene's fog and deleted.
    void DropArea();

    xScene::xFog::eAreaCircle* area_ = nullptr;
    KingdomDescriptor kingdom_;
    float radius_;
    float multi_ = 1.0f;
    bool firstUpdate_ = true;
    bool radiusGiven_ = false;
};

}  // namespace Game
