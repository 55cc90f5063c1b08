// The kingdom bot's heroes and magic: a dead hero brought back at one of
// its graves, a spell of the current player's book cast at a point or on a
// unit through the spell-cast panel.
#include "game/sceneextenders/sceneextenders_kingdom_ai.h"

#include "base/console.h"
#include "game/buildings/buildings_sewers.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/gui/gui_main_game_window.h"
#include "game/gui/gui_ressurect_hero_user_action.h"
#include "game/magic/magic_spell_book.h"
#include "game/units/units_grave_extender.h"
#include "game/units/units_grave_manager.h"
#include "game/units/units_units_observer.h"
#include "game/world/world_player.h"
#include "game/world/world_player_manager.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"

namespace Game {
namespace {

// Makes one move per call for the kingdom bot and returns true once a move has been handed over.
// The two methods share no state here: each looks up its managers afresh and gives up with false
// when one is absent. Both act through the Ui classes, a user action for a resurrection and the
// spell-cast panel for a spell. Each search ends at the first target that works, so no loop goes
// on over a collection that the move may have changed.
constexpr xConsole::eMode kInfo = 0;

}  // namespace

bool KingdomAI::ResurrectHero()
{
    GraveManager* graves = GraveManager::SE_Find();
    const Kingdom* kingdom = PlayedKingdom();
    if (!graves || !kingdom)
        return false;
    // A resurrection may change the list.
    const std::vector<xEntity::eEntity*> sewers = Sewers::All();
    for (xEntity::eEntity* grave : sewers) {
        // A usable grave is a sewer that stands as same to descriptor_ and carries a
        // GraveExtender. The null test comes first because both other tests take the entity.
        if (!grave || !Diplomacy::HasRelationWithEntity(descriptor_, grave, Diplomacy::same) ||
            !Extender<GraveExtender>(grave))
            continue;
        const GraveManager::KingdomDeadUnits& dead = graves->GetKingdomDeadUnits(EntityKingdomDescriptor(grave));
        for (const eSoftLink<xEntity::eEntity>& link : dead.units) {
            xEntity::eEntity* unit = link.Get();
            // The cost must lie strictly below what the kingdom holds at index 0: with 100 held, a
            // cost of 99 passes and a cost of 100 does not.
            if (!unit || !(graves->GetResurrectionCost(unit).Get(0) < kingdom->Get(0)) ||
                !GraveManager::FindResurrectionSeller(true, unit))
                continue;
            xConsole::eWriter(kInfo) << "Kingdom Bot: >>> Resurrecting unit " << xEntity::Name(unit)
                                     << xConsole::endl;
            // The action carries 16-bit ids, the grave's first and the unit's second. Returning
            // right after it means dead.units, held by reference, is not read again once the
            // action may have changed it.
            Ui::RessurectHeroUserAction action(uint16_t(grave->Id()), uint16_t(unit->Id()), GetCurrentPlayerKingdom());
            ApplyUserAction(action);
            return true;
        }
    }
    return false;
}

bool KingdomAI::CastSpell()
{
    const PlayerManager* players = PlayerManager::SE_Find();
    const Player* player = players ? players->GetCurrentPlayer() : nullptr;
    Ui::MainGameWindow* window = Ui::MainGameWindow::Get();
    if (!player || !window)
        return false;
    const Magic::SpellBook& book = player->spellBook;
    // The size is the bound given to Random, so an empty book has to leave before the draw.
    if (book.spells.empty())
        return false;
    const eTag tag = book.spells[Random(uint32_t(book.spells.size()))];
    const Magic::Spell* spell = book.GetSpell(tag);
    if (!spell || spell->name.empty())
        return false;
    Ui::SpellCastPanel& panel = window->SpellCast();
    // Both cast calls below take a target but no tag, so the panel must hold the spell before
    // either of them.
    panel.SetCurrentSpell(tag);
    if (spell->area != 0.0f) {
        // The message and the view come before the cast here, so they appear even if CastAtPoint
        // returns false. On the unit way they follow a cast that succeeded.
        const Vec3 point = RandomMapPoint();
        xConsole::eWriter(kInfo) << "Kingdom Bot: >>> Cast spell " << tag.c_str() << " on position (" << point.x
                                 << ", " << point.y << ")" << xConsole::endl;
        Show(point);
        return panel.CastAtPoint(point);
    }
    const UnitsObserver* observer = UnitsObserver::SE_Find();
    if (!observer)
        return false;
    for (const auto& [owner, units] : observer->Map()) {
        for (xEntity::eEntity* unit : units->entities) {
            // CastOnUnit is test and cast in one: false moves on to the next unit, whoever owns
            // it, and the first true ends the search.
            if (!unit || !panel.CastOnUnit(unit))
                continue;
            xConsole::eWriter(kInfo) << "Kingdom Bot: >>> Cast spell " << tag.c_str() << " on unit "
                                     << xEntity::Name(unit) << xConsole::endl;
            Show(unit->Position());
            return true;
        }
    }
    return false;
}

}  // namespace Game
