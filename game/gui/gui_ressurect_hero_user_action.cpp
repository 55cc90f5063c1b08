// Bringing a dead hero back as a player's command.
#include "game/gui/gui_ressurect_hero_user_action.h"

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/gui/internal/gui_stored_ids.h"
#include "game/units/units_grave_extender.h"
#include "game/utility/utility_entity_id.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::Ui {

// Carries the order as ids and a kingdom descriptor instead of pointers, so that it can be stored
// and loaded again. Execute looks up the grave, the hero and the paying kingdom only when the
// order runs, and does nothing unless all three are found. Store and Load must agree on the three
// key names.
void RessurectHeroUserAction::Execute()
{
    GraveExtender* grave = Extender<GraveExtender>(Utility::EntityOfStoredId(building));
    xEntity::eEntity* hero = Utility::EntityOfStoredId(unit);
    const Kingdoms* kingdoms = Kingdoms::SE_Find();
    Kingdom* payer = kingdoms ? kingdoms->FindKingdom(kingdom) : nullptr;
    if (grave && hero && payer)
        grave->Resurrect(hero, *payer);
}

void RessurectHeroUserAction::Store(xIo::xSdl::eWriter& writer) const
{
    Internal::StoreEntityId(writer, "building", building);
    Internal::StoreEntityId(writer, "unit", unit);
    kingdom.Store(writer, "kingdom");
}

void RessurectHeroUserAction::Load(xIo::xSdl::eReader& reader)
{
    // Keys may come in any order; an absent one leaves its member as it was, 0xFFFF for the ids of
    // a fresh action, and an unknown one is skipped.
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("building"))
            building = Internal::LoadEntityId(item);
        else if (item.IsKey("unit"))
            unit = Internal::LoadEntityId(item);
        else if (item.IsKey("kingdom"))
            kingdom.Load(item.Reader());
        else
            SkipItem(item);
    }
}

}  // namespace Game::Ui
