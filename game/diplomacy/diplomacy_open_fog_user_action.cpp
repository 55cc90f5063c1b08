// The autofog zone's opening as a user action.
#include "game/diplomacy/diplomacy_open_fog_user_action.h"

#include "game/diplomacy/diplomacy_autofog_zones.h"
#include "game/diplomacy/diplomacy_fog_of_war.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game {

void OpenFogOfWarUserAction::Execute()
{
    const AutofogZones* autofog = AutofogZones::SE_Find();
    // The id is resolved when the action runs, not when it is made, so a zone removed in between
    // gives null and nothing is opened.
    if (const xHelper::eZone* found = autofog ? autofog->Zones().Find(zone) : nullptr)
        FogOfWar::OpenFogOfWarForKingdom(*found, kingdom);
}

void OpenFogOfWarUserAction::Store(xIo::xSdl::eWriter& writer) const
{
    writer << zone;
    kingdom.StoreItems(writer);
}

void OpenFogOfWarUserAction::Load(xIo::xSdl::eReader& reader)
{
    // The zone's id is read first, as Store writes it first; the loop then takes the descriptor's
    // items in whatever order they come and skips those it does not know.
    xHelper::Load(reader, &zone);
    for (auto item = reader.begin(); item != reader.end(); ++item)
        if (!kingdom.LoadItem(item))
            SkipItem(item);
}

}  // namespace Game
