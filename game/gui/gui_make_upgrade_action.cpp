// Upgrading a building as a player's command.
#include "game/gui/gui_make_upgrade_action.h"

#include "game/buildings/buildings_upgrades.h"
#include "game/extenders/extenders_extender.h"
#include "game/gui/internal/gui_stored_ids.h"
#include "game/utility/utility_entity_id.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::Ui {

void MakeUpgradeAction::Execute()
{
    // The building is looked up from its id only when the command runs; if no Upgrades extender is
    // found, nothing happens.
    if (Upgrades* upgrades = Extender<Upgrades>(Utility::EntityOfStoredId(building)))
        upgrades->GotoNextUpgrade();
}

void MakeUpgradeAction::Store(xIo::xSdl::eWriter& writer) const
{
    // The key must stay the same as the one Load looks for.
    Internal::StoreEntityId(writer, "building", building);
}

void MakeUpgradeAction::Load(xIo::xSdl::eReader& reader)
{
    // Items are matched by key, so their order is free and unknown ones are skipped. Without a
    // "building" item the id keeps its earlier value.
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("building"))
            building = Internal::LoadEntityId(item);
        else
            SkipItem(item);
    }
}

}  // namespace Game::Ui
