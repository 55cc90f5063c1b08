// The party and spell-cast panels' answers.
#include "game/gui/gui_hud_panels.h"

#include <algorithm>

#include "scene/entity/entity.h"

namespace Game::Ui {
namespace {

// Null maps to 0xFFFF, so the party lists still gain one entry per request; other ids are cut to
// 16 bits.
uint16_t IdOf(const xEntity::eEntity* entity) { return entity ? uint16_t(entity->Id()) : uint16_t(0xFFFF); }

}  // namespace

void PartyPanel::FillAtRandom(const xEntity::eEntity* tavern) { filled.push_back(IdOf(tavern)); }

void PartyPanel::Approve(const xEntity::eEntity* tavern) { approved.push_back(IdOf(tavern)); }

bool SpellCastPanel::CastOnUnit(const xEntity::eEntity* unit)
{
    // Null is refused before the search, because its id 0xFFFF could match an entry. With
    // acceptedUnits {5, 9}, unit 9 is accepted and unit 7 answers false.
    if (!unit || std::find(acceptedUnits.begin(), acceptedUnits.end(), IdOf(unit)) == acceptedUnits.end())
        return false;
    castUnits.push_back(IdOf(unit));
    return true;
}

bool SpellCastPanel::CastAtPoint(const Vec3& point)
{
    if (!acceptsPoints)
        return false;
    castPoints.push_back(point);
    return true;
}

}  // namespace Game::Ui
