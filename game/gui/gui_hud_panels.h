#pragma once
// Two panels of the main game window as the kingdom bot drives them: the
// party panel (fill a party at random, approve a full one) and the
// spell-cast panel (the current spell, cast on a unit or at a point). Here
// they keep what they were asked and answer what a test set; the panels'
// own drawing and effects belong to the HUD.
//
//     Game::Ui::MainGameWindow window;
//     window.SpellCast().acceptsPoints = true;
//     window.SpellCast().SetCurrentSpell(eTag("rain"));
//     window.SpellCast().CastAtPoint(Vec3(3, 4, 0));   // true, kept in castPoints
#include <cstdint>
#include <vector>

#include "game/game_api.h"
#include "geometry/vec3.h"
#include "loombase/tag.h"

namespace xEntity {
class eEntity;
}

namespace Game::Ui {

class GAME_API PartyPanel {
public:
    // The tavern's party filled at random; kept in filled.
    void FillAtRandom(const xEntity::eEntity* tavern);
    // The tavern's full party approved; kept in approved.
    void Approve(const xEntity::eEntity* tavern);

    // The taverns' ids, in the order asked.
    std::vector<uint16_t> filled;
    std::vector<uint16_t> approved;
};

class GAME_API SpellCastPanel {
public:
    void SetCurrentSpell(const eTag& spell) { current_ = spell; }
    const eTag& CurrentSpell() const { return current_; }
    // Whether the cast of the current spell on the unit is accepted: when
    // the unit's id is among acceptedUnits; an accepted one is kept.
    bool CastOnUnit(const xEntity::eEntity* unit);
    // Whether the cast at the point is accepted (acceptsPoints); an
    // accepted point is kept.
    bool CastAtPoint(const Vec3& point);

    std::vector<uint16_t> acceptedUnits;
    bool acceptsPoints = false;
    std::vector<uint16_t> castUnits;
    std::vector<Vec3> castPoints;

private:
    eTag current_;
};

}  // namespace Game::Ui
